#include "app/replay_player.h"

#include "platform/ui/ui_system.h"

namespace brontor {

SessionPlayer::SessionPlayer(Engine& engine, Input& input, const Recording& recording)
    : engine_(engine), input_(input), recording_(recording), clock_(*this), reader_(recording_.frames), tracker_(engine) {
  ReadClockReadings(recording_.clock, readings_);
}

SessionPlayer::~SessionPlayer() { input_.SetPlayback(nullptr); }

void SessionPlayer::Diverge(uint64_t frame, std::string how) {
  if (divergedAt_ && *divergedAt_ <= frame) return;
  divergedAt_ = frame;
  how_ = std::move(how);
}

DateTime SessionPlayer::ReadingClock::Now() const {
  SessionPlayer& p = owner_;
  const uint64_t frame = p.engine_.time.frameCount;
  if (p.nextReading_ >= p.readings_.size()) {
    p.Diverge(frame, "the wall clock was read more often than recorded");
    return p.readings_.empty() ? DateTime{} : DateTime{p.readings_.back().value};
  }
  const ClockReading& r = p.readings_[p.nextReading_++];
  if (r.frame != frame) p.Diverge(std::min(r.frame, frame), "the wall clock was read at another frame");
  return DateTime{r.value};
}

void SessionPlayer::Apply(const FrameMark& mark) {
  const uint64_t frame = engine_.time.frameCount + 1;
  switch (mark.kind) {
    case kFocus:
      engine_.ReportApplicationPause(mark.text == "1");
      break;
    case kPress: {
      Object* button = AtPlace(engine_, mark.text);
      UiSystem* ui = engine_.GetService<UiSystem>();
      std::string error;
      if (!button || !ui) Diverge(frame, "a recorded button press found no button");
      else if (!ui->Click(*button, &error)) Diverge(frame, "a recorded button press could not be made: " + error);
      break;
    }
    case kRequest:
      if (!request_ || !request_(mark.text)) Diverge(frame, "a recorded request failed: " + mark.text);
      break;
    default:
      break;
  }
}

float SessionPlayer::BeforeFrame(float realSeconds) {
  // From the first frame on, and not before: the game's start-up sets the screen's size as the
  // recording's did.
  input_.SetPlayback(this);
  tracker_.BeforeFrame();
  if (Done() || !reader_.Next(frame_)) {
    // Stepped past its end: the game goes on with nothing new, as a quiet frame.
    frame_.marks.clear();
    frame_.input.events.clear();
    return frame_.frameTime > 0 ? frame_.frameTime : realSeconds;
  }
  for (const FrameMark& mark : frame_.marks) Apply(mark);
  return frame_.frameTime;
}

void SessionPlayer::AfterFrame() {
  tracker_.AfterFrame();
  if (Done()) return;
  if (recording_.checks[played_] != tracker_.Check()) Diverge(engine_.time.frameCount, "");
  ++played_;
}

}  // namespace brontor
