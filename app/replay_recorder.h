#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/play_session.h"
#include "app/replay_file.h"
#include "app/run_tracker.h"
#include "platform/input/input.h"

namespace brontor {

// The data folder's replays: the last run of the player's, and the best (by score).
std::string LastRunPath();
std::string BestRunPath();

// Records a launch as it is played, and keeps its runs: when a run reaches its end (the finish
// or the final panel) the launch so far is written as the last run; when the run's scene gives
// way to the next (or the launch ends) it is written again with the rest of the run (the gift
// box, the tap to go on), and as the best run too when it scores more than the one kept. Costs a
// frame a few comparisons and a byte or two.
class SessionRecorder final : public PlaySession, private InputRecorder {
 public:
  // Reads the data folder as the launch finds it: call before anything else touches it.
  SessionRecorder(Engine& engine, Input& input, WallClock& clock, const Options& options);
  ~SessionRecorder() override;

  WallClock& Clock() override { return clock_; }
  float BeforeFrame(float realSeconds) override;
  void AfterFrame() override;
  void Pressed(Object& button) override;
  void Requested(const std::string& command, const std::string& line) override;
  void Close() override;
  bool HasLastRun() const override { return kWatchInWindow && (hadLastRun_ || tracker_.AnyEnded()); }
  void WatchLastRun() override { watchAsked_ = true; }
  bool TakeWatchRequest() override;

  // The launch from its start to its last frame.
  Recording Whole() const;
  uint64_t Frames() const { return frames_.Frames(); }

 private:
  // Where the recording stood after a frame.
  struct Cut {
    FrameStreamWriter::Cut frames;
    size_t clockBytes = 0;
    size_t checks = 0;
    ReplaySummary summary;
  };
  class ReadingClock final : public WallClock {
   public:
    ReadingClock(SessionRecorder& owner, WallClock& inner) : owner_(owner), inner_(inner) {}
    DateTime Now() const override;

   private:
    SessionRecorder& owner_;
    WallClock& inner_;
  };

  void Took(const InputFrame& frame) override { taken_ = frame; }
  void NoteFocus();
  void Mark(uint8_t kind, std::string text);
  Cut CutNow() const;
  Recording Upto(const Cut& cut, uint64_t featuredFrom) const;
  void Keep(const Cut& cut, uint64_t featuredFrom, bool asBest);

  Engine& engine_;
  Input& input_;
  ReadingClock clock_;
  Recording head_;  // the build, the launch's settings and the files it started from
  bool hadLastRun_ = false;
  std::string recordTo_;
  FrameStreamWriter frames_;
  std::vector<uint8_t> clockReadings_;
  ClockReading lastReading_;
  std::vector<uint8_t> checks_;
  float frameTime_ = 0;
  std::vector<FrameMark> marks_;
  InputFrame taken_;
  bool focusLost_ = false;
  RunTracker tracker_;
  Cut before_;
  bool tooLong_ = false;
  bool closed_ = false;
  bool watchAsked_ = false;
  // The best run kept: its score, read from its file at the first run's end, and the frame its
  // scene began at when it is one of this launch's.
  std::optional<float> bestScore_;
  bool bestRead_ = false;
  std::optional<uint64_t> bestFrom_;
};

}  // namespace brontor
