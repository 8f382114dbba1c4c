#include "capture_ring.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <vector>

namespace toquelin {
namespace {

// Frames 1, 2, 3 … on the left channel and their negatives on the right.
std::vector<float> stereoFrames(float first, std::size_t count) {
  std::vector<float> frames;
  for (std::size_t i = 0; i < count; ++i) {
    frames.push_back(first + static_cast<float>(i));
    frames.push_back(-(first + static_cast<float>(i)));
  }
  return frames;
}

std::vector<float> latest(const CaptureRing& ring, std::size_t channel, std::size_t frames) {
  std::vector<float> out(frames, 99.0f);
  ring.copyLatest(channel, out);
  return out;
}

TEST(CaptureRing, GivesTheNewestFramesOfEachChannelOldestFirstAcrossTheWrap) {
  CaptureRing ring(2, 5);
  ring.append(stereoFrames(1, 3));
  ring.append(stereoFrames(4, 4));  // frames 6 and 7 wrap round over 1 and 2
  EXPECT_EQ(ring.framesRecorded(), 7u);
  EXPECT_EQ(latest(ring, 0, 5), (std::vector<float>{3, 4, 5, 6, 7}));
  EXPECT_EQ(latest(ring, 1, 3), (std::vector<float>{-5, -6, -7}));
  // A write longer than the ring keeps its newest frames.
  ring.append(stereoFrames(10, 12));
  EXPECT_EQ(latest(ring, 0, 5), (std::vector<float>{17, 18, 19, 20, 21}));
  EXPECT_EQ(ring.framesRecorded(), 19u);
}

TEST(CaptureRing, AWindowLongerThanWhatWasRecordedStartsWithSilence) {
  CaptureRing ring(2, 6);
  EXPECT_EQ(latest(ring, 0, 4), (std::vector<float>{0, 0, 0, 0}));
  ring.append(stereoFrames(1, 2));
  EXPECT_EQ(latest(ring, 1, 5), (std::vector<float>{0, 0, 0, -1, -2}));
  // A new stream starts from silence, whatever the last one left.
  ring.clear();
  ring.append(stereoFrames(7, 1));
  EXPECT_EQ(latest(ring, 0, 3), (std::vector<float>{0, 0, 7}));
}

TEST(CaptureRing, LostFramesAreSilenceInTheirPlaceAndAPartFrameIsDropped) {
  CaptureRing ring(2, 6);
  ring.append(stereoFrames(1, 2));
  ring.appendSilence(2);
  std::vector<float> partFrame = stereoFrames(3, 1);
  partFrame.push_back(42);  // a left sample without its right one
  ring.append(partFrame);
  EXPECT_EQ(latest(ring, 0, 5), (std::vector<float>{1, 2, 0, 0, 3}));
  EXPECT_EQ(ring.framesRecorded(), 5u);
  ring.appendSilence(20);
  EXPECT_EQ(latest(ring, 0, 6), std::vector<float>(6, 0.0f));
}

TEST(CaptureRing, RefusesAWindowBeyondItsCapacityOrAChannelItHasNot) {
  CaptureRing ring(2, 4);
  std::vector<float> tooLong(5);
  EXPECT_THROW(ring.copyLatest(0, tooLong), std::out_of_range);
  std::vector<float> window(2);
  EXPECT_THROW(ring.copyLatest(2, window), std::out_of_range);
  EXPECT_THROW(CaptureRing(0, 4), std::invalid_argument);
}

}  // namespace
}  // namespace toquelin
