#include "export_request.h"

#include <gtest/gtest.h>

#include <string>

#include "session_csv.h"

namespace toquelin {
namespace {

constexpr const char* MAIN_PAGE = "toquelin://app/index.html";

const std::string TWO_ROWS =
    R"({"kind":"sessionCsv","rows":[)"
    R"({"time":"14:03:07","drill":"score","instrument":"guitare","string":3,"fret":5,)"
    R"("asked":"C4","answered":"C#4","result":"wrong","points":0,"milliseconds":2350},)"
    R"({"milliseconds":86400000,"points":0.5,"result":"timeout","answered":"","asked":"Bb",)"
    R"("fret":18,"string":4,"instrument":"basse","drill":"nommer","time":"23:59:59"}]})";

TEST(ExportRequest, BuildsTheCsvFromTheCheckedRows) {
  const ExportAdmission admission = admitExport(MAIN_PAGE, false, TWO_ROWS);
  ASSERT_TRUE(admission.csv);
  EXPECT_EQ(*admission.csv,
            "heure,exercice,instrument,corde,case,demandée,répondue,résultat,points,"
            "millisecondes\r\n"
            "14:03:07,score,guitare,3,5,C4,C#4,wrong,0,2350\r\n"
            "23:59:59,nommer,basse,4,18,Bb,,timeout,0.5,86400000\r\n");
  const ExportAdmission empty = admitExport(MAIN_PAGE, false, R"({"kind":"sessionCsv","rows":[]})");
  ASSERT_TRUE(empty.csv);
  EXPECT_EQ(*empty.csv, std::string(SESSION_CSV_HEADER) + "\r\n");
}

TEST(ExportRequest, WritesEachDrillByItsWord) {
  for (const std::string drill : {"score", "nommer", "intervalles", "ecoute"}) {
    const ExportAdmission admission = admitExport(
        MAIN_PAGE, false,
        R"({"kind":"sessionCsv","rows":[{"time":"08:00:00","drill":")" + drill +
            R"(","instrument":"guitare","string":1,"fret":0,"asked":"E4","answered":"E4",)"
            R"("result":"correct","points":1,"milliseconds":900}]})");
    ASSERT_TRUE(admission.csv) << drill;
    EXPECT_NE(admission.csv->find("\r\n08:00:00," + drill + ",guitare,1,0,E4,E4,correct,1,900\r\n"),
              std::string::npos)
        << drill;
  }
}

TEST(ExportRequest, TakesOnlyTheMainPageOneRequestAtATimeAndAValidMessage) {
  const struct {
    const char* name;
    const char* pageUri;
    bool saving;
    std::string message;
    const char* refusal;
  } cases[] = {
      {"the help page", "toquelin://app/help.html", false, TWO_ROWS,
       "Export refusé : seule la page principale de Toquelin peut le demander."},
      {"another host", "toquelin://other/index.html", false, TWO_ROWS,
       "Export refusé : seule la page principale de Toquelin peut le demander."},
      {"an outside page", "https://example.com/index.html", false, TWO_ROWS,
       "Export refusé : seule la page principale de Toquelin peut le demander."},
      {"no page", "", false, TWO_ROWS,
       "Export refusé : seule la page principale de Toquelin peut le demander."},
      {"a dialog already open", MAIN_PAGE, true, TWO_ROWS,
       "Export refusé : un enregistrement est déjà en cours."},
      {"an invalid message", MAIN_PAGE, false, R"({"kind":"sessionCsv"})",
       "Export refusé : dans le message, le champ « rows » manque."},
      {"no message (undefined)", MAIN_PAGE, false, "",
       "Export refusé : le message n'est pas du JSON valide."},
  };
  for (const auto& c : cases) {
    const ExportAdmission admission = admitExport(c.pageUri, c.saving, c.message);
    EXPECT_FALSE(admission.csv) << c.name;
    EXPECT_EQ(admission.refusal.outcome, ExportOutcome::Failed) << c.name;
    EXPECT_EQ(admission.refusal.message, c.refusal) << c.name;
  }
}

TEST(ExportRequest, NamesEachOutcomeAsThePageExpectsIt) {
  EXPECT_EQ(outcomeName(savedReply("/home/a/s.csv").outcome), "saved");
  EXPECT_EQ(outcomeName(cancelledReply().outcome), "cancelled");
  EXPECT_EQ(outcomeName(writeFailedReply("le disque est plein").outcome), "failed");
  EXPECT_EQ(writeFailedReply("le disque est plein").message,
            "Impossible d'enregistrer le fichier : le disque est plein.");
}

TEST(SessionCsv, SuggestsTodaysName) {
  EXPECT_EQ(suggestedCsvName(2025, 3, 7), "toquelin-seance-2025-03-07.csv");
  EXPECT_EQ(suggestedCsvName(2031, 12, 31), "toquelin-seance-2031-12-31.csv");
}

}  // namespace
}  // namespace toquelin
