#include "platform/input/input_recording.h"

#include <cmath>
#include <cstring>

namespace brontor {
namespace {

enum Op : uint8_t {
  kQuiet = 0x01,
  kMark = 0x02,
  kTouch = 0x03,
  kAcceleration = 0x04,
  kScreen = 0x05,
  kTilt = 0x06,
  // The ops from here on end a frame.
  kTimeRaw = 0x07,
  kTimeGrid = 0x08,
  kSameTime = 0x09,
  // 0x80 to 0xff: a frame time within 64 grid steps of the last, in the op itself.
  kSmallTimeStep = 0x80,
};

constexpr size_t kMaxText = 1 << 16;
constexpr uint64_t kMaxFinger = 1 << 20;
constexpr uint64_t kMaxScreen = 1 << 16;
constexpr uint64_t kMaxQuiet = uint64_t{1} << 40;

// Values a grid of 1/scale holds exactly are written as the change in grid steps from the last
// value (a window's frame times in tenths of a millisecond, touches in eighths of a pixel), others
// by their bits. The step from the last value is worked out from the last value itself, so the
// reader, which has it too, gets the same.
struct Grid {
  double scale;
  // Far off the grid (a huge value, or not a number) the steps count from 0, on both sides.
  int64_t Steps(float value) const {
    const double scaled = static_cast<double>(value) * scale;
    return std::fabs(scaled) < 1e15 ? std::llround(scaled) : 0;
  }
  float Value(int64_t steps) const { return static_cast<float>(static_cast<double>(steps) / scale); }
  bool Holds(float value, int64_t& steps) const {
    if (!std::isfinite(value) || std::fabs(value) > 1e9f) return false;
    steps = Steps(value);
    return Value(steps) == value;
  }
};
constexpr Grid kTimeGridSteps{10000};
constexpr Grid kPixelGrid{8};
constexpr Grid kTiltGrid{4096};

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(Vec3 a, Vec3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }

// One value on a grid, with the flag that says which way it was written.
void PutOnGrid(ByteWriter& out, const Grid& grid, float last, float value, bool raw) {
  if (raw) out.Float(value);
  else out.Signed(grid.Steps(value) - grid.Steps(last));
}

// Damaged bytes may ask for any change at all; it wraps rather than overflows.
int64_t Plus(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b)); }

float GetOnGrid(ByteReader& in, const Grid& grid, float last, bool raw) {
  if (raw) return in.Float();
  return grid.Value(Plus(grid.Steps(last), in.Signed()));
}

bool RawOnGrid(const Grid& grid, float value) {
  int64_t steps = 0;
  return !grid.Holds(value, steps);
}

}  // namespace

void FrameStreamWriter::FlushQuiet() {
  if (quiet_ == 0) return;
  out_.Byte(kQuiet);
  out_.Varint(quiet_);
  quiet_ = 0;
}

void FrameStreamWriter::WriteFrameTime(float frameTime) {
  if (started_ && SameBits(frameTime, last_.frameTime)) {
    out_.Byte(kSameTime);
    return;
  }
  int64_t steps = 0;
  if (!kTimeGridSteps.Holds(frameTime, steps) || steps <= 0) {
    out_.Byte(kTimeRaw);
    out_.Float(frameTime);
    return;
  }
  const int64_t change = steps - kTimeGridSteps.Steps(last_.frameTime);
  if (change >= -64 && change < 64) {
    out_.Byte(static_cast<uint8_t>(kSmallTimeStep + (change + 64)));
    return;
  }
  out_.Byte(kTimeGrid);
  out_.Signed(change);
}

void FrameStreamWriter::Add(const FrameRecord& frame) {
  ++frames_;
  const InputFrame& in = frame.input;
  const InputFrame& was = last_.input;
  const bool sameReadings = SameBits(in.acceleration, was.acceleration) && in.screenWidth == was.screenWidth &&
                            in.screenHeight == was.screenHeight && in.tiltAvailable == was.tiltAvailable;
  if (started_ && frame.marks.empty() && in.events.empty() && sameReadings && SameBits(frame.frameTime, last_.frameTime)) {
    ++quiet_;
    return;
  }
  FlushQuiet();
  for (const FrameMark& mark : frame.marks) {
    out_.Byte(kMark);
    out_.Byte(mark.kind);
    out_.String(mark.text.size() <= kMaxText ? mark.text : mark.text.substr(0, kMaxText));
  }
  Vec2 at = lastTouch_;
  for (const TouchEvent& e : in.events) {
    const bool rawX = RawOnGrid(kPixelGrid, e.position.x), rawY = RawOnGrid(kPixelGrid, e.position.y);
    out_.Byte(kTouch);
    out_.Byte(static_cast<uint8_t>(static_cast<uint8_t>(e.kind) | (rawX ? 4 : 0) | (rawY ? 8 : 0)));
    out_.Varint(static_cast<uint64_t>(std::max(e.finger, 0)));
    PutOnGrid(out_, kPixelGrid, at.x, e.position.x, rawX);
    PutOnGrid(out_, kPixelGrid, at.y, e.position.y, rawY);
    at = e.position;
  }
  lastTouch_ = at;
  if (!SameBits(in.acceleration, was.acceleration)) {
    const float now[3] = {in.acceleration.x, in.acceleration.y, in.acceleration.z};
    const float before[3] = {was.acceleration.x, was.acceleration.y, was.acceleration.z};
    uint8_t flags = 0;
    for (int i = 0; i < 3; ++i) {
      if (!SameBits(now[i], before[i])) flags |= static_cast<uint8_t>(1 << i);
      if (RawOnGrid(kTiltGrid, now[i])) flags |= static_cast<uint8_t>(8 << i);
    }
    out_.Byte(kAcceleration);
    out_.Byte(flags);
    for (int i = 0; i < 3; ++i)
      if (flags & (1 << i)) PutOnGrid(out_, kTiltGrid, before[i], now[i], flags & (8 << i));
  }
  if (in.screenWidth != was.screenWidth || in.screenHeight != was.screenHeight) {
    out_.Byte(kScreen);
    out_.Varint(static_cast<uint64_t>(std::max(in.screenWidth, 0)));
    out_.Varint(static_cast<uint64_t>(std::max(in.screenHeight, 0)));
  }
  if (in.tiltAvailable != was.tiltAvailable) {
    out_.Byte(kTilt);
    out_.Byte(in.tiltAvailable ? 1 : 0);
  }
  WriteFrameTime(frame.frameTime);
  started_ = true;
  last_.frameTime = frame.frameTime;
  last_.input.acceleration = in.acceleration;
  last_.input.screenWidth = in.screenWidth;
  last_.input.screenHeight = in.screenHeight;
  last_.input.tiltAvailable = in.tiltAvailable;
}

