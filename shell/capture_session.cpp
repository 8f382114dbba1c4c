/*
 * Runs the page's recording as a state machine that answers the page and tells the caller, through
 * the returned CaptureAction, what to do with the stream. readRequest checks a message, then
 * onMessage answers at once or keeps the reply in pendingOpen_ or pendingMove_ until an event such
 * as onOpened, onMoveDone or onEnded settles it. Samples enter ring_ whatever the state, but a
 * read gets them only while Listening. Each reply is taken out of its member before it is called,
 * so it is used once.
 */
#include "capture_session.h"

#include <glib.h>

#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "addresses.h"
#include "json_reader.h"
#include "json_writer.h"
#include "owned.h"

namespace toquelin {
namespace {

using Type = JsonValue::Type;

// One message of the page, read.
struct Request {
  enum class Kind { Open, Read, Input, Close };
  Kind kind;
  std::string input;
  std::size_t frames = 0;
};

// Holds either a request or the reason there is none; callers test `request` first.
struct ReadRequest {
  std::optional<Request> request;
  std::string refusal;  // French, naming no value the page sent
};

ReadRequest refusal(std::string reason) { return {std::nullopt, std::move(reason)}; }

const JsonValue* member(const JsonValue& object, std::string_view name) {
  for (const JsonMember& each : object.members) {
    if (each.name == name) return &each.value;
  }
  return nullptr;
}

// Each kind of message and the one member it holds besides "kind", if any.
struct KindOfMessage {
  std::string_view name;
  Request::Kind kind;
  std::string_view field;
};

// The field's name also selects the check in readRequest: "input" must be a text and "frames" a
// number. An empty name means that "kind" stands alone.
constexpr std::array<KindOfMessage, 4> KINDS = {{
    {"open", Request::Kind::Open, "input"},
    {"read", Request::Kind::Read, "frames"},
    {"input", Request::Kind::Input, "input"},
    {"close", Request::Kind::Close, ""},
}};

const KindOfMessage* kindOf(std::string_view name) {
  for (const KindOfMessage& kind : KINDS) {
    if (kind.name == name) return &kind;
  }
  return nullptr;
}

ReadRequest readRequest(std::string_view json) {
  const std::optional<JsonValue> value = readJson(json);
  if (!value || value->type != Type::Object) return refusal("le message n'est pas un objet JSON");
  const JsonValue* kind = member(*value, "kind");
  if (!kind || kind->type != Type::String) return refusal("le champ « kind » manque");
  const KindOfMessage* known = kindOf(kind->string);
  if (!known) return refusal("ce genre de message est inconnu");
  const std::string_view other = known->field;
  // The count rules out unknown extra members. A repeated "kind" in an open would pass it, but the
  // search for "input" below then fails.
  if (value->members.size() != (other.empty() ? 1 : 2)) {
    return refusal("le message doit tenir « kind »" +
                   (other.empty() ? std::string() : " et « " + std::string(other) + " »") +
                   ", rien d'autre");
  }
  Request request{known->kind, {}, 0};
  const JsonValue* field = other.empty() ? nullptr : member(*value, other);
  if (!other.empty() && !field) return refusal("le champ « " + std::string(other) + " » manque");
  if (other == "input") {
    if (field->type != Type::String) return refusal("« input » doit être un texte");
    request.input = field->string;
  } else if (other == "frames") {
    // Fractions such as 1.5 fail the trunc comparison, and so does NaN. The bounds make the cast
    // below well defined and keep the window within the ring's capacity, beyond which copyLatest
    // throws.
    if (field->type != Type::Number || std::trunc(field->number) != field->number ||
        field->number < 1 || field->number > static_cast<double>(MAX_CAPTURE_WINDOW)) {
      return refusal("« frames » doit être un entier de 1 à " + std::to_string(MAX_CAPTURE_WINDOW));
    }
    request.frames = static_cast<std::size_t>(field->number);
  }
  return {request, {}};
}

// An answer: a JSON object whose members are all texts, which the page reads as they are.
using TextMembers = std::vector<std::pair<std::string_view, std::string_view>>;

std::string textObject(const TextMembers& members) {
  std::string json = "{";
  for (const auto& [name, text] : members) {
    if (json.size() > 1) json += ',';
    json += jsonString(name) + ':' + jsonString(text);
  }
  return json + '}';
}

std::string outcome(std::string_view name) { return textObject({{"outcome", name}}); }

std::string failed(CaptureFailure failure) {
  return textObject({{"outcome", "failed"}, {"reason", reasonName(failure)}});
}

const std::string CLOSED = outcome("closed");

}  // namespace

std::string_view reasonName(CaptureFailure failure) {
  switch (failure) {
    case CaptureFailure::NoSoundServer:
      return "noSoundServer";
    case CaptureFailure::SoundServerLost:
      return "soundServerLost";
    case CaptureFailure::NoDevice:
      return "noDevice";
    case CaptureFailure::Unavailable:
      return "unavailable";
  }
  // Only a value outside the enumeration gets here.
  return "unavailable";
}

CaptureAction CaptureSession::onMessage(std::string_view pageUri, std::string_view json,
                                        AnswerPage answer) {
  // The sender is checked before its message is parsed, and a refusal leaves the state and the
  // waiting replies untouched.
  if (pageUri != appUri(MAIN_PAGE_PATH)) {
    answer(textObject(
        {{"outcome", "refused"}, {"message", "seule la page principale de Toquelin enregistre"}}));
    return {};
  }
  const ReadRequest read = readRequest(json);
  if (!read.request) {
    answer(textObject({{"outcome", "refused"}, {"message", read.refusal}}));
    return {};
  }
  const Request& request = *read.request;
  switch (request.kind) {
    case Request::Kind::Open:
      return open(request.input, std::move(answer));
    case Request::Kind::Read:
      if (state_ == State::Listening) {
        answer(samples(request.frames));
      } else if (state_ == State::Ended) {
        // Ended lasts until an open, a close or the loss of the page, so repeated reads keep
        // getting the reason.
        answer(textObject({{"outcome", "ended"}, {"reason", reasonName(endedBecause_)}}));
      } else {
        answer(CLOSED);
      }
      return {};
    case Request::Kind::Input:
      if (state_ != State::Listening) {
        answer(CLOSED);
        return {};
      }
      // One move waits at a time: an earlier one still pending is answered 'closed' before its
      // reply is replaced.
      settleMove(CLOSED);
      pendingMove_ = std::move(answer);
      return {CaptureAction::Kind::Move, request.input};
    case Request::Kind::Close: {
      // Taken before state_ changes, because it decides whether there is a stream to close. From
      // Closed or Ended the page still gets its 'closed', but the action is None.
      const bool recording = state_ == State::Opening || state_ == State::Listening;
      settleOpen(CLOSED);
      settleMove(CLOSED);
      state_ = State::Closed;
      answer(CLOSED);
      return recording ? CaptureAction{CaptureAction::Kind::Close, {}} : CaptureAction{};
    }
  }
  return {};
}

// A new open replaces whatever records: the glue closes the old stream first.
CaptureAction CaptureSession::open(std::string input, AnswerPage answer) {
  // Replies still waiting from the previous capture are settled first, so that replacing
  // pendingOpen_ loses none. Clearing the ring keeps the frames recorded so far out of the new
  // capture's windows.
  settleOpen(CLOSED);
  settleMove(CLOSED);
  ring_.clear();
  state_ = State::Opening;
  pendingOpen_ = std::move(answer);
  return {CaptureAction::Kind::Open, std::move(input)};
}

void CaptureSession::onOpened(unsigned sampleRate, std::string_view input) {
  // An open that succeeds after a close or the loss of the page finds another state and is
  // ignored; its reply was already settled or dropped.
  if (state_ != State::Opening) return;
  // The state and rate are set before the answer goes out, since a read that follows it must find
  // the session Listening.
  state_ = State::Listening;
  sampleRate_ = sampleRate;
  settleOpen(textObject({{"outcome", "listening"},
                         {"sampleRate", std::to_string(sampleRate)},
                         {"channels", std::to_string(CAPTURE_CHANNELS)},
                         {"input", input}}));
}

void CaptureSession::onOpenFailed(CaptureFailure failure) {
  // As in onOpened, a late report must not disturb a session that has moved on.
  if (state_ != State::Opening) return;
  state_ = State::Closed;
  settleOpen(failed(failure));
}

void CaptureSession::onMoveDone(bool moved) {
  // A failed move leaves state_ alone, so the session stays Listening. If a close has already
  // settled the move, this does nothing.
  settleMove(moved ? outcome("moved") : failed(CaptureFailure::NoDevice));
}

void CaptureSession::onEnded(CaptureFailure why) {
  // A stream lost before it opened counts as a failed open: the waiting reply carries the reason,
  // and the session becomes Closed, not Ended. Once Listening, no open reply is left to carry it,
  // so endedBecause_ keeps it for the next read.
  if (state_ == State::Opening) {
    onOpenFailed(why);
    return;
  }
  if (state_ != State::Listening) return;
  settleMove(CLOSED);
  state_ = State::Ended;
  endedBecause_ = why;
}

CaptureAction CaptureSession::onPageGone() {
  // Read before the state is reset, as for a close message, so the caller is told to close only a
  // stream it was asked to open.
  const bool recording = state_ == State::Opening || state_ == State::Listening;
  // The page that asked cannot take an answer any more; each reply is dropped unanswered.
  pendingOpen_ = nullptr;
  pendingMove_ = nullptr;
  state_ = State::Closed;
  return recording ? CaptureAction{CaptureAction::Kind::Close, {}} : CaptureAction{};
}

std::string CaptureSession::samples(std::size_t frames) const {
  // Channels follow one another instead of being interleaved: for 3 frames, the first channel
  // fills places 0 to 2 and the second 3 to 5. Those 24 bytes become 32 Base64 characters, with
  // each float in the machine's own byte order.
  std::vector<float> planar(frames * CAPTURE_CHANNELS);
  for (std::size_t channel = 0; channel < CAPTURE_CHANNELS; ++channel) {
    ring_.copyLatest(channel, std::span(planar).subspan(channel * frames, frames));
  }
  const Owned<char> encoded(g_base64_encode(reinterpret_cast<const guchar*>(planar.data()),
                                            planar.size() * sizeof(float)));
  // The members are views, so `encoded` and the temporary number texts must live until textObject
  // has copied them into the JSON.
  return textObject({{"outcome", "samples"},
                     {"sampleRate", std::to_string(sampleRate_)},
                     {"channels", std::to_string(CAPTURE_CHANNELS)},
                     {"samples", encoded.get()}});
}

void CaptureSession::settleOpen(std::string_view answer) {
  // With no reply waiting this does nothing, so a path may settle without checking first.
  if (!pendingOpen_) return;
  // Taken out first: the answer may reach the session again.
  const AnswerPage pending = std::exchange(pendingOpen_, nullptr);
  pending(answer);
}

void CaptureSession::settleMove(std::string_view answer) {
  if (!pendingMove_) return;
  const AnswerPage pending = std::exchange(pendingMove_, nullptr);
  pending(answer);
}

}  // namespace toquelin
