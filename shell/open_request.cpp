/*
 * Words the replies to the page's request to open a session file, as plain text with no effect of
 * their own. openRefusal comes before the dialog and gives a reply only when a check fails; the
 * other replies tell how an accepted request ended. Failures share one JSON shape through
 * failedReply, whatever their cause.
 */
#include "open_request.h"

#include "addresses.h"
#include "json_writer.h"
#include "session_message.h"
#include "texts.h"
#include "user_texts.h"

namespace toquelin {
namespace {

std::string failedReply(std::string_view message) {
  return R"({"outcome":"failed","message":)" + jsonString(message) + "}";
}

// "1 réponse", "12 réponses": French counts 0 and 1 alike, English only 1 as one.
std::string answerCount(std::size_t count) {
  const bool one = shownLanguage() == Language::French ? count < 2 : count == 1;
  return say(one ? Text::OneAnswer : Text::ManyAnswers, {std::to_string(count)});
}

}  // namespace

std::optional<std::string> openRefusal(std::string_view pageUri, DialogInUse dialog,
                                       std::string_view message) {
  std::string reason;
  // The first check that fails gives the reason: another page is told OnlyMainPage even while a
  // dialog is open, and its message is not looked at.
  if (pageUri != appUri(MAIN_PAGE_PATH)) {
    reason = say(Text::OnlyMainPage);
  } else if (const std::optional<std::string> busy = dialogInUseReason(dialog)) {
    reason = *busy;
  } else {
    reason = openMessageRefusal(message);
  }
  // An empty reason means consent, so a check that refuses must return some text.
  if (reason.empty()) return std::nullopt;
  return failedReply(say(Text::OpenRefused, {reason}));
}

std::string openedReply(const std::vector<SessionRow>& rows, std::string_view shownPath) {
  std::string json = R"({"outcome":"opened","rows":[)";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The comma goes before each row but the first, so no rows give an empty array.
    if (i > 0) json += ',';
    json += pageRowJson(rows[i]);
  }
  return json + R"(],"message":)" +
         jsonString(say(Text::Opened, {shownPath, answerCount(rows.size())})) + "}";
}

std::string openCancelledReply() { return R"({"outcome":"cancelled"})"; }

std::string openFailedReply(std::string_view fileName, std::string_view reason) {
  return failedReply(say(Text::CannotOpen, {fileName, reason}));
}

std::string nothingChosenReply() { return failedReply(say(Text::NothingChosen)); }

}  // namespace toquelin
