/*
 * Checks readSessionFile on text in both session formats: what it refuses and with which words,
 * what it accepts, and whether rows survive being written by sessionCsv and read again. The first
 * format has ten fields and no date, tuning or capo, so the reader fills these in from the file's
 * facts and the standard tuning; the second has a version line, a header in French or English and
 * thirteen fields. Small helpers build files from one good line with one field changed, and the
 * last tests read stored exports.
 */
#include "session_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "session_csv.h"
#include "session_message.h"

namespace toquelin {
namespace {

// The name does not follow the suggested pattern, so a first-format file read with these facts is
// dated 2026-11-05. Rows of the second format carry their own dates and ignore both values.
const FileFacts FACTS = {"ma séance.csv", "2026-11-05"};

const std::string VERSION_LINE = "#toquelin-seance-v2\r\n";
const std::string FRENCH = VERSION_LINE + std::string(FRENCH_HEADER) + "\r\n";
const std::string ENGLISH = VERSION_LINE + std::string(ENGLISH_HEADER) + "\r\n";
const std::string FIRST = std::string(FIRST_FORMAT_HEADER) + "\r\n";

// Thirteen fields, numbered from 0 for lineWith: date 0, time 1, drill 2, instrument 3, tuning 4,
// capo 5, string 6, fret 7, asked 8, answered 9, result 10, points 11, milliseconds 12. The tuning
// holds spaces but no comma, so it stays one field.
const std::string GOOD_LINE =
    "2025-03-07,14:03:07,score,guitare,E2 A2 D3 G3 B3 E4,0,3,5,C4,C#4,fausse,0,2350";
// Ten fields: no date, tuning or capo. The result is the English word, which is also what the
// first format uses.
const std::string GOOD_FIRST_LINE = "14:03:07,score,guitare,3,5,C4,C#4,wrong,0,2350";

// The French file's good line with its field `index` (from 0) set to `value`.
std::string lineWith(std::size_t index, const std::string& value) {
  std::vector<std::string> fields;
  std::stringstream line(GOOD_LINE);
  // Splitting at every comma is enough because GOOD_LINE has no quoted field.
  for (std::string field; std::getline(line, field, ',');) fields.push_back(field);
  // The value goes in as it is, with no quoting added. A case that needs quotes must bring them,
  // and an unquoted comma would make one field more. The index must be from 0 to 12.
  fields[index] = value;
  std::string text;
  // The comma is left out while the text is still empty, which marks the first field, so that
  // field must not be empty itself.
  for (const std::string& field : fields) text += (text.empty() ? "" : ",") + field;
  return text;
}

// A French file of the second format with `line` as its only row.
std::string frenchWith(const std::string& line) { return FRENCH + line + "\r\n"; }

std::string fixture(const std::string& name) {
  // Opened as binary so that the bytes, CRLF included, can be compared with what sessionCsv
  // writes. A file that is not found gives an empty string, which readSessionFile refuses as
  // empty, so the test that asked for it fails.
  std::ifstream in(std::string(TOQUELIN_CORPUS_DIR) + "/" + name, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

SessionRow row(std::string date, std::string time, Drill drill, Instrument instrument,
               std::string tuning, int capo, int string, int fret, std::string asked,
               std::string answered, RowResult result, int halfPoints, int milliseconds) {
  // The values follow the order of SessionRow's fields. Points are counted in halves so that they
  // stay whole numbers: 0, 1 and 2 stand for 0, 0.5 and 1.
  return {date, time,  drill,    instrument, tuning,     capo,        string,
          fret, asked, answered, result,     halfPoints, milliseconds};
}

struct Refused {
  const char* name;
  // A std::string and not a C string, because some of these files contain NUL bytes; such literals
  // are built with an explicit length.
  std::string file;
  std::string refusal;
};

TEST(SessionFile, RefusesEveryMalformedOrHostileFileSayingWhichLineAndWhy) {
  std::string manyRows = FRENCH;
  // The test is <=, so this makes one row more than the bound allows. At 80 bytes a row that is
  // about 8 MB, well below the 16 MiB size bound, so it is the row count that is refused and not
  // the size.
  for (std::size_t i = 0; i <= MAX_SESSION_ROWS; ++i) manyRows += GOOD_LINE + "\r\n";
  const std::vector<Refused> cases = {
      // What is not a text of lines at all.
      {"empty", "", "le fichier est vide"},
      {"a byte-order mark alone", "\xEF\xBB\xBF", "le fichier est vide"},
      {"UTF-16, little end first",
       "\xFF\xFE"
       "d\0a\0t\0e\0",
       "le fichier est en UTF-16, et Toquelin écrit ses séances en UTF-8"},
      {"UTF-16, big end first", "\xFE\xFF\0d\0a\0t\0e",
       "le fichier est en UTF-16, et Toquelin écrit ses séances en UTF-8"},
      {"UTF-16 without its mark", std::string("#\0t\0o\0q\0", 8),
       "le fichier contient des données binaires, pas du texte"},
      {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
       "le fichier contient des données binaires, pas du texte"},
      {"a NUL in a row", FRENCH + std::string("2025-03-07\0", 11),
       "le fichier contient des données binaires, pas du texte"},
      {"bytes that are not UTF-8", "\xC3\x28\xA0\xA1\r\n",
       "ligne 1 : le texte n'est pas de l'UTF-8"},
      {"the header in Latin-1",
       "#toquelin-seance-v2\r\ndate,heure,exercice,instrument,accordage,capodastre,corde,case,"
       "demand\xE9"
       "e,r\xE9pondue,r\xE9sultat,points,millisecondes\r\n",
       "ligne 2 : le texte n'est pas de l'UTF-8"},
      {"an overlong encoding", FRENCH + "\xC0\xAF\r\n", "ligne 3 : le texte n'est pas de l'UTF-8"},
      {"a surrogate in UTF-8", FRENCH + "\xED\xA0\x80\r\n",
       "ligne 3 : le texte n'est pas de l'UTF-8"},
      {"larger than the bound", std::string(MAX_SESSION_FILE_BYTES + 1, 'a'),
       "le fichier dépasse 16 Mio"},
      {"a line of 10 MB", FRENCH + std::string(10 << 20, 'A') + "\r\n",
       "ligne 3 : la ligne dépasse 1024 octets"},
      {"a last line of 10 MB without its end", FRENCH + std::string(10 << 20, 'A'),
       "ligne 3 : la ligne dépasse 1024 octets"},
      {"rows beyond the bound", manyRows, "le fichier a plus de 100000 réponses"},
      // What begins the file.
      {"another CSV", "a,b,c\r\n1,2,3\r\n",
       "ligne 1 : ce n'est pas une séance exportée par Toquelin"},
      {"a future version", "#toquelin-seance-v3\r\ndate,heure\r\nanything,at all\r\n",
       "ligne 1 : cette séance vient d'une version plus récente de Toquelin (format 3), "
       "celle-ci lit les formats 1 et 2"},
      {"a far future version", "#toquelin-seance-v12\r\n",
       "ligne 1 : cette séance vient d'une version plus récente de Toquelin (format 12), "
       "celle-ci lit les formats 1 et 2"},
      {"a version line for the first format", "#toquelin-seance-v1\r\n" + FIRST,
       "ligne 1 : ce n'est pas une séance exportée par Toquelin"},
      {"a version with a leading zero", "#toquelin-seance-v02\r\n" + std::string(FRENCH_HEADER),
       "ligne 1 : ce n'est pas une séance exportée par Toquelin"},
      {"a version line and nothing else", VERSION_LINE,
       "ligne 2 : ce n'est pas l'en-tête d'une séance de Toquelin"},
      {"the header without the version line", std::string(FRENCH_HEADER) + "\r\n" + GOOD_LINE,
       "ligne 1 : ce n'est pas une séance exportée par Toquelin"},
      {"the first header under the version line", VERSION_LINE + FIRST,
       "ligne 2 : ce n'est pas l'en-tête d'une séance de Toquelin"},
      {"a header of two languages",
       VERSION_LINE +
           "date,time,drill,instrument,tuning,capo,string,fret,asked,answered,résultat,points,"
           "milliseconds\r\n",
       "ligne 2 : ce n'est pas l'en-tête d'une séance de Toquelin"},
      {"a header in capitals", VERSION_LINE + "DATE,TIME,DRILL\r\n",
       "ligne 2 : ce n'est pas l'en-tête d'une séance de Toquelin"},
      // Lines and fields.
      {"a field missing", frenchWith(GOOD_LINE.substr(0, GOOD_LINE.rfind(','))),
       "ligne 3 : 12 champs au lieu de 13"},
      {"a field more", frenchWith(GOOD_LINE + ",x"), "ligne 3 : 14 champs au lieu de 13"},
      {"a first-format row in the second", frenchWith(GOOD_FIRST_LINE),
       "ligne 3 : 10 champs au lieu de 13"},
      {"a second-format row in the first", FIRST + GOOD_LINE + "\r\n",
       "ligne 2 : 13 champs au lieu de 10"},
      {"an empty line between rows", FRENCH + GOOD_LINE + "\r\n\r\n" + GOOD_LINE + "\r\n",
       "ligne 4 : la ligne est vide"},
      {"an empty line at the end", FRENCH + GOOD_LINE + "\r\n\r\n", "ligne 4 : la ligne est vide"},
      {"a lone carriage return", FRENCH + GOOD_LINE + "\r" + GOOD_LINE + "\r\n",
       "ligne 3 : un retour chariot seul, où une fin de ligne CRLF ou LF est attendue"},
      {"a quote not closed", frenchWith(lineWith(9, "\"C#4")),
       "ligne 3 : un guillemet n'est pas refermé"},
      {"a quote inside a field", frenchWith(lineWith(9, "C\"#4")),
       "ligne 3 : un guillemet est mal placé"},
      {"text after the closing quote", frenchWith(lineWith(9, "\"C#\"4")),
       "ligne 3 : un guillemet est mal placé"},
      {"a quoted comma", frenchWith(lineWith(8, "\"C4,D4\"")),
       "ligne 3 : la note demandée « C4,D4 » n'est pas un nom de note"},
      {"a quoted line end split over two lines", frenchWith(lineWith(8, "\"C4\r\nD4\"")),
       "ligne 3 : un guillemet n'est pas refermé"},
      // Spreadsheet formulas, however they are dressed.
      {"a command formula", frenchWith(lineWith(9, "=cmd|' /C calc'!A0")),
       "ligne 3 : « =cmd|' /C calc'!A0 » ressemble à une formule de tableur, et Toquelin n'en "
       "écrit pas"},
      {"a quoted formula", frenchWith(lineWith(8, "\"=HYPERLINK(\"\"http://x\"\")\"")),
       "ligne 3 : « =HYPERLINK(\"http://x\") » ressemble à une formule de tableur, et Toquelin "
       "n'en écrit pas"},
      {"a plus", frenchWith(lineWith(12, "+2350")),
       "ligne 3 : « +2350 » ressemble à une formule de tableur, et Toquelin n'en écrit pas"},
      {"a minus", frenchWith(lineWith(5, "-1")),
       "ligne 3 : « -1 » ressemble à une formule de tableur, et Toquelin n'en écrit pas"},
      {"an at sign", frenchWith(lineWith(1, "@SUM(A1)")),
       "ligne 3 : « @SUM(A1) » ressemble à une formule de tableur, et Toquelin n'en écrit pas"},
      {"a tab before a formula", frenchWith(lineWith(9, "\t=1+1")),
       "ligne 3 : « ?=1+1 » ressemble à une formule de tableur, et Toquelin n'en écrit pas"},
      // Each field's own check.
      {"an impossible date", frenchWith(lineWith(0, "2025-02-30")),
       "ligne 3 : la date « 2025-02-30 » n'existe pas"},
      {"the 29th of February of a common year", frenchWith(lineWith(0, "2100-02-29")),
       "ligne 3 : la date « 2100-02-29 » n'existe pas"},
      {"a date in another order", frenchWith(lineWith(0, "07/03/2025")),
       "ligne 3 : la date « 07/03/2025 » n'existe pas"},
      {"a date before 1970", frenchWith(lineWith(0, "1969-12-31")),
       "ligne 3 : la date « 1969-12-31 » n'existe pas"},
      {"an impossible time", frenchWith(lineWith(1, "24:00:00")),
       "ligne 3 : l'heure « 24:00:00 » n'existe pas"},
      {"an unknown drill", frenchWith(lineWith(2, "Score")),
       "ligne 3 : l'exercice « Score » est inconnu"},
      {"an unknown instrument", frenchWith(lineWith(3, "banjo")),
       "ligne 3 : l'instrument « banjo » est inconnu"},
      {"a tuning with a flat", frenchWith(lineWith(4, "Eb2 Ab2 Db3 Gb3 Bb3 Eb4")),
       "ligne 3 : l'accordage « Eb2 Ab2 Db3 Gb3 Bb3 Eb4 » n'est pas une suite de notes comme "
       "« E2 A2 D3 G3 B3 E4 »"},
      {"a bass tuning on the guitar", frenchWith(lineWith(4, "E1 A1 D2 G2")),
       "ligne 3 : l'accordage « E1 A1 D2 G2 » n'a pas les 6 notes des cordes de la guitare"},
      {"a capo beyond the seventh fret", frenchWith(lineWith(5, "8")),
       "ligne 3 : le capodastre « 8 » n'existe pas (0 à 7)"},
      {"an impossible string", frenchWith(lineWith(6, "7")),
       "ligne 3 : la corde « 7 » n'existe pas sur la guitare"},
      {"string 0", frenchWith(lineWith(6, "0")),
       "ligne 3 : la corde « 0 » n'existe pas sur la guitare"},
      {"string 5 of the ukulele",
       frenchWith("2025-03-07,14:03:07,score,ukulele,G4 C4 E4 A4,0,5,5,C4,C#4,fausse,0,2350"),
       "ligne 3 : la corde « 5 » n'existe pas sur le ukulélé"},
      {"string 5 of the bass in the first format",
       FIRST + "14:03:07,score,basse,5,5,C4,C#4,wrong,0,2350\r\n",
       "ligne 2 : la corde « 5 » n'existe pas sur la basse"},
      {"fret 23", frenchWith(lineWith(7, "23")), "ligne 3 : la case « 23 » n'existe pas"},
      {"a fret with a leading zero", frenchWith(lineWith(7, "05")),
       "ligne 3 : la case « 05 » n'existe pas"},
      {"a fret with a space", frenchWith(lineWith(7, " 5")),
       "ligne 3 : la case «  5 » n'existe pas"},
      {"a fret in other digits", frenchWith(lineWith(7, "٥")),
       "ligne 3 : la case « ٥ » n'existe pas"},
      {"a fret of ten digits", frenchWith(lineWith(7, "4294967301")),
       "ligne 3 : la case « 4294967301 » n'existe pas"},
      {"a Latin note name", frenchWith(lineWith(8, "do4")),
       "ligne 3 : la note demandée « do4 » n'est pas un nom de note"},
      {"a music sign", frenchWith(lineWith(9, "C♯4")),
       "ligne 3 : la note répondue « C♯4 » n'est pas un nom de note"},
      {"a long value, shortened", frenchWith(lineWith(9, std::string(40, 'A'))),
       "ligne 3 : la note répondue « AAAAAAAAAAAAAAAAAAAAAAAA… » n'est pas un nom de note"},
      {"a control character, shown as '?'", frenchWith(lineWith(9, "C\x01")),
       "ligne 3 : la note répondue « C? » n'est pas un nom de note"},
      {"an English result in a French file", frenchWith(lineWith(10, "wrong")),
       "ligne 3 : le résultat « wrong » est inconnu"},
      {"a French result in an English file",
       ENGLISH + "2025-03-07,14:03:07,score,guitare,E2 A2 D3 G3 B3 E4,0,3,5,C4,C#4,fausse,0,2350",
       "ligne 3 : le résultat « fausse » est inconnu"},
      {"a second-format result in the first",
       FIRST + "14:03:07,score,guitare,3,5,C4,C#4,fausse,0,2350",
       "ligne 2 : le résultat « fausse » est inconnu"},
      {"a drill the first format did not have",
       FIRST + "14:03:07,ecoute,guitare,3,5,C4,C#4,wrong,0,2350",
       "ligne 2 : l'exercice « ecoute » est inconnu"},
      {"an instrument the first format did not have",
       FIRST + "14:03:07,score,ukulele,3,5,C4,C#4,wrong,0,2350",
       "ligne 2 : l'instrument « ukulele » est inconnu"},
      {"points with a decimal comma", frenchWith(lineWith(11, "\"0,5\"")),
       "ligne 3 : les points « 0,5 » ne valent ni 0, ni 0.5, ni 1"},
      {"points 1.0", frenchWith(lineWith(11, "1.0")),
       "ligne 3 : les points « 1.0 » ne valent ni 0, ni 0.5, ni 1"},
      {"a day and a millisecond", frenchWith(lineWith(12, "86400001")),
       "ligne 3 : la durée « 86400001 » n'est pas un nombre de millisecondes de 0 à 86400000"},
      {"a good row, then a bad one", FRENCH + GOOD_LINE + "\r\n" + lineWith(7, "19") + "\r\n",
       "ligne 4 : la case « 19 » n'existe pas"},
  };
  for (const Refused& c : cases) {
    const SessionFile read = readSessionFile(c.file, FACTS);
    EXPECT_EQ(read.refusal, c.refusal) << c.name;
    // A refusal gives back no rows at all, even when good ones came before the bad one, as in the
    // last case. A caller can therefore not show half a session by mistake.
    EXPECT_TRUE(read.rows.empty()) << c.name;
  }
}

TEST(SessionFile, ReadsTheSecondFormatInBothLanguagesAndEveryLineEnd) {
  // What GOOD_LINE must read as: "fausse" becomes Wrong, and the points 0 become 0 half points.
  const SessionRow french =
      row("2025-03-07", "14:03:07", Drill::Score, Instrument::Guitare, "E2 A2 D3 G3 B3 E4", 0, 3, 5,
          "C4", "C#4", RowResult::Wrong, 0, 2350);
  // Several values sit on a limit: a leap day, the last second of a day, capo 7, string 4 of the
  // ukulele, fret 18 and a duration of a full day. The answer is empty, as no note was given
  // before the time ran out.
  const SessionRow english =
      row("2024-02-29", "23:59:59", Drill::Ecoute, Instrument::Ukulele, "G4 C4 E4 A4", 7, 4, 18,
          "Bb", "", RowResult::Timeout, 0, 86400000);
  const std::string englishLine =
      "2024-02-29,23:59:59,ecoute,ukulele,G4 C4 E4 A4,7,4,18,Bb,,out of time,0,86400000";
  // The French cases are all the same row in another dress. LF line ends, a missing last line end,
  // a byte-order mark and quotes around each field must not change what is read.
  const struct {
    const char* name;
    std::string file;
    Language language;
    SessionRow row;
  } cases[] = {
      {"French, CRLF", frenchWith(GOOD_LINE), Language::French, french},
      {"English, CRLF", ENGLISH + englishLine + "\r\n", Language::English, english},
      {"LF line ends",
       "#toquelin-seance-v2\n" + std::string(FRENCH_HEADER) + "\n" + GOOD_LINE + "\n",
       Language::French, french},
      {"no line end after the last row", FRENCH + GOOD_LINE, Language::French, french},
      {"a byte-order mark", "\xEF\xBB\xBF" + frenchWith(GOOD_LINE), Language::French, french},
      {"every field quoted",
       FRENCH + "\"2025-03-07\",\"14:03:07\",\"score\",\"guitare\","
                "\"E2 A2 D3 G3 B3 E4\",\"0\",\"3\",\"5\",\"C4\",\"C#4\","
                "\"fausse\",\"0\",\"2350\"\r\n",
       Language::French, french},
  };
  for (const auto& c : cases) {
    const SessionFile read = readSessionFile(c.file, FACTS);
    // An assertion, as is the one on the row count, so that rows[0] is not read when the file was
    // refused.
    ASSERT_EQ(read.refusal, "") << c.name;
    // The language comes from the header, since nothing else in the file states it.
    EXPECT_EQ(read.language, c.language) << c.name;
    ASSERT_EQ(read.rows.size(), 1u) << c.name;
    EXPECT_EQ(read.rows[0], c.row) << c.name;
  }
  // A version line and a header without rows make a valid empty session, unlike a file of no
  // bytes, which is refused.
  const SessionFile empty = readSessionFile(FRENCH, FACTS);
  EXPECT_EQ(empty.refusal, "");
  EXPECT_TRUE(empty.rows.empty());
}

TEST(SessionFile, DatesTheFirstFormatByTheSuggestedNameElseByTheFileAndTunesItAsStandard) {
  // Only the full prefix "toquelin-seance-" followed by a real day gives the date. A copy's " (1)"
  // after the day does no harm, but a shorter prefix or 30 February falls back to the file's own
  // date.
  const struct {
    const char* name;
    std::string date;
  } names[] = {
      {"toquelin-seance-2025-03-07.csv", "2025-03-07"},
      {"toquelin-seance-2025-03-07 (1).csv", "2025-03-07"},
      {"toquelin-seance-2025-02-30.csv", "2026-11-05"},  // no such day: the file's date
      {"ma séance.csv", "2026-11-05"},
      {"seance-2025-03-07.csv", "2026-11-05"},
  };
  // One guitar row and one bass row, so that the tuning filled in has to depend on the instrument.
  const std::string file = FIRST + GOOD_FIRST_LINE + "\r\n" +
                           "09:15:09,nommer,basse,4,18,Bb,A#3,partial,0.5,86400000\r\n";
  for (const auto& [name, date] : names) {
    // The second value is the day the file was last changed, used when the name gives none.
    const SessionFile read = readSessionFile(file, {name, "2026-11-05"});
    ASSERT_EQ(read.refusal, "") << name;
    ASSERT_EQ(read.rows.size(), 2u) << name;
    // The date, the tuning and capo 0 are not in the file; the reader adds them. The rest comes
    // from GOOD_FIRST_LINE.
    EXPECT_EQ(read.rows[0],
              row(date, "14:03:07", Drill::Score, Instrument::Guitare, "E2 A2 D3 G3 B3 E4", 0, 3, 5,
                  "C4", "C#4", RowResult::Wrong, 0, 2350))
        << name;
    // The bass gets its own four notes, and "partial" with 0.5 points reads as 1 half point.
    EXPECT_EQ(read.rows[1], row(date, "09:15:09", Drill::Nommer, Instrument::Basse, "E1 A1 D2 G2",
                                0, 4, 18, "Bb", "A#3", RowResult::Partial, 1, 86400000))
        << name;
  }
}

// Every shape a row can take: each instrument and drill, every result, capo, dates.
std::vector<SessionRow> everyKindOfRow() {
  // The values reach both ends of their ranges: dates from 1970-01-01 to 9999-12-31, capo 0 to 7,
  // frets 0 to 18, durations 0 to 86400000. The number of notes in each tuning matches the
  // instrument's strings, or the reader would refuse the row, and the bass and the guitars are not
  // limited to one tuning length.
  return {
      row("1970-01-01", "00:00:00", Drill::Score, Instrument::Guitare, "E2 A2 D3 G3 B3 E4", 0, 1, 0,
          "E4", "E4", RowResult::Correct, 2, 0),
      row("2024-02-29", "09:15:09", Drill::Nommer, Instrument::Guitare7, "B1 E2 A2 D3 G3 B3 E4", 3,
          7, 18, "Bb", "A#", RowResult::Correct, 2, 1840),
      row("2025-12-31", "23:59:59", Drill::Intervalles, Instrument::Basse, "D1 A1 D2 G2", 7, 4, 9,
          "F#3", "F#2", RowResult::Partial, 1, 86400000),
      row("9999-12-31", "12:00:00", Drill::Ecoute, Instrument::Basse5, "B0 E1 A1 D2 G2", 1, 5, 3,
          "C", "D", RowResult::Wrong, 0, 4000),
      row("2026-06-01", "07:30:45", Drill::Score, Instrument::Basse6, "B0 E1 A1 D2 G2 C3", 2, 6, 12,
          "Db2", "", RowResult::Timeout, 0, 8000),
      row("2026-06-01", "07:30:52", Drill::Nommer, Instrument::Ukulele, "G4 C4 E4 A4", 5, 4, 1,
          "G#4", "Ab", RowResult::Wrong, 0, 733),
  };
}

TEST(SessionFile, GivesBackTheRowsItWasWrittenFromInBothLanguages) {
  const std::vector<SessionRow> rows = everyKindOfRow();
  for (const Language language : {Language::French, Language::English}) {
    // FACTS carries a date that none of these rows has, so a reader that dated the second format
    // by the file would fail here.
    const SessionFile read = readSessionFile(sessionCsv(rows, language), FACTS);
    ASSERT_EQ(read.refusal, "");
    EXPECT_EQ(read.language, language);
    // Comparing the whole vector checks the order of the rows as well as their content.
    EXPECT_EQ(read.rows, rows);
  }
  // Exactly as many rows as the bound allows, which must be accepted; the refusal test covers one
  // more. The six rows are repeated in turn, so row 6 is row 0 again.
  std::vector<SessionRow> most;
  for (std::size_t i = 0; most.size() < MAX_SESSION_ROWS; ++i)
    most.push_back(rows[i % rows.size()]);
  const SessionFile full = readSessionFile(sessionCsv(most, Language::French), FACTS);
  ASSERT_EQ(full.refusal, "");
  // Compared in full, so a row lost or changed far into a long file is noticed.
  EXPECT_EQ(full.rows, most);
}

// Files the export wrote before it had a version line: a series played in the window, and
// rows of the bass posted to the shell; read, written again in the new format, and read back.
TEST(SessionFile, OpensRealExportsOfTheFirstFormatAndCarriesThemIntoTheSecond) {
  // For each file, the number of rows and the last row as it must be read. The last row shows that
  // reading went right to the end, and its date shows which source was used.
  const struct {
    const char* file;
    std::size_t rows;
    SessionRow last;
  } exports[] = {
      {"v1-guitare-toquelin-seance-2027-01-03.csv", 9,
       row("2027-01-03", "21:58:07", Drill::Nommer, Instrument::Guitare, "E2 A2 D3 G3 B3 E4", 0, 5,
           11, "G#3", "G#", RowResult::Correct, 2, 188)},
      {"v1-basse.csv", 8,
       row("2026-11-05", "23:59:59", Drill::Score, Instrument::Guitare, "E2 A2 D3 G3 B3 E4", 0, 1,
           0, "E4", "E4", RowResult::Correct, 2, 733)},
  };
  for (const auto& each : exports) {
    // Without its "v1-guitare-" the name is the one the export suggests, so these rows are dated
    // 2027-01-03. The bass file keeps its own name, which holds no date, and takes 2026-11-05.
    const std::string name = std::string(each.file).starts_with("v1-guitare-")
                                 ? std::string(each.file).substr(std::string("v1-guitare-").size())
                                 : each.file;
    const SessionFile read =
        readSessionFile(fixture("session_file/" + std::string(each.file)), {name, "2026-11-05"});
    ASSERT_EQ(read.refusal, "") << each.file;
    // Has to stop the test if it fails, since back() on an empty vector is undefined.
    ASSERT_EQ(read.rows.size(), each.rows) << each.file;
    EXPECT_EQ(read.rows.back(), each.last) << each.file;
    for (const Language language : {Language::French, Language::English}) {
      // Written again, the rows carry their dates, tunings and capo themselves. That is why other
      // facts can be given here and the rows must still be equal, 2027-01-03 included.
      const SessionFile again = readSessionFile(sessionCsv(read.rows, language), FACTS);
      ASSERT_EQ(again.refusal, "") << each.file;
      EXPECT_EQ(again.rows, read.rows) << each.file;
    }
  }
}

// Files the export wrote from the messages beside them: a series played in the window, the
// same in English, and a row of each instrument and drill. Each opens as the rows its message
// carried, in its message's language.
TEST(SessionFile, OpensRealExportsOfTheSecondFormatAsTheRowsTheirMessagesCarried) {
  // Each export is paired with the message it was written from, so the expected rows come from the
  // message reader and need no copy here.
  const std::pair<const char*, const char*> exports[] = {
      {"v2-fr-page.csv", "fr-page.json"},
      {"v2-en.csv", "en.json"},
      {"v2-fr-every-instrument.csv", "fr-every-instrument.json"},
  };
  for (const auto& [file, message] : exports) {
    const SessionMessage sent =
        readSessionMessage(fixture("session_message/" + std::string(message)));
    // The message must be readable first, or the comparisons below would be against nothing.
    ASSERT_EQ(sent.refusal, "") << message;
    const SessionFile read = readSessionFile(fixture("session_file/" + std::string(file)), FACTS);
    ASSERT_EQ(read.refusal, "") << file;
    EXPECT_EQ(read.language, sent.language) << file;
    // Two empty lists would compare equal, so this makes sure that there is something to compare.
    EXPECT_FALSE(read.rows.empty()) << file;
    EXPECT_EQ(read.rows, sent.rows) << file;
    // Writing the rows again must give the stored file byte for byte. Any change to the header,
    // the result words, the number format or the line ends of sessionCsv shows up here, even one
    // that the reader would accept.
    EXPECT_EQ(sessionCsv(read.rows, read.language), fixture("session_file/" + std::string(file)))
        << file;
  }
}

}  // namespace
}  // namespace toquelin
