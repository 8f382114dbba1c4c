/*
 * Keeps the newest frames in a circular buffer addressed by one running count: frame n lies in
 * slot n % capacity_, so recorded_ alone gives both the place to write and the window to read.
 * Sound and silence both go in through write; copyLatest counts back from recorded_ and picks one
 * channel out of the interleaved frames.
 */
#include "capture_ring.h"

#include <algorithm>
#include <stdexcept>

namespace toquelin {

CaptureRing::CaptureRing(std::size_t channels, std::size_t capacityFrames)
    : channels_(channels), capacity_(capacityFrames), frames_(channels * capacityFrames, 0.0f) {
  // A capacity of zero would make the later % capacity_ a division by zero.
  if (channels == 0 || capacityFrames == 0) throw std::invalid_argument("empty capture ring");
}

// `source`: `frames` interleaved frames, or none for silence.
void CaptureRing::write(const float* source, std::size_t frames) {
  // Only the newest frames can ever be read.
  if (frames > capacity_) {
    if (source) source += (frames - capacity_) * channels_;
    // Skipped frames still count, which keeps slots in step with recorded_: with a capacity of 8,
    // 10 frames into an empty ring skip 2, fill slots 2 to 7, then 0 and 1.
    recorded_ += frames - capacity_;
    frames = capacity_;
  }
  while (frames > 0) {
    const std::size_t at = recorded_ % capacity_;
    const std::size_t run = std::min(frames, capacity_ - at);
    const auto into = frames_.begin() + static_cast<std::ptrdiff_t>(at * channels_);
    if (source) {
      std::copy_n(source, run * channels_, into);
      source += run * channels_;
    } else {
      std::fill_n(into, run * channels_, 0.0f);
    }
    recorded_ += run;
    frames -= run;
  }
}

void CaptureRing::append(std::span<const float> interleaved) {
  write(interleaved.data(), interleaved.size() / channels_);
}

void CaptureRing::appendSilence(std::size_t frames) { write(nullptr, frames); }

void CaptureRing::clear() {
  std::fill(frames_.begin(), frames_.end(), 0.0f);
  recorded_ = 0;
}

void CaptureRing::copyLatest(std::size_t channel, std::span<float> out) const {
  if (channel >= channels_ || out.size() > capacity_) throw std::out_of_range("capture window");
  const std::uint64_t wanted = out.size();
  // With 3 frames recorded and 5 wanted, out starts with 2 zeros; at i = 2 the unsigned sum
  // recorded_ - wanted + i wraps back to frame 0.
  const std::uint64_t silent = wanted > recorded_ ? wanted - recorded_ : 0;
  std::fill_n(out.begin(), silent, 0.0f);
  for (std::uint64_t i = silent; i < wanted; ++i) {
    const std::uint64_t frame = recorded_ - wanted + i;
    out[i] = frames_[(frame % capacity_) * channels_ + channel];
  }
}

}  // namespace toquelin
