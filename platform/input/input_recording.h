#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/storage/byte_stream.h"

namespace brontor {

enum class TouchEventKind : uint8_t { Press, Move, Release };

// One finger's event as it was fed to the input, in window pixels.
struct TouchEvent {
  TouchEventKind kind = TouchEventKind::Press;
  int finger = 0;
  Vec2 position;
  bool operator==(const TouchEvent&) const = default;
};

// What the start of one frame took in: the touch events fed since the frame before, in the
// order they came, and the readings that hold until they change.
struct InputFrame {
  std::vector<TouchEvent> events;
  Vec3 acceleration{0, 0, -1};
  int screenWidth = 1080;
  int screenHeight = 1920;
  bool tiltAvailable = true;
};

// Told what every frame's start took in (a recording).
class InputRecorder {
 public:
  virtual ~InputRecorder() = default;
  virtual void Took(const InputFrame& frame) = 0;
};

// Gives every frame's start what it takes in, in place of whatever the devices feed (a replay).
class InputPlayback {
 public:
  virtual ~InputPlayback() = default;
  virtual void Give(InputFrame& frame) = 0;
};

// Something handed to the game before a frame, outside the input: a button pressed by a tool,
// the application's focus, a request of the automation channel. The kind is the caller's.
struct FrameMark {
  uint8_t kind = 0;
  std::string text;
  bool operator==(const FrameMark&) const = default;
};

// Everything that reaches one frame from outside: its real seconds, the marks before it, and
// what its input took in.
struct FrameRecord {
  float frameTime = 0;
  std::vector<FrameMark> marks;
  InputFrame input;
};

// Frames written as their changes from the frame before: a run of frames with nothing new costs
// a few bytes however long it is, and a frame whose only news is its time (a window's frames)
// usually one byte.
class FrameStreamWriter {
 public:
  // Where the stream stood after a frame: enough to write it as it was then.
  struct Cut {
    size_t bytes = 0;
    uint64_t quiet = 0;
    uint64_t frames = 0;
  };

  void Add(const FrameRecord& frame);
  Cut Now() const { return {out_.Size(), quiet_, frames_}; }
  uint64_t Frames() const { return frames_; }
  // The stream up to a cut taken earlier (or up to now).
  std::vector<uint8_t> Bytes(const Cut& cut) const;
  std::vector<uint8_t> Bytes() const { return Bytes(Now()); }

 private:
  void FlushQuiet();
  void WriteFrameTime(float frameTime);

  ByteWriter out_;
  FrameRecord last_;
  Vec2 lastTouch_;
  bool started_ = false;
  uint64_t quiet_ = 0;
  uint64_t frames_ = 0;
};

// Reads back what a FrameStreamWriter wrote, one frame at a time. The bytes must outlive it.
class FrameStreamReader {
 public:
  explicit FrameStreamReader(std::span<const uint8_t> bytes) : in_(bytes) {}
  // The next frame; false at the end of the stream, or when the bytes make no sense (Failed()).
  bool Next(FrameRecord& frame);
  bool Failed() const { return failed_; }

 private:
  bool Fail() {
    failed_ = true;
    return false;
  }

  ByteReader in_;
  FrameRecord last_;
  Vec2 lastTouch_;
  uint64_t quiet_ = 0;
  bool started_ = false;
  bool failed_ = false;
};

// A measured frame time rounded to a tenth of a millisecond: the step a frame stream keeps
// frame times in at a byte a frame. Windows hand the game their frame times this way.
float FrameTimeOnGrid(float seconds);

// Reads a whole stream, checking that every byte of it is a frame; the number of frames, or
// false when the stream is damaged.
bool CountFrames(std::span<const uint8_t> bytes, uint64_t& frames);

}  // namespace brontor
