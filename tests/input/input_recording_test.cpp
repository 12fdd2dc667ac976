#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/input/input.h"
#include "platform/input/input_recording.h"

namespace brontor {
namespace {

bool Same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void ExpectSame(const FrameRecord& got, const FrameRecord& want, size_t frame) {
  EXPECT_TRUE(Same(got.frameTime, want.frameTime)) << "frame " << frame << ": " << got.frameTime << " vs " << want.frameTime;
  EXPECT_EQ(got.marks, want.marks) << "frame " << frame;
  EXPECT_EQ(got.input.events, want.input.events) << "frame " << frame;
  EXPECT_TRUE(Same(got.input.acceleration.x, want.input.acceleration.x) && Same(got.input.acceleration.y, want.input.acceleration.y) &&
              Same(got.input.acceleration.z, want.input.acceleration.z))
      << "frame " << frame;
  EXPECT_EQ(got.input.screenWidth, want.input.screenWidth) << "frame " << frame;
  EXPECT_EQ(got.input.screenHeight, want.input.screenHeight) << "frame " << frame;
  EXPECT_EQ(got.input.tiltAvailable, want.input.tiltAvailable) << "frame " << frame;
}

// Frames of every kind the stream writes differently: fixed and measured frame times (on the
// grid, near and far, and off it), quiet runs, touches on and off the pixel grid, marks, and
// readings that change.
std::vector<FrameRecord> EveryKindOfFrame() {
  std::vector<FrameRecord> frames;
  FrameRecord f;
  f.frameTime = 1.0f / 30.0f;
  for (int i = 0; i < 5; ++i) frames.push_back(f);
  f.marks = {{1, "1"}, {2, "3/0/5"}, {3, "{\"cmd\":\"set\",\"field\":\"coins\",\"value\":5}"}};
  f.input.events = {{TouchEventKind::Press, 0, {540, 1300}}, {TouchEventKind::Move, 0, {540.125f, 1300}},
                    {TouchEventKind::Release, 0, {812.3456f, 1299.9f}}, {TouchEventKind::Press, 90, {-3, 100000}}};
  frames.push_back(f);
  f.marks.clear();
  f.input.events.clear();
  f.input.acceleration = {0.35f, 0, -1};
  frames.push_back(f);
  f.input.acceleration = {0.25f, -0.5f, -0.866f};
  f.input.screenWidth = 540;
  f.input.screenHeight = 960;
  f.input.tiltAvailable = false;
  frames.push_back(f);
  for (float t : {0.0333f, 0.0341f, 0.0312f, 0.1f, 0.0001f, 0.0333f, 0.0333f, 0.0166667f})
    f.frameTime = t, frames.push_back(f);
  for (int i = 0; i < 300; ++i) frames.push_back(f);
  return frames;
}

TEST(FrameStream, EveryFrameReadsBackAsWritten) {
  const std::vector<FrameRecord> frames = EveryKindOfFrame();
  FrameStreamWriter writer;
  for (const FrameRecord& f : frames) writer.Add(f);
  const std::vector<uint8_t> bytes = writer.Bytes();
  FrameStreamReader reader(bytes);
  FrameRecord got;
  for (size_t i = 0; i < frames.size(); ++i) {
    ASSERT_TRUE(reader.Next(got)) << "frame " << i;
    ExpectSame(got, frames[i], i);
  }
  EXPECT_FALSE(reader.Next(got));
  EXPECT_FALSE(reader.Failed());
  // Three hundred quiet frames cost a few bytes; a measured frame time one.
  EXPECT_LT(bytes.size(), 200u);
}

TEST(FrameStream, ACutTakenAfterAFrameWritesTheStreamAsItWasThen) {
  const std::vector<FrameRecord> frames = EveryKindOfFrame();
  FrameStreamWriter writer;
  std::vector<FrameStreamWriter::Cut> cuts;
  for (const FrameRecord& f : frames) {
    writer.Add(f);
    cuts.push_back(writer.Now());
  }
  for (size_t k = 0; k < cuts.size(); k += 7) {
    const std::vector<uint8_t> bytes = writer.Bytes(cuts[k]);
    uint64_t count = 0;
    ASSERT_TRUE(CountFrames(bytes, count));
    EXPECT_EQ(count, k + 1);
    FrameStreamReader reader(bytes);
    FrameRecord got;
    for (size_t i = 0; i <= k; ++i) ASSERT_TRUE(reader.Next(got));
    ExpectSame(got, frames[k], k);
  }
}

// The stream itself carries no checksum (its file does), but no bytes at all may make it read
// out of bounds or run away: every cut-short and every changed byte reads as frames or fails.
TEST(FrameStream, AnyBytesReadAsFramesOrFailNeverPastTheEnd) {
  FrameStreamWriter writer;
  for (const FrameRecord& f : EveryKindOfFrame()) writer.Add(f);
  const std::vector<uint8_t> bytes = writer.Bytes();
  uint64_t count = 0;
  for (size_t n = 0; n < bytes.size(); ++n) CountFrames(std::span(bytes).first(n), count);
  for (size_t i = 0; i < bytes.size(); ++i)
    for (uint8_t flip : {0x01, 0x40, 0xff}) {
      std::vector<uint8_t> damaged = bytes;
      damaged[i] ^= flip;
      CountFrames(damaged, count);
    }
}

TEST(FrameStream, WindowFrameTimesAreKeptOnTheirGrid) {
  for (float t : {0.0001f, 0.0333333f, 0.016f, 0.1f}) {
    const float onGrid = FrameTimeOnGrid(t);
    EXPECT_NEAR(onGrid, t, 0.00005f);
    EXPECT_EQ(FrameTimeOnGrid(onGrid), onGrid);
  }
}

class RecordingInput : public InputRecorder {
 public:
  void Took(const InputFrame& frame) override { frames.push_back(frame); }
  std::vector<InputFrame> frames;
};

class PlayingInput : public InputPlayback {
 public:
  explicit PlayingInput(std::vector<InputFrame> frames) : frames_(std::move(frames)) {}
  void Give(InputFrame& frame) override { frame = next_ < frames_.size() ? frames_[next_++] : InputFrame{}; }

