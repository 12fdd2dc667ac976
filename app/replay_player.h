#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/play_session.h"
#include "app/replay_file.h"
#include "app/run_tracker.h"
#include "platform/input/input.h"

namespace brontor {

// Plays a recording back into a game host: the recorded frame times, input, presses, requests
// and clock readings go where the live ones would, the live ones are ignored, and every frame's
// check byte is compared with the recorded one.
class SessionPlayer final : public PlaySession, private InputPlayback {
 public:
  SessionPlayer(Engine& engine, Input& input, const Recording& recording);
  ~SessionPlayer() override;

  // Carries out a recorded request of the automation channel; false when it failed.
  void SetRequestHandler(std::function<bool(const std::string& line)> handler) { request_ = std::move(handler); }

  WallClock& Clock() override { return clock_; }
  float BeforeFrame(float realSeconds) override;
  void AfterFrame() override;
  bool HasLastRun() const override { return kWatchInWindow && (recording_.hadLastRun || tracker_.AnyEnded()); }
  // A run being watched has no runs of its own to watch.
  void WatchLastRun() override {}

  const Recording& GetRecording() const { return recording_; }
  uint64_t Played() const { return played_; }
  bool Done() const { return played_ >= recording_.end.frames; }
  // The first frame at which play went another way than recorded, and how it showed.
  std::optional<uint64_t> WentAnotherWay() const { return divergedAt_; }
  const std::string& How() const { return how_; }
  const ReplaySummary& Summary() const { return tracker_.Summary(); }

 private:
  class ReadingClock final : public WallClock {
   public:
    explicit ReadingClock(SessionPlayer& owner) : owner_(owner) {}
    DateTime Now() const override;

   private:
    SessionPlayer& owner_;
  };

  void Give(InputFrame& frame) override { frame = frame_.input; }
  void Diverge(uint64_t frame, std::string how);
  void Apply(const FrameMark& mark);

  Engine& engine_;
  Input& input_;
  Recording recording_;
  ReadingClock clock_;
  FrameStreamReader reader_;
  FrameRecord frame_;
  std::vector<ClockReading> readings_;
  size_t nextReading_ = 0;
  RunTracker tracker_;
  uint64_t played_ = 0;
  std::optional<uint64_t> divergedAt_;
  std::string how_;
  std::function<bool(const std::string&)> request_;
};

}  // namespace brontor
