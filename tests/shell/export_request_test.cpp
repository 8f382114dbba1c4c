/*
 * Checks how a page's export message becomes either CSV text or a refusal, and how the outcome
 * goes back to the page as JSON. twoRows builds the message that the first two tests share: one
 * reads it in both languages and compares the whole CSV, the other breaks one condition at a time
 * and compares the refusal. The remaining tests cover the JSON replies and the suggested file
 * name, and need no earlier call.
 */
#include "export_request.h"

#include <gtest/gtest.h>

#include <string>

#include "session_csv.h"

namespace toquelin {
namespace {

constexpr const char* MAIN_PAGE = "toquelin://app/index.html";

// The second row lists its fields in reverse order, so a column filled by position in the message
// instead of by field name shows up at once. The language goes into the JSON unescaped, so it must
// hold no quote or backslash.
std::string twoRows(const std::string& language) {
  return R"({"kind":"sessionCsv","language":")" + language +
         R"(","rows":[)"
         R"({"date":"2025-03-07","time":"14:03:07","drill":"score","instrument":"guitare",)"
         R"("tuning":"D2 A2 D3 G3 B3 E4","capo":2,"string":3,"fret":5,)"
         R"("asked":"C4","answered":"C#4","result":"wrong","points":0,"milliseconds":2350},)"
         R"({"milliseconds":86400000,"points":0.5,"result":"timeout","answered":"","asked":"Bb",)"
         R"("fret":18,"string":4,"capo":0,"tuning":"G4 C4 E4 A4","instrument":"ukulele",)"
         R"("drill":"nommer","time":"23:59:59","date":"2024-02-29"}]})";
}

TEST(ExportRequest, BuildsTheCsvFromTheCheckedRowsInTheLanguageAsked) {
  const ExportAdmission french = admitExport(MAIN_PAGE, DialogInUse::None, twoRows("fr"));
  ASSERT_TRUE(french.csv);
  // The whole text is compared, CRLF line ends included. In French "wrong" becomes "fausse" and
  // "timeout" becomes "temps écoulé", and the empty answer leaves nothing between two commas.
  EXPECT_EQ(*french.csv,
            "#toquelin-seance-v2\r\n"
            "date,heure,exercice,instrument,accordage,capodastre,corde,case,demandée,répondue,"
            "résultat,points,millisecondes\r\n"
            "2025-03-07,14:03:07,score,guitare,D2 A2 D3 G3 B3 E4,2,3,5,C4,C#4,fausse,0,2350\r\n"
            "2024-02-29,23:59:59,nommer,ukulele,G4 C4 E4 A4,0,4,18,Bb,,temps écoulé,0.5,"
            "86400000\r\n");
  const ExportAdmission english = admitExport(MAIN_PAGE, DialogInUse::None, twoRows("en"));
  ASSERT_TRUE(english.csv);
  // Only the header and the result words follow the language: the drill "nommer" and the
  // instrument "guitare" stay as the message gave them, and 0.5 keeps its decimal point.
  EXPECT_EQ(*english.csv,
            "#toquelin-seance-v2\r\n"
            "date,time,drill,instrument,tuning,capo,string,fret,asked,answered,result,points,"
            "milliseconds\r\n"
            "2025-03-07,14:03:07,score,guitare,D2 A2 D3 G3 B3 E4,2,3,5,C4,C#4,wrong,0,2350\r\n"
            "2024-02-29,23:59:59,nommer,ukulele,G4 C4 E4 A4,0,4,18,Bb,,out of time,0.5,"
            "86400000\r\n");
  // A session without rows is still a valid export: the version line and the header are written,
  // with nothing after them.
  const ExportAdmission empty = admitExport(MAIN_PAGE, DialogInUse::None,
                                            R"({"kind":"sessionCsv","language":"fr","rows":[]})");
  ASSERT_TRUE(empty.csv);
  EXPECT_EQ(*empty.csv, "#toquelin-seance-v2\r\n" + std::string(FRENCH_HEADER) + "\r\n");
}

TEST(ExportRequest, TakesOnlyTheMainPageOneDialogAtATimeAndAValidMessage) {
  // Each case differs from an accepted request in one respect, so the expected text shows which
  // check refused it.
  const struct {
    const char* name;
    const char* pageUri;
    DialogInUse dialog;
    std::string message;
    const char* refusal;
  } cases[] = {
      {"the help page", "toquelin://app/help.html", DialogInUse::None, twoRows("fr"),
       "Export refusé : seule la page principale de Toquelin peut le demander."},
      {"another host", "toquelin://other/index.html", DialogInUse::None, twoRows("fr"),
       "Export refusé : seule la page principale de Toquelin peut le demander."},
      {"an outside page", "https://example.com/index.html", DialogInUse::None, twoRows("fr"),
       "Export refusé : seule la page principale de Toquelin peut le demander."},
      {"no page", "", DialogInUse::None, twoRows("fr"),
       "Export refusé : seule la page principale de Toquelin peut le demander."},
      {"a save dialog already open", MAIN_PAGE, DialogInUse::Save, twoRows("fr"),
       "Export refusé : un enregistrement est déjà en cours."},
      {"an open dialog already open", MAIN_PAGE, DialogInUse::Open, twoRows("fr"),
       "Export refusé : une ouverture de séance est déjà en cours."},
      {"an invalid message", MAIN_PAGE, DialogInUse::None,
       R"({"kind":"sessionCsv","language":"fr"})",
       "Export refusé : dans le message, le champ « rows » manque."},
      {"no message (undefined)", MAIN_PAGE, DialogInUse::None, "",
       "Export refusé : le message n'est pas du JSON valide."},
  };
  for (const auto& c : cases) {
    const ExportAdmission admission = admitExport(c.pageUri, c.dialog, c.message);
    EXPECT_FALSE(admission.csv) << c.name;
    // A refused request is answered as Failed with its reason, not as Cancelled, which is for a
    // dialog the user gave up.
    EXPECT_EQ(admission.refusal.outcome, ExportOutcome::Failed) << c.name;
    EXPECT_EQ(admission.refusal.message, c.refusal) << c.name;
  }
}

TEST(ExportRequest, AnswersThePageInJsonWithEachOutcomeItExpects) {
  // The quotes in the path must come out escaped, or they would end the JSON string early and the
  // page could not parse the reply.
  EXPECT_EQ(replyJson(savedReply("/home/a/\"ma\" séance.csv")),
            R"({"outcome":"saved","message":"Fichier enregistré : /home/a/\"ma\" séance.csv"})");
  EXPECT_EQ(replyJson(cancelledReply()),
            R"({"outcome":"cancelled","message":"Enregistrement annulé."})");
  EXPECT_EQ(
      replyJson(writeFailedReply("le disque est plein")),
      R"({"outcome":"failed","message":"Impossible d'enregistrer le fichier : le disque est plein."})");
  // A name may hold any character but NUL: controls are escaped, not sent raw.
  EXPECT_EQ(replyJson(savedReply("a\\b\nc\x01")),
            R"({"outcome":"saved","message":"Fichier enregistré : a\\b\u000ac\u0001"})");
}

TEST(SessionCsv, SuggestsTodaysName) {
  // Month 3 and day 7 are padded to two digits, giving 03 and 07, so that names sort by date.
  EXPECT_EQ(suggestedCsvName(2025, 3, 7), "toquelin-seance-2025-03-07.csv");
  EXPECT_EQ(suggestedCsvName(2031, 12, 31), "toquelin-seance-2031-12-31.csv");
}

}  // namespace
}  // namespace toquelin
