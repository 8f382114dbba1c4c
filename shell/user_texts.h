// The texts the shell shows the user about session files (dialogs, replies to the page,
// refusals), in every language it knows, in one table: code names a text by its key, never
// by its words, so a catalog can take the table's place later.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace toquelin {

enum class Language { Fr, En };

// The language of the shell's own texts. A session file's header and result words follow
// the language the page asks for instead.
inline constexpr Language SHELL_LANGUAGE = Language::Fr;

enum class Text {
  // The dialogs.
  SaveDialogTitle,
  SaveButton,
  OpenDialogTitle,
  OpenButton,
  CancelButton,
  CsvFilterName,
  // The export's replies.
  ExportRefused,
  OnlyMainPage,
  SaveUnderWay,
  OpenUnderWay,
  Saved,
  SaveCancelled,
  WriteFailed,
  FolderNotLocal,
  // Why a file could not be written.
  ReadOnlyFolder,
  NoRightToWrite,
  DiskFull,
  NoSuchFolder,
  FolderOfThatName,
  NameTooLong,
  DiskWriteError,
  SystemError,
  // The page's messages.
  MessageTooLong,
  MessageNotJson,
  MessageNotObject,
  InMessage,
  FieldMissing,
  UnknownField,
  KindMustBe,
  RowsMustBeList,
  TooManyMessageRows,
  NotAnObject,
  MessageLine,
  FieldMustBe,
  StringOnInstrument,
  TuningOnInstrument,
  ExpectLanguage,
  ExpectDate,
  ExpectTime,
  ExpectDrill,
  ExpectInstrument,
  ExpectTuning,
  ExpectCapo,
  ExpectString,
  ExpectFret,
  ExpectAsked,
  ExpectAnswered,
  ExpectResult,
  ExpectPoints,
  ExpectMilliseconds,
  // Instruments, as "sur {…}" names them.
  OnGuitare,
  OnGuitare7,
  OnBasse,
  OnBasse5,
  OnBasse6,
  OnUkulele,
  // Opening a session file.
  OpenRefused,
  Opened,
  OneAnswer,
  ManyAnswers,
  CannotOpen,
  NothingChosen,
  FileGone,
  NoRightToRead,
  IsAFolder,
  ReadError,
  // Why a session file is refused.
  FileTooLarge,
  FileEmpty,
  FileUtf16,
  FileBinary,
  FileLine,
  LineTooLong,
  NotUtf8,
  LoneCarriageReturn,
  EmptyLine,
  QuoteNotClosed,
  QuoteMisplaced,
  NotASession,
  FutureVersion,
  NotAHeader,
  FieldCount,
  TooManyFileRows,
  Formula,
  BadDate,
  BadTime,
  BadDrill,
  BadInstrument,
  BadTuning,
  TuningCount,
  BadCapo,
  BadString,
  BadFret,
  BadAsked,
  BadAnswered,
  BadResult,
  BadPoints,
  BadMilliseconds,
};

// The text of `key` in `language`, its placeholders "{1}" to "{9}" as they stand.
std::string_view textOf(Text key, Language language);

// The text of `key` in `language` with "{1}" replaced by the first of `values`, "{2}" by
// the second, and so on.
std::string formatText(Text key, Language language,
                       std::initializer_list<std::string_view> values = {});

// The same, in the shell's language.
std::string say(Text key, std::initializer_list<std::string_view> values = {});

}  // namespace toquelin
