#include "app/replay_recorder.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_io.h"
#include "platform/storage/save_access.h"

namespace brontor {
namespace {

// Past this a launch is no longer recorded: its file would take longer to write than is fair on
// a frame (some hours of play).
constexpr size_t kMaxFrameBytes = size_t{16} << 20;

// The channel's requests that change play without going through the input or a button. A new
// request that changes play belongs here, or its recordings will not play back.
constexpr const char* kRecordedRequests[] = {"set", "spawn", "save", "load", "reload", "ads", "notify"};

const char* const kStartFiles[] = {"playerInfo.dat", "playerInfo2.dat", "playerInfo3.dat", "preferences.json",
                                   "settings.json"};

std::string ReplaysFolder() { return DataFolder::Path() + "/replays"; }

bool WriteReplay(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::string error;
  if (WriteFileAtomically(path, bytes, error)) return true;
  Log::Error("replay: " + std::filesystem::path(path).filename().string() + " not stored (" + error +
             "); the previous file is kept");
  return false;
}

}  // namespace

std::string LastRunPath() { return ReplaysFolder() + "/last.replay"; }
std::string BestRunPath() { return ReplaysFolder() + "/best.replay"; }

DateTime SessionRecorder::ReadingClock::Now() const {
  const DateTime now = inner_.Now();
  SessionRecorder& r = owner_;
  const ClockReading reading{r.engine_.time.frameCount, now.data};
  if (!r.tooLong_) AppendClockReading(r.clockReadings_, r.lastReading_, reading);
  r.lastReading_ = reading;
  return now;
}

SessionRecorder::SessionRecorder(Engine& engine, Input& input, WallClock& clock, const Options& options)
    : engine_(engine), input_(input), clock_(*this, clock), recordTo_(options.record), tracker_(engine) {
  head_.build = BuildIdentity();
  head_.seed = options.seed;
  head_.ads = options.ads;
  if (options.level) head_.level = *options.level;
  head_.screenWidth = options.screenWidth;
  head_.screenHeight = options.screenHeight;
  head_.frameTime = options.frameTime;
  hadLastRun_ = head_.hadLastRun = FileExists(LastRunPath());
  for (const char* name : kStartFiles) {
    StartFile file;
    file.name = name;
    std::string error;
    file.present = ReadWholeFile(DataFolder::Path() + "/" + name, file.bytes, error) == ReadResult::Ok;
    if (!file.present) file.bytes.clear();
    head_.files.push_back(std::move(file));
  }
  input_.SetRecorder(this);
}

SessionRecorder::~SessionRecorder() {
  Close();
  input_.SetRecorder(nullptr);
}

void SessionRecorder::NoteFocus() {
  if (engine_.ApplicationPaused() == focusLost_) return;
  focusLost_ = !focusLost_;
  marks_.push_back({kFocus, focusLost_ ? "1" : "0"});
}

void SessionRecorder::Mark(uint8_t kind, std::string text) {
  NoteFocus();
  marks_.push_back({kind, std::move(text)});
}

float SessionRecorder::BeforeFrame(float realSeconds) {
  tracker_.BeforeFrame();
  NoteFocus();
  frameTime_ = realSeconds;
  taken_.events.clear();
  return realSeconds;
}

void SessionRecorder::Pressed(Object& button) {
  // Presses made inside a frame are the game's own and happen again in a replay by themselves.
  if (!engine_.InFrame()) Mark(kPress, PlaceOf(button));
}

void SessionRecorder::Requested(const std::string& command, const std::string& line) {
  if (engine_.InFrame()) return;
  if (std::find(std::begin(kRecordedRequests), std::end(kRecordedRequests), command) != std::end(kRecordedRequests))
    Mark(kRequest, line);
}

SessionRecorder::Cut SessionRecorder::CutNow() const {
  return {frames_.Now(), clockReadings_.size(), checks_.size(), tracker_.Summary()};
}

void SessionRecorder::AfterFrame() {
  if (closed_ || tooLong_) return;
  frames_.Add({frameTime_, std::move(marks_), taken_});
  marks_.clear();
  const RunTracker::News news = tracker_.AfterFrame();
  checks_.push_back(tracker_.Check());
  const Cut now = CutNow();
  // A run's scene gave way to the next: the run is kept up to the frame before.
  if (news.reloaded && news.earlierStarted) Keep(before_, news.earlierFrom, true);
  // At the end only the last run, to stay cheap: the best follows when its scene gives way.
  if (news.ended) Keep(now, tracker_.SceneFrom(), false);
  before_ = now;
  if (now.frames.bytes > kMaxFrameBytes) {
    tooLong_ = true;
    Log::Warning("replay: this launch has gone on too long to record; its later runs are not kept");
  }
}

Recording SessionRecorder::Upto(const Cut& cut, uint64_t featuredFrom) const {
  Recording r = head_;
  r.featuredFrom = std::min(featuredFrom, cut.frames.frames);
  r.end = cut.summary;
  r.end.frames = cut.frames.frames;
  r.frames = frames_.Bytes(cut.frames);
  r.clock.assign(clockReadings_.begin(), clockReadings_.begin() + static_cast<std::ptrdiff_t>(cut.clockBytes));
  r.checks.assign(checks_.begin(), checks_.begin() + static_cast<std::ptrdiff_t>(cut.checks));
  return r;
}

Recording SessionRecorder::Whole() const { return Upto(CutNow(), 0); }

void SessionRecorder::Keep(const Cut& cut, uint64_t featuredFrom, bool asBest) {
  if (tooLong_ || SaveAccess::StoresOff() || cut.frames.frames == 0) return;
  const std::vector<uint8_t> bytes = EncodeRecording(Upto(cut, featuredFrom));
  WriteReplay(LastRunPath(), bytes);
  if (!asBest) return;
  if (!bestRead_) {
    bestRead_ = true;
    ReplaySummary best;
    if (ReadRecordingSummary(BestRunPath(), best)) bestScore_ = best.score;
  }
  const bool sameRun = bestFrom_ && *bestFrom_ == featuredFrom;
  if (sameRun || !bestScore_ || cut.summary.score > *bestScore_) {
    if (WriteReplay(BestRunPath(), bytes)) {
      bestScore_ = cut.summary.score;
      bestFrom_ = featuredFrom;
    }
  }
}

void SessionRecorder::Close() {
  if (closed_) return;
  if (tracker_.Started()) Keep(before_, tracker_.SceneFrom(), true);
  closed_ = true;
  if (!recordTo_.empty()) {
    std::string error;
    if (!WriteFileAtomically(recordTo_, EncodeRecording(Whole()), error))
      Log::Error("replay: could not write " + recordTo_ + " (" + error + ")");
  }
}

bool SessionRecorder::TakeWatchRequest() {
  const bool asked = watchAsked_;
  watchAsked_ = false;
  return asked;
}

std::string PlaceOf(const Object& object) {
  std::vector<int> place;
  for (const Object* o = &object; o; o = o->Parent()) {
    int index = 0;
    if (const Object* parent = o->Parent()) {
      const auto& siblings = parent->Children();
      index = static_cast<int>(std::find(siblings.begin(), siblings.end(), o) - siblings.begin());
    } else {
      const std::vector<Object*> roots = object.GetEngine().Roots();
      index = static_cast<int>(std::find(roots.begin(), roots.end(), o) - roots.begin());
    }
    place.push_back(index);
  }
  std::string text;
  for (auto it = place.rbegin(); it != place.rend(); ++it) text += (text.empty() ? "" : "/") + std::to_string(*it);
  return text;
}

Object* AtPlace(Engine& engine, const std::string& place) {
  Object* at = nullptr;
  size_t pos = 0;
  while (pos <= place.size()) {
    const size_t end = std::min(place.find('/', pos), place.size());
    const std::string part = place.substr(pos, end - pos);
    if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string::npos) return nullptr;
    const size_t index = static_cast<size_t>(std::stoul(part));
    if (!at) {
      const std::vector<Object*> roots = engine.Roots();
      if (index >= roots.size()) return nullptr;
      at = roots[index];
    } else {
      if (index >= at->Children().size()) return nullptr;
      at = at->Children()[index];
    }
    pos = end + 1;
  }
  return at;
}

}  // namespace brontor
