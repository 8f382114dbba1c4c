// The shell's own microphone capture, as the page drives it with its messages
// (window.webkit.messageHandlers.microphoneCapture): open it on an input, read the newest
// window of what it recorded at each detection tick, move it to another input, close it.
// The page's detector analyses what it reads; the shell only records.
//
// Every message is answered once, with a JSON object { outcome, … } of text members:
//   { kind: 'open', input }   'listening' (sampleRate, channels, input) once the stream
//                             records; 'failed' (reason); 'closed' when a close or another
//                             open came first
//   { kind: 'read', frames }  'samples' (sampleRate, channels, samples: the newest `frames`
//                             frames of each channel one after the other, as 32-bit floats
//                             in Base64); 'ended' (reason) once the stream ended on its own;
//                             'closed' when nothing records
//   { kind: 'input', input }  'moved' once a listening capture records from `input`;
//                             'failed' (reason); 'closed' when nothing records (the next
//                             open takes the input)
//   { kind: 'close' }         'closed'
// An input is a source's name; an empty one is the server's default. A message that is not
// one of these, or that comes from another page than the main one, is answered 'refused'
// (message).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "capture_ring.h"
#include "page_answer.h"

namespace toquelin {

inline constexpr std::string_view CAPTURE_HANDLER_NAME = "microphoneCapture";
// What the page reads; a mono microphone comes on both, an interface's inputs one on each.
inline constexpr std::size_t CAPTURE_CHANNELS = 2;

// Why a capture could not open, or ended: no server answers, or the one that did went away;
// no input to record from (none but the monitors of outputs, or the one asked for is not
// there); anything else.
enum class CaptureFailure { NoSoundServer, SoundServerLost, NoDevice, Unavailable };

std::string_view reasonName(CaptureFailure failure);

// What the shell is to do with the server after a message or an event.
struct CaptureAction {
  enum class Kind { None, Open, Move, Close };
  Kind kind = Kind::None;
  std::string input;  // Open, Move: the source, empty for the default

  bool operator==(const CaptureAction&) const = default;
};

class CaptureSession {
 public:
  CaptureSession() : ring_(CAPTURE_CHANNELS, MAX_CAPTURE_WINDOW) {}

  // A message posted by the page at `pageUri`, as JSON text.
  CaptureAction onMessage(std::string_view pageUri, std::string_view json, AnswerPage answer);

  // The stream the last Open asked for records from `input` at `sampleRate`.
  void onOpened(unsigned sampleRate, std::string_view input);
  void onOpenFailed(CaptureFailure failure);
  // Frames interleaved, CAPTURE_CHANNELS to a frame; or frames the server lost.
  void onSamples(std::span<const float> interleaved) { ring_.append(interleaved); }
  void onSamplesLost(std::size_t frames) { ring_.appendSilence(frames); }
  void onMoveDone(bool moved);
  // The stream ended without being asked to: its input went away, or the server.
  void onEnded(CaptureFailure why);
  // The page is gone (reloaded, or its process ended): nobody is left to record for.
  CaptureAction onPageGone();

  bool listening() const { return state_ == State::Listening; }

 private:
  enum class State { Closed, Opening, Listening, Ended };

  CaptureAction open(std::string input, AnswerPage answer);
  std::string samples(std::size_t frames) const;
  void settleOpen(std::string_view answer);
  void settleMove(std::string_view answer);

  State state_ = State::Closed;
  CaptureFailure endedBecause_ = CaptureFailure::Unavailable;
  unsigned sampleRate_ = 0;
  CaptureRing ring_;
  AnswerPage pendingOpen_;
  AnswerPage pendingMove_;
};

}  // namespace toquelin
