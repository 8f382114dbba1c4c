#include "user_texts.h"

#include <array>
#include <cstddef>

namespace toquelin {
namespace {

struct Entry {
  Text key;
  std::string_view fr;
  std::string_view en;
};

// In the order of Text, which a check below holds.
constexpr Entry TEXTS[] = {
    {Text::SaveDialogTitle, "Enregistrer la séance", "Save the session"},
    {Text::SaveButton, "_Enregistrer", "_Save"},
    {Text::OpenDialogTitle, "Ouvrir une séance", "Open a session"},
    {Text::OpenButton, "_Ouvrir", "_Open"},
    {Text::CancelButton, "_Annuler", "_Cancel"},
    {Text::CsvFilterName, "Séances de Toquelin (CSV)", "Toquelin sessions (CSV)"},

    {Text::ExportRefused, "Export refusé : {1}.", "Export refused: {1}."},
    {Text::OnlyMainPage, "seule la page principale de Toquelin peut le demander",
     "only Toquelin's main page may ask for it"},
    {Text::SaveUnderWay, "un enregistrement est déjà en cours", "a save is already under way"},
    {Text::OpenUnderWay, "une ouverture de séance est déjà en cours",
     "a session is already being opened"},
    {Text::Saved, "Fichier enregistré : {1}", "File saved: {1}"},
    {Text::SaveCancelled, "Enregistrement annulé.", "Save cancelled."},
    {Text::WriteFailed, "Impossible d'enregistrer le fichier : {1}.",
     "The file could not be saved: {1}."},
    {Text::FolderNotLocal, "le dossier choisi n'est pas sur cet ordinateur",
     "the chosen folder is not on this computer"},

    {Text::ReadOnlyFolder, "le dossier est en lecture seule", "the folder is read-only"},
    {Text::NoRightToWrite, "vous n'avez pas le droit d'écrire dans ce dossier",
     "you may not write in this folder"},
    {Text::DiskFull, "le disque est plein", "the disk is full"},
    {Text::NoSuchFolder, "le dossier n'existe pas", "the folder does not exist"},
    {Text::FolderOfThatName, "un dossier porte déjà ce nom", "a folder already has this name"},
    {Text::NameTooLong, "le nom du fichier est trop long", "the file name is too long"},
    {Text::DiskWriteError, "le disque a signalé une erreur d'écriture",
     "the disk reported a write error"},
    {Text::SystemError, "erreur du système n° {1}", "system error no. {1}"},

    {Text::MessageTooLong, "le message est trop long", "the message is too long"},
    {Text::MessageNotJson, "le message n'est pas du JSON valide", "the message is not valid JSON"},
    {Text::MessageNotObject, "le message n'est pas un objet", "the message is not an object"},
    {Text::InMessage, "dans le message, {1}", "in the message, {1}"},
    {Text::FieldMissing, "le champ « {1} » manque", "the field “{1}” is missing"},
    {Text::UnknownField, "un champ inconnu s'y trouve", "there is an unknown field"},
    {Text::KindMustBe, "« kind » doit être « {1} »", "“kind” must be “{1}”"},
    {Text::RowsMustBeList, "« rows » doit être une liste", "“rows” must be a list"},
    {Text::TooManyMessageRows, "le message a plus de {1} lignes",
     "the message has more than {1} rows"},
    {Text::NotAnObject, "ce n'est pas un objet", "it is not an object"},
    {Text::MessageLine, "ligne {1} : {2}", "row {1}: {2}"},
    {Text::FieldMustBe, "« {1} » doit être {2}", "“{1}” must be {2}"},
    {Text::StringOnInstrument, "« string » doit être un entier de 1 à {1} sur {2}",
     "“string” must be a whole number from 1 to {1} on {2}"},
    {Text::TuningOnInstrument, "« tuning » doit avoir {1} notes sur {2}",
     "“tuning” must have {1} notes on {2}"},
    {Text::ExpectLanguage, "« fr » ou « en »", "“fr” or “en”"},
    {Text::ExpectDate, "une date « AAAA-MM-JJ » qui existe", "an existing date “YYYY-MM-DD”"},
    {Text::ExpectTime, "une heure « HH:MM:SS »", "a time of day “HH:MM:SS”"},
    {Text::ExpectDrill, "« score », « nommer », « intervalles » ou « ecoute »",
     "“score”, “nommer”, “intervalles” or “ecoute”"},
    {Text::ExpectInstrument,
     "« guitare », « guitare7 », « basse », « basse5 », « basse6 » ou « ukulele »",
     "“guitare”, “guitare7”, “basse”, “basse5”, “basse6” or “ukulele”"},
    {Text::ExpectTuning,
     "les notes des cordes à vide, de la dernière corde à la première, séparées par une "
     "espace (« E2 A2 D3 G3 B3 E4 »)",
     "the open strings' notes, from the last string to the first, separated by one space "
     "(“E2 A2 D3 G3 B3 E4”)"},
    {Text::ExpectCapo, "un entier de 0 à 7", "a whole number from 0 to 7"},
    {Text::ExpectString, "un entier de 1 à 7", "a whole number from 1 to 7"},
    {Text::ExpectFret, "un entier de 0 à 18", "a whole number from 0 to 18"},
    {Text::ExpectAsked, "un nom de note (A à G, # ou b, octave)",
     "a note name (A to G, # or b, octave)"},
    {Text::ExpectAnswered, "un nom de note, ou vide", "a note name, or empty"},
    {Text::ExpectResult, "« correct », « partial », « wrong » ou « timeout »",
     "“correct”, “partial”, “wrong” or “timeout”"},
    {Text::ExpectPoints, "0 ; 0,5 ou 1", "0, 0.5 or 1"},
    {Text::ExpectMilliseconds, "un entier de 0 à 86 400 000",
     "a whole number from 0 to 86,400,000"},

    {Text::OnGuitare, "la guitare", "the guitar"},
    {Text::OnGuitare7, "la guitare à 7 cordes", "the 7-string guitar"},
    {Text::OnBasse, "la basse", "the bass"},
    {Text::OnBasse5, "la basse à 5 cordes", "the 5-string bass"},
    {Text::OnBasse6, "la basse à 6 cordes", "the 6-string bass"},
    {Text::OnUkulele, "le ukulélé", "the ukulele"},

    {Text::OpenRefused, "Ouverture refusée : {1}.", "Opening refused: {1}."},
    {Text::Opened, "Séance ouverte : {1} ({2})", "Session opened: {1} ({2})"},
    {Text::OneAnswer, "{1} réponse", "{1} answer"},
    {Text::ManyAnswers, "{1} réponses", "{1} answers"},
    {Text::CannotOpen, "Impossible d'ouvrir « {1} » : {2}.", "“{1}” could not be opened: {2}."},
    {Text::NothingChosen, "Impossible d'ouvrir une séance : aucun fichier n'a été choisi.",
     "No session could be opened: no file was chosen."},
    {Text::FileGone, "le fichier n'existe plus", "the file no longer exists"},
    {Text::NoRightToRead, "vous n'avez pas le droit de le lire", "you may not read it"},
    {Text::IsAFolder, "c'est un dossier", "it is a folder"},
    {Text::ReadError, "erreur de lecture ({1})", "read error ({1})"},

    {Text::FileTooLarge, "le fichier dépasse {1} Mio", "the file is larger than {1} MiB"},
    {Text::FileEmpty, "le fichier est vide", "the file is empty"},
    {Text::FileUtf16, "le fichier est en UTF-16, et Toquelin écrit ses séances en UTF-8",
     "the file is in UTF-16, and Toquelin writes its sessions in UTF-8"},
    {Text::FileBinary, "le fichier contient des données binaires, pas du texte",
     "the file holds binary data, not text"},
    {Text::FileLine, "ligne {1} : {2}", "line {1}: {2}"},
    {Text::LineTooLong, "la ligne dépasse {1} octets", "the line is longer than {1} bytes"},
    {Text::NotUtf8, "le texte n'est pas de l'UTF-8", "the text is not UTF-8"},
    {Text::LoneCarriageReturn,
     "un retour chariot seul, où une fin de ligne CRLF ou LF est attendue",
     "a lone carriage return, where a CRLF or LF line end belongs"},
    {Text::EmptyLine, "la ligne est vide", "the line is empty"},
    {Text::QuoteNotClosed, "un guillemet n'est pas refermé", "a quote is not closed"},
    {Text::QuoteMisplaced, "un guillemet est mal placé", "a quote is out of place"},
    {Text::NotASession, "ce n'est pas une séance exportée par Toquelin",
     "this is not a session exported by Toquelin"},
    {Text::FutureVersion,
     "cette séance vient d'une version plus récente de Toquelin (format {1}), celle-ci lit les "
     "formats 1 et 2",
     "this session comes from a newer version of Toquelin (format {1}); this one reads "
     "formats 1 and 2"},
    {Text::NotAHeader, "ce n'est pas l'en-tête d'une séance de Toquelin",
     "this is not the header of a Toquelin session"},
    {Text::FieldCount, "{1} champs au lieu de {2}", "{1} fields instead of {2}"},
    {Text::TooManyFileRows, "le fichier a plus de {1} réponses",
     "the file has more than {1} answers"},
    {Text::Formula, "« {1} » ressemble à une formule de tableur, et Toquelin n'en écrit pas",
     "“{1}” looks like a spreadsheet formula, and Toquelin writes none"},
    {Text::BadDate, "la date « {1} » n'existe pas", "the date “{1}” does not exist"},
    {Text::BadTime, "l'heure « {1} » n'existe pas", "the time “{1}” does not exist"},
    {Text::BadDrill, "l'exercice « {1} » est inconnu", "the drill “{1}” is unknown"},
    {Text::BadInstrument, "l'instrument « {1} » est inconnu", "the instrument “{1}” is unknown"},
    {Text::BadTuning,
     "l'accordage « {1} » n'est pas une suite de notes comme « E2 A2 D3 G3 B3 E4 »",
     "the tuning “{1}” is not a list of notes such as “E2 A2 D3 G3 B3 E4”"},
    {Text::TuningCount, "l'accordage « {1} » n'a pas les {2} notes des cordes de {3}",
     "the tuning “{1}” does not have the {2} notes of the strings of {3}"},
    {Text::BadCapo, "le capodastre « {1} » n'existe pas (0 à 7)",
     "the capo “{1}” does not exist (0 to 7)"},
    {Text::BadString, "la corde « {1} » n'existe pas sur {2}",
     "the string “{1}” does not exist on {2}"},
    {Text::BadFret, "la case « {1} » n'existe pas", "the fret “{1}” does not exist"},
    {Text::BadAsked, "la note demandée « {1} » n'est pas un nom de note",
     "the note asked “{1}” is not a note name"},
    {Text::BadAnswered, "la note répondue « {1} » n'est pas un nom de note",
     "the note answered “{1}” is not a note name"},
    {Text::BadResult, "le résultat « {1} » est inconnu", "the result “{1}” is unknown"},
    {Text::BadPoints, "les points « {1} » ne valent ni 0, ni 0.5, ni 1",
     "the points “{1}” are not 0, 0.5 or 1"},
    {Text::BadMilliseconds, "la durée « {1} » n'est pas un nombre de millisecondes de 0 à 86400000",
     "the duration “{1}” is not a number of milliseconds from 0 to 86400000"},
};

constexpr bool inKeyOrder() {
  for (std::size_t i = 0; i < std::size(TEXTS); ++i) {
    if (static_cast<std::size_t>(TEXTS[i].key) != i) return false;
  }
  return static_cast<std::size_t>(Text::BadMilliseconds) + 1 == std::size(TEXTS);
}
static_assert(inKeyOrder(), "TEXTS must list every Text once, in the enum's order");

}  // namespace

std::string_view textOf(Text key, Language language) {
  const Entry& entry = TEXTS[static_cast<std::size_t>(key)];
  return language == Language::Fr ? entry.fr : entry.en;
}

std::string formatText(Text key, Language language,
                       std::initializer_list<std::string_view> values) {
  const std::string_view pattern = textOf(key, language);
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const bool placeholder = pattern[at] == '{' && at + 2 < pattern.size() &&
                             pattern[at + 1] >= '1' && pattern[at + 1] <= '9' &&
                             pattern[at + 2] == '}';
    const std::size_t index = placeholder ? static_cast<std::size_t>(pattern[at + 1] - '1') : 0;
    if (placeholder && index < values.size()) {
      text += values.begin()[index];
      at += 2;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

std::string say(Text key, std::initializer_list<std::string_view> values) {
  return formatText(key, SHELL_LANGUAGE, values);
}

}  // namespace toquelin