std::vector<uint8_t> FrameStreamWriter::Bytes(const Cut& cut) const {
  std::vector<uint8_t> bytes(out_.Data().begin(), out_.Data().begin() + static_cast<std::ptrdiff_t>(cut.bytes));
  if (cut.quiet > 0) {
    ByteWriter tail;
    tail.Byte(kQuiet);
    tail.Varint(cut.quiet);
    bytes.insert(bytes.end(), tail.Data().begin(), tail.Data().end());
  }
  return bytes;
}

bool FrameStreamReader::Next(FrameRecord& frame) {
  if (failed_) return false;
  if (quiet_ > 0) {
    --quiet_;
    frame = last_;
    return true;
  }
  if (in_.AtEnd()) return false;
  FrameRecord f;
  f.frameTime = last_.frameTime;
  f.input = last_.input;
  bool any = false;
  for (;;) {
    const uint8_t op = in_.Byte();
    if (!in_.Ok()) return Fail();
    if (op >= kSmallTimeStep) {
      const int64_t steps = kTimeGridSteps.Steps(last_.frameTime) + (op - kSmallTimeStep) - 64;
      if (steps <= 0) return Fail();
      f.frameTime = kTimeGridSteps.Value(steps);
      break;
    }
    if (op == kSameTime) break;
    if (op == kTimeRaw) {
      f.frameTime = in_.Float();
      if (!in_.Ok() || !std::isfinite(f.frameTime) || f.frameTime <= 0) return Fail();
      break;
    }
    if (op == kTimeGrid) {
      const int64_t steps = Plus(kTimeGridSteps.Steps(last_.frameTime), in_.Signed());
      if (!in_.Ok() || steps <= 0 || steps > (int64_t{1} << 31)) return Fail();
      f.frameTime = kTimeGridSteps.Value(steps);
      break;
    }
    if (op == kQuiet) {
      const uint64_t n = in_.Varint();
      // A run of quiet frames stands alone, after a frame that was written out.
      if (!in_.Ok() || any || n == 0 || n > kMaxQuiet || !started_) return Fail();
      quiet_ = n - 1;
      frame = last_;
      return true;
    }
    any = true;
    switch (op) {
      case kMark: {
        FrameMark mark;
        mark.kind = in_.Byte();
        mark.text = in_.String(kMaxText);
        f.marks.push_back(std::move(mark));
        break;
      }
      case kTouch: {
        const uint8_t flags = in_.Byte();
        if ((flags & 3) > 2 || (flags & ~15)) return Fail();
        TouchEvent e;
        e.kind = static_cast<TouchEventKind>(flags & 3);
        const uint64_t finger = in_.Varint();
        if (finger > kMaxFinger) return Fail();
        e.finger = static_cast<int>(finger);
        e.position.x = GetOnGrid(in_, kPixelGrid, lastTouch_.x, flags & 4);
        e.position.y = GetOnGrid(in_, kPixelGrid, lastTouch_.y, flags & 8);
        lastTouch_ = e.position;
        f.input.events.push_back(e);
        break;
      }
      case kAcceleration: {
        const uint8_t flags = in_.Byte();
        if ((flags & 7) == 0 || (flags & ~63)) return Fail();
        float v[3] = {f.input.acceleration.x, f.input.acceleration.y, f.input.acceleration.z};
        for (int i = 0; i < 3; ++i)
          if (flags & (1 << i)) v[i] = GetOnGrid(in_, kTiltGrid, v[i], flags & (8 << i));
        f.input.acceleration = {v[0], v[1], v[2]};
        break;
      }
      case kScreen: {
        const uint64_t w = in_.Varint(), h = in_.Varint();
        if (w < 1 || h < 1 || w > kMaxScreen || h > kMaxScreen) return Fail();
        f.input.screenWidth = static_cast<int>(w);
        f.input.screenHeight = static_cast<int>(h);
        break;
      }
      case kTilt: {
        const uint8_t b = in_.Byte();
        if (b > 1) return Fail();
        f.input.tiltAvailable = b == 1;
        break;
      }
      default:
        return Fail();
    }
    if (!in_.Ok()) return Fail();
  }
  if (!in_.Ok()) return Fail();
  started_ = true;
  last_.frameTime = f.frameTime;
  last_.input = f.input;
  last_.input.events.clear();
  frame = std::move(f);
  return true;
}

float FrameTimeOnGrid(float seconds) { return kTimeGridSteps.Value(kTimeGridSteps.Steps(seconds)); }

bool CountFrames(std::span<const uint8_t> bytes, uint64_t& frames) {
  FrameStreamReader reader(bytes);
  FrameRecord frame;
  frames = 0;
  while (reader.Next(frame)) ++frames;
  return !reader.Failed();
}

}  // namespace brontor
