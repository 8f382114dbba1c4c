/*
 * Gathers a chosen file's names, modification date and leading bytes into one ChosenFile. Names
 * and date are filled in first, so they are there even when the read then fails. A read error
 * leaves the bytes empty and sets a reason in the user's language; a failed date query alone is
 * not reported.
 */
#include "file_reader.h"

#include <utility>

#include "owned.h"
#include "user_texts.h"

namespace toquelin {
namespace {

std::string failureReason(const GError* error) {
  if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_FOUND)) return say(Text::FileGone);
  if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED)) {
    return say(Text::NoRightToRead);
  }
  if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_IS_DIRECTORY)) return say(Text::IsAFolder);
  // Other errors keep GLib's own message, placed in the general text.
  return say(Text::ReadError, {error->message});
}

// The local date of `info`'s last change; today's where the file system keeps none.
std::string modifiedDate(GFileInfo* info) {
  const Owned<GDateTime> changed(info ? g_file_info_get_modification_date_time(info) : nullptr);
  const Owned<GDateTime> local(changed ? g_date_time_to_local(changed.get())
                                       : g_date_time_new_now_local());
  return dateText(g_date_time_get_year(local.get()), g_date_time_get_month(local.get()),
                  g_date_time_get_day_of_month(local.get()));
}

}  // namespace

ChosenFile readChosenFile(GFile* file, std::size_t limit) {
  ChosenFile chosen;
  const Owned<char> baseName(g_file_get_basename(file));
  const Owned<char> shownPath(g_file_get_parse_name(file));
  const Owned<char> shownName(g_filename_display_basename(baseName.get()));
  chosen.facts.name = baseName.get();
  chosen.shownPath = shownPath.get();
  chosen.shownName = shownName.get();
  GError* error = nullptr;
  const Owned<GFileInfo> info(g_file_query_info(file, G_FILE_ATTRIBUTE_TIME_MODIFIED,
                                                G_FILE_QUERY_INFO_NONE, nullptr, &error));
  // Without it the date is today's; the reading below says what is wrong with the file.
  const Owned<GError> noInfo(std::exchange(error, nullptr));
  chosen.facts.modifiedDate = modifiedDate(info.get());
  // `error` is null again here, as GLib requires of a call that may set it.
  const Owned<GFileInputStream> stream(g_file_read(file, nullptr, &error));
  std::size_t read = 0;
  if (stream) {
    // With a limit of 1000, a 5000-byte file gives 1001 bytes; a 300-byte one is cut back to 300
    // below.
    chosen.bytes.resize(limit + 1);
    g_input_stream_read_all(G_INPUT_STREAM(stream.get()), chosen.bytes.data(), chosen.bytes.size(),
                            &read, nullptr, &error);
    chosen.bytes.resize(read);
  }
  const Owned<GError> failure(error);
  if (failure) {
    // An error midway may have left part of the content; none of it is kept.
    chosen.bytes.clear();
    chosen.failure = failureReason(failure.get());
  }
  return chosen;
}

}  // namespace toquelin
