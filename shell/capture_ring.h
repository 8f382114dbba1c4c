// The newest sound the shell's microphone capture has recorded, kept frame by frame so that
// each detection tick of the page can take the latest window of it, channel by channel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace toquelin {

// The longest window the page's detector takes: 4096 samples at 48 kHz scaled to 384 kHz,
// which the page caps at 32768, the longest its analyser took.
inline constexpr std::size_t MAX_CAPTURE_WINDOW = 32768;

class CaptureRing {
 public:
  CaptureRing(std::size_t channels, std::size_t capacityFrames);

  std::size_t channels() const { return channels_; }
  std::size_t capacity() const { return capacity_; }
  // Every frame recorded since the last clear, silence for holes included.
  std::uint64_t framesRecorded() const { return recorded_; }

  // Frames interleaved as the server delivers them; a trailing part frame is dropped.
  void append(std::span<const float> interleaved);
  // Frames the server lost (an overrun): they are heard as silence.
  void appendSilence(std::size_t frames);
  // Forgets everything: a new stream starts from silence.
  void clear();

  // The newest `out.size()` frames of `channel`, oldest first. Frames never recorded, before
  // the first one, are silence, as a fresh analyser gives before its capture starts.
  // `out.size()` must not exceed the capacity.
  void copyLatest(std::size_t channel, std::span<float> out) const;

 private:
  void write(const float* source, std::size_t frames);

  std::size_t channels_;
  std::size_t capacity_;
  std::vector<float> frames_;  // capacity_ frames, interleaved
  std::uint64_t recorded_ = 0;
};

}  // namespace toquelin