 private:
  std::vector<InputFrame> frames_;
  size_t next_ = 0;
};

struct Seen {
  std::vector<Touch> touches;
  bool held, down, up;
  Vec3 acceleration;
};

// A press, a move and a release between two frames, a second finger, a tilt: the recording
// takes each event once, at the frame after it was fed (the held-back release not again), and a
// replay of it gives every frame the same touches while ignoring what is fed live.
TEST(InputRecording, AReplayedInputSeesEveryFrameAsTheRecordedOneDid) {
  Engine engine;
  Input live;
  RecordingInput recorder;
  live.SetRecorder(&recorder);
  std::vector<Seen> seen;
  auto frame = [&](Input& input) {
    input.BeginFrame(engine);
    seen.push_back({input.Touches(), input.PointerHeld(), input.PointerDown(), input.PointerUp(), input.Acceleration()});
  };
  live.Press(0, {100, 200});
  live.Move(0, {130, 200});
  live.Release(0, {160, 200});
  frame(live);
  frame(live);
  live.Press(3, {10, 10});
  live.SetAcceleration({0.35f, 0, -1});
  live.SetScreenSize(540, 960);
  frame(live);
  live.Release(3, {12, 10});
  frame(live);
  frame(live);
  ASSERT_EQ(recorder.frames.size(), 5u);
  EXPECT_EQ(recorder.frames[0].events.size(), 3u);
  EXPECT_TRUE(recorder.frames[1].events.empty()) << "the held-back release was taken in already";
  EXPECT_EQ(recorder.frames[2].screenWidth, 540);

  const std::vector<Seen> recorded = std::move(seen);
  seen.clear();
  Input replayed;
  PlayingInput playback(recorder.frames);
  replayed.SetPlayback(&playback);
  for (size_t i = 0; i < recorded.size(); ++i) {
    replayed.Press(7, {999, 999});
    replayed.SetAcceleration({-1, 0, 0});
    frame(replayed);
    const Seen& a = recorded[i];
    const Seen& b = seen.back();
    ASSERT_EQ(a.touches.size(), b.touches.size()) << "frame " << i;
    for (size_t t = 0; t < a.touches.size(); ++t) {
      EXPECT_EQ(a.touches[t].fingerId, b.touches[t].fingerId) << "frame " << i;
      EXPECT_EQ(a.touches[t].phase, b.touches[t].phase) << "frame " << i;
      EXPECT_EQ(a.touches[t].position, b.touches[t].position) << "frame " << i;
    }
    EXPECT_EQ(a.held, b.held) << "frame " << i;
    EXPECT_EQ(a.down, b.down) << "frame " << i;
    EXPECT_EQ(a.up, b.up) << "frame " << i;
    EXPECT_EQ(a.acceleration.x, b.acceleration.x) << "frame " << i;
  }
  EXPECT_EQ(replayed.ScreenWidth(), 540);
}

}  // namespace
}  // namespace brontor
