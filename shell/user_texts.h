// The texts the shell shows the user about session files (dialogs, replies to the page,
// refusals), in one table: code names a text by its key, never by its words. Each is written
// in French and goes through gettext (texts.h) where it is shown, so po/<code>.po gives it in
// another language. A session file's header and result words are the file's own, in the
// language the page asks for (session_csv.h, session_row.h).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace toquelin {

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

// The text of `key` as the code writes it, in French, its placeholders "{1}" to "{9}" as
// they stand.
std::string_view sourceText(Text key);

// `pattern` with "{1}" replaced by the first of `values`, "{2}" by the second, and so on;
// a value is put in as it is, never read again for placeholders.
std::string formatText(std::string_view pattern, std::initializer_list<std::string_view> values);

// The text of `key` in the language shown (texts.h), its values put in.
std::string say(Text key, std::initializer_list<std::string_view> values = {});

}  // namespace toquelin
