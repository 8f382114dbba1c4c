/*
 * Holds the French source of the shell's messages in one table and turns an entry into a finished
 * sentence. say() finds the French pattern by the key's position, has gettext translate it, then
 * lets formatText() put the values in its numbered places; sourceText() gives the French pattern
 * as it stands. The lookups index the table without a bounds check, so they rest on the
 * compile-time check that the table follows the enum. The translation is looked up at each call,
 * so a change of language shows from the next message on, while strings already built keep theirs.
 */
#include "user_texts.h"

#include <array>
#include <cstddef>

#include "texts.h"

namespace toquelin {
namespace {

struct Entry {
  // Read only by the order check below: the lookups go by position, not by a search for the key.
  Text key;
  // Also the key gettext searches the catalogs with. Changing even an accent or a space loses the
  // translation until the catalogs carry the same text; gettext then returns the French itself.
  const char* french;
};

// In the order of Text, which a check below holds.
constexpr Entry TEXTS[] = {
    {Text::SaveDialogTitle, N_("Enregistrer la séance")},
    {Text::SaveButton, N_("_Enregistrer")},
    {Text::OpenDialogTitle, N_("Ouvrir une séance")},
    {Text::OpenButton, N_("_Ouvrir")},
    {Text::CancelButton, N_("_Annuler")},
    {Text::CsvFilterName, N_("Séances de Toquelin (CSV)")},

    {Text::ExportRefused, N_("Export refusé : {1}.")},
    {Text::OnlyMainPage, N_("seule la page principale de Toquelin peut le demander")},
    {Text::SaveUnderWay, N_("un enregistrement est déjà en cours")},
    {Text::OpenUnderWay, N_("une ouverture de séance est déjà en cours")},
    {Text::Saved, N_("Fichier enregistré : {1}")},
    {Text::SaveCancelled, N_("Enregistrement annulé.")},
    {Text::WriteFailed, N_("Impossible d'enregistrer le fichier : {1}.")},
    {Text::FolderNotLocal, N_("le dossier choisi n'est pas sur cet ordinateur")},

    {Text::ReadOnlyFolder, N_("le dossier est en lecture seule")},
    {Text::NoRightToWrite, N_("vous n'avez pas le droit d'écrire dans ce dossier")},
    {Text::DiskFull, N_("le disque est plein")},
    {Text::NoSuchFolder, N_("le dossier n'existe pas")},
    {Text::FolderOfThatName, N_("un dossier porte déjà ce nom")},
    {Text::NameTooLong, N_("le nom du fichier est trop long")},
    {Text::DiskWriteError, N_("le disque a signalé une erreur d'écriture")},
    {Text::SystemError, N_("erreur du système n° {1}")},

    {Text::MessageTooLong, N_("le message est trop long")},
    {Text::MessageNotJson, N_("le message n'est pas du JSON valide")},
    {Text::MessageNotObject, N_("le message n'est pas un objet")},
    {Text::InMessage, N_("dans le message, {1}")},
    {Text::FieldMissing, N_("le champ « {1} » manque")},
    {Text::UnknownField, N_("un champ inconnu s'y trouve")},
    {Text::KindMustBe, N_("« kind » doit être « {1} »")},
    {Text::RowsMustBeList, N_("« rows » doit être une liste")},
    {Text::TooManyMessageRows, N_("le message a plus de {1} lignes")},
    {Text::NotAnObject, N_("ce n'est pas un objet")},
    {Text::MessageLine, N_("ligne {1} : {2}")},
    {Text::FieldMustBe, N_("« {1} » doit être {2}")},
    {Text::StringOnInstrument, N_("« string » doit être un entier de 1 à {1} sur {2}")},
    {Text::TuningOnInstrument, N_("« tuning » doit avoir {1} notes sur {2}")},
    {Text::ExpectLanguage, N_("« fr » ou « en »")},
    {Text::ExpectDate, N_("une date « AAAA-MM-JJ » qui existe")},
    {Text::ExpectTime, N_("une heure « HH:MM:SS »")},
    {Text::ExpectDrill, N_("« score », « nommer », « intervalles » ou « ecoute »")},
    {Text::ExpectInstrument,
     N_("« guitare », « guitare7 », « basse », « basse5 », « basse6 » ou « ukulele »")},
    {Text::ExpectTuning,
     N_("les notes des cordes à vide, de la dernière corde à la première, séparées par une "
        "espace (« E2 A2 D3 G3 B3 E4 »)")},
    {Text::ExpectCapo, N_("un entier de 0 à 7")},
    {Text::ExpectString, N_("un entier de 1 à 7")},
    {Text::ExpectFret, N_("un entier de 0 à 18")},
    {Text::ExpectAsked, N_("un nom de note (A à G, # ou b, octave)")},
    {Text::ExpectAnswered, N_("un nom de note, ou vide")},
    {Text::ExpectResult, N_("« correct », « partial », « wrong » ou « timeout »")},
    {Text::ExpectPoints, N_("0 ; 0,5 ou 1")},
    {Text::ExpectMilliseconds, N_("un entier de 0 à 86 400 000")},

    {Text::OnGuitare, N_("la guitare")},
    {Text::OnGuitare7, N_("la guitare à 7 cordes")},
    {Text::OnBasse, N_("la basse")},
    {Text::OnBasse5, N_("la basse à 5 cordes")},
    {Text::OnBasse6, N_("la basse à 6 cordes")},
    {Text::OnUkulele, N_("le ukulélé")},

    {Text::OpenRefused, N_("Ouverture refusée : {1}.")},
    {Text::Opened, N_("Séance ouverte : {1} ({2})")},
    {Text::OneAnswer, N_("{1} réponse")},
    {Text::ManyAnswers, N_("{1} réponses")},
    {Text::CannotOpen, N_("Impossible d'ouvrir « {1} » : {2}.")},
    {Text::NothingChosen, N_("Impossible d'ouvrir une séance : aucun fichier n'a été choisi.")},
    {Text::FileGone, N_("le fichier n'existe plus")},
    {Text::NoRightToRead, N_("vous n'avez pas le droit de le lire")},
    {Text::IsAFolder, N_("c'est un dossier")},
    {Text::ReadError, N_("erreur de lecture ({1})")},

    {Text::FileTooLarge, N_("le fichier dépasse {1} Mio")},
    {Text::FileEmpty, N_("le fichier est vide")},
    {Text::FileUtf16, N_("le fichier est en UTF-16, et Toquelin écrit ses séances en UTF-8")},
    {Text::FileBinary, N_("le fichier contient des données binaires, pas du texte")},
    {Text::FileLine, N_("ligne {1} : {2}")},
    {Text::LineTooLong, N_("la ligne dépasse {1} octets")},
    {Text::NotUtf8, N_("le texte n'est pas de l'UTF-8")},
    {Text::LoneCarriageReturn,
     N_("un retour chariot seul, où une fin de ligne CRLF ou LF est attendue")},
    {Text::EmptyLine, N_("la ligne est vide")},
    {Text::QuoteNotClosed, N_("un guillemet n'est pas refermé")},
    {Text::QuoteMisplaced, N_("un guillemet est mal placé")},
    {Text::NotASession, N_("ce n'est pas une séance exportée par Toquelin")},
    {Text::FutureVersion,
     N_("cette séance vient d'une version plus récente de Toquelin (format {1}), celle-ci lit les "
        "formats 1 et 2")},
    {Text::NotAHeader, N_("ce n'est pas l'en-tête d'une séance de Toquelin")},
    {Text::FieldCount, N_("{1} champs au lieu de {2}")},
    {Text::TooManyFileRows, N_("le fichier a plus de {1} réponses")},
    {Text::Formula, N_("« {1} » ressemble à une formule de tableur, et Toquelin n'en écrit pas")},
    {Text::BadDate, N_("la date « {1} » n'existe pas")},
    {Text::BadTime, N_("l'heure « {1} » n'existe pas")},
    {Text::BadDrill, N_("l'exercice « {1} » est inconnu")},
    {Text::BadInstrument, N_("l'instrument « {1} » est inconnu")},
    {Text::BadTuning,
     N_("l'accordage « {1} » n'est pas une suite de notes comme « E2 A2 D3 G3 B3 E4 »")},
    {Text::TuningCount, N_("l'accordage « {1} » n'a pas les {2} notes des cordes de {3}")},
    {Text::BadCapo, N_("le capodastre « {1} » n'existe pas (0 à 7)")},
    {Text::BadString, N_("la corde « {1} » n'existe pas sur {2}")},
    {Text::BadFret, N_("la case « {1} » n'existe pas")},
    {Text::BadAsked, N_("la note demandée « {1} » n'est pas un nom de note")},
    {Text::BadAnswered, N_("la note répondue « {1} » n'est pas un nom de note")},
    {Text::BadResult, N_("le résultat « {1} » est inconnu")},
    {Text::BadPoints, N_("les points « {1} » ne valent ni 0, ni 0.5, ni 1")},
    {Text::BadMilliseconds,
     N_("la durée « {1} » n'est pas un nombre de millisecondes de 0 à 86400000")},
};

// Runs at compile time, so a misplaced line stops the build instead of showing the wrong message.
// Were the line of OpenButton (value 3) left out, CancelButton (value 4) would sit at index 3 and
// the loop would return false.
constexpr bool inKeyOrder() {
  for (std::size_t i = 0; i < std::size(TEXTS); ++i) {
    if (static_cast<std::size_t>(TEXTS[i].key) != i) return false;
  }
  // The loop cannot see entries missing from the end of the table, which this count catches. It
  // takes BadMilliseconds for the last key, so a Text added after that one must be named here
  // instead.
  return static_cast<std::size_t>(Text::BadMilliseconds) + 1 == std::size(TEXTS);
}
static_assert(inKeyOrder(), "TEXTS must list every Text once, in the enum's order");

}  // namespace

// The view points at a string literal, so it stays valid for the whole run. Places such as {1} are
// still unfilled in it.
std::string_view sourceText(Text key) { return TEXTS[static_cast<std::size_t>(key)].french; }

// Reads the pattern once, from left to right, and never rereads what it inserted: a file name that
// itself contains "{1}" comes out unchanged. Because places are numbered, a translation may
// reorder or repeat them. For example, "{1} champs au lieu de {2}" with "12" and "13" gives "12
// champs au lieu de 13".
std::string formatText(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    // A place is exactly three characters, with one digit from 1 to 9, so "{0}" and "{12}" are
    // copied as text. The length test comes before the reads, which keeps a brace near the end of
    // the pattern from being read past. Going byte by byte suits UTF-8, where no byte of an
    // accented letter equals a brace or a digit.
    const bool placeholder = pattern[at] == '{' && at + 2 < pattern.size() &&
                             pattern[at + 1] >= '1' && pattern[at + 1] <= '9' &&
                             pattern[at + 2] == '}';
    // "{1}" means the first value, at index 0. The 0 given to ordinary characters is not used,
    // since the next test asks for a place first.
    const std::size_t index = placeholder ? static_cast<std::size_t>(pattern[at + 1] - '1') : 0;
    // A place whose number has no value stays in the text as written: with a single value, "{2}"
    // remains "{2}" rather than reading beyond the list.
    if (placeholder && index < values.size()) {
      text += values.begin()[index];
      // Skips the digit and the closing brace; the loop's own step leaves the opening one.
      at += 2;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

// Translates before filling, because the catalogs hold the patterns with their places: a sentence
// already filled in would match no entry. The values are copied into the result, so their views
// need to last only for the call.
std::string say(Text key, std::initializer_list<std::string_view> values) {
  return formatText(_(TEXTS[static_cast<std::size_t>(key)].french), values);
}

}  // namespace toquelin
