/*
 * Checks the requests to open a session file and the JSON replies to them. openRefusal judges the
 * page, the dialog in use and the message, and gives either nothing, meaning that the request may
 * go on, or a finished reply ready to send. The other functions build the replies for a file that
 * was opened, a dialog that was cancelled and a file that could not be read.
 */
#include "open_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace toquelin {
namespace {

constexpr const char* MAIN_PAGE = "toquelin://app/index.html";
constexpr const char* REQUEST = R"({"kind":"openSessionFile"})";

TEST(OpenRequest, TakesOnlyTheMainPageOneDialogAtATimeAndTheRequestItself) {
  // No value means accepted. This is the baseline that the cases below depart from.
  EXPECT_EQ(openRefusal(MAIN_PAGE, DialogInUse::None, REQUEST), std::nullopt);
  // A request may hold no field besides its kind: one that names a path is refused, so the page
  // cannot pick the file itself. The deeply nested lists must come back as an ordinary refusal and
  // not exhaust the stack of a recursive reader.
  const struct {
    const char* name;
    const char* pageUri;
    DialogInUse dialog;
    std::string message;
    std::string reply;
  } cases[] = {
      {"the help page", "toquelin://app/help.html", DialogInUse::None, REQUEST,
       R"({"outcome":"failed","message":"Ouverture refusée : seule la page principale de Toquelin peut le demander."})"},
      {"an outside page", "https://example.com/index.html", DialogInUse::None, REQUEST,
       R"({"outcome":"failed","message":"Ouverture refusée : seule la page principale de Toquelin peut le demander."})"},
      {"an open dialog already open", MAIN_PAGE, DialogInUse::Open, REQUEST,
       R"({"outcome":"failed","message":"Ouverture refusée : une ouverture de séance est déjà en cours."})"},
      {"a save dialog already open", MAIN_PAGE, DialogInUse::Save, REQUEST,
       R"({"outcome":"failed","message":"Ouverture refusée : un enregistrement est déjà en cours."})"},
      {"another kind", MAIN_PAGE, DialogInUse::None, R"({"kind":"sessionCsv"})",
       R"({"outcome":"failed","message":"Ouverture refusée : « kind » doit être « openSessionFile »."})"},
      {"a path asked for", MAIN_PAGE, DialogInUse::None,
       R"({"kind":"openSessionFile","path":"/etc/shadow"})",
       R"({"outcome":"failed","message":"Ouverture refusée : dans le message, un champ inconnu s'y trouve."})"},
      {"lists nested 100 000 deep", MAIN_PAGE, DialogInUse::None,
       std::string(100'000, '[') + std::string(100'000, ']'),
       R"({"outcome":"failed","message":"Ouverture refusée : le message n'est pas du JSON valide."})"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(openRefusal(c.pageUri, c.dialog, c.message), c.reply) << c.name;
}

TEST(OpenRequest, HandsThePageTheRowsWithItsFieldNames) {
  // The number before the milliseconds counts half points: 1 in the first row is sent as 0.5, and
  // 0 in the second as 0.
  const std::vector<SessionRow> rows = {
      {"2025-03-07", "14:03:07", Drill::Score, Instrument::Guitare, "D2 A2 D3 G3 B3 E4", 2, 6, 0,
       "D2", "D3", RowResult::Partial, 1, 2350},
      {"2025-03-07", "14:03:12", Drill::Nommer, Instrument::Ukulele, "G4 C4 E4 A4", 0, 4, 18, "Db",
       "", RowResult::Timeout, 0, 5000},
  };
  // The last raw string uses the delimiter j because its text contains a closing parenthesis
  // followed by a quote, which would end a plain one. The quotes in the path are escaped in the
  // message.
  EXPECT_EQ(openedReply(rows, "/home/a/ma \"séance\".csv"),
            R"({"outcome":"opened","rows":[)"
            R"({"date":"2025-03-07","time":"14:03:07","drill":"score","instrument":"guitare",)"
            R"("tuning":"D2 A2 D3 G3 B3 E4","capo":2,"string":6,"fret":0,"asked":"D2",)"
            R"("answered":"D3","result":"partial","points":0.5,"milliseconds":2350},)"
            R"({"date":"2025-03-07","time":"14:03:12","drill":"nommer","instrument":"ukulele",)"
            R"("tuning":"G4 C4 E4 A4","capo":0,"string":4,"fret":18,"asked":"Db",)"
            R"("answered":"","result":"timeout","points":0,"milliseconds":5000}],)"
            R"j("message":"Séance ouverte : /home/a/ma \"séance\".csv (2 réponses)"})j");
  // One answer takes the singular, and so does zero below, as French does; two took the plural
  // above.
  EXPECT_NE(openedReply({rows[0]}, "/a.csv").find("(1 réponse)"), std::string::npos);
  // An empty session is opened like any other, with an empty list and not a missing field.
  EXPECT_NE(openedReply({}, "/a.csv")
                .find(R"j("rows":[],"message":"Séance ouverte : /a.csv (0 réponse)"})j"),
            std::string::npos);
}

TEST(OpenRequest, SaysCancelledOrWhyTheFileWasNotOpened) {
  // Cancelling carries no message, unlike the failures below, which give the page a text to show.
  EXPECT_EQ(openCancelledReply(), R"({"outcome":"cancelled"})");
  EXPECT_EQ(
      nothingChosenReply(),
      R"({"outcome":"failed","message":"Impossible d'ouvrir une séance : aucun fichier n'a été choisi."})");
  // The reason comes from the file's reader and is put after the file name as it stands, so it
  // must not bring its own final stop.
  EXPECT_EQ(
      openFailedReply("ma séance.csv", "ligne 12 : la case « 23 » n'existe pas"),
      R"({"outcome":"failed","message":"Impossible d'ouvrir « ma séance.csv » : ligne 12 : la case « 23 » n'existe pas."})");
}

}  // namespace
}  // namespace toquelin
