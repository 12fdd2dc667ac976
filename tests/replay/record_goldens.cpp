// Plays the golden runs with the autopilot and writes their recordings:
//   tests/replay/record_goldens.sh   (builds this, then runs it on tests/replay)
// Each run starts from a data folder made for it, so a recording holds everything it needs.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>

#include "app/autopilot.h"
#include "app/game_host.h"
#include "app/process_state.h"
#include "app/replay_recorder.h"
#include "game/run/game_controller.h"
#include "game/state/global_variables.h"
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_io.h"
#include "tests/replay/golden_runs.h"

namespace brontor {
namespace {

namespace fs = std::filesystem;
using G = GlobalVariables;

constexpr long kMostFrames = 30000;
// 2026-03-01, noon.
constexpr uint64_t kGoldenDate = 639079632000000000ull;

// A player past the guided first run, at the level given, with the consent dialog answered.
void PrepareFolder(const fs::path& folder, int level, float fuel) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "preferences.json") << "{\"DialogShown\": 1}\n";
  DataFolder::Set(folder.string());
  ProcessState::ResetToLaunch();
  G::firstRun = false;
  G::level = level;
  G::gameVersion = kLatestSaveVersion;
  G::carProperties[0][0] = fuel;
  G::Save();
  G::Save2();
  G::Save3();
  ProcessState::ResetToLaunch();
}

GameController* Controller(GameHost& host) { return host.GetEngine().FindObjectOfType<GameController>(); }

bool Shown(GameHost& host, const char* name) {
  Object* o = host.GetEngine().FindAny(name);
  return o && o->ActiveInHierarchy();
}

// The run is over and its screen is up, waiting for the tap that goes on.
bool LevelCompleteScreen(GameHost& host) {
  GameController* gc = Controller(host);
  return gc && gc->Phase() == RunPhase::Finished && gc->ContinueText && gc->ContinueText->ActiveInHierarchy();
}

struct Scenario {
  int level;
  float fuel;
  uint32_t seed;
  // Called before each frame; true once the recording has what it should.
  std::function<bool(GameHost& host, std::unique_ptr<Autopilot>& pilot)> done;
};

Scenario ScenarioFor(const std::string& name) {
  if (name == "smash")
    return {3, 100, 11, [](GameHost& host, std::unique_ptr<Autopilot>&) { return LevelCompleteScreen(host); }};
  if (name == "continue") {
    // The autopilot starts the run and lets go of the wheel, so the car drives on in its lane
    // until the road ends it; it comes back to take the first continue and to decline the next
    // one. A level this far on has a target the car cannot reach in between.
    auto step = std::make_shared<int>(0);
    return {150, 100, 5, [step](GameHost& host, std::unique_ptr<Autopilot>& pilot) {
              GameController* gc = Controller(host);
              if (!gc) return false;
              const RunPhase phase = gc->Phase();
              auto letGo = [&pilot] {
                pilot->Stop();
                pilot.reset();
              };
              switch (*step) {
                case 0:
                  if (phase == RunPhase::Driving) letGo(), ++*step;
                  break;
                case 1:
                  if (phase == RunPhase::Offer) pilot = std::make_unique<Autopilot>(host, Autopilot::Continues::Take), ++*step;
                  break;
                case 2:
                  if (phase == RunPhase::Resuming) letGo(), ++*step;
                  break;
                case 3:
                  if (phase == RunPhase::Offer)
                    pilot = std::make_unique<Autopilot>(host, Autopilot::Continues::Decline), ++*step;
                  break;
                default: return phase == RunPhase::Over && Shown(host, "FinalPanel");
              }
              return false;
            }};
  }
  return {5, 100, 3, [](GameHost& host, std::unique_ptr<Autopilot>&) {
            return G::isCarUnlocked[1] && LevelCompleteScreen(host) && !Shown(host, "CollectButton");
          }};
}

bool Record(const test::GoldenRun& run, const fs::path& out) {
  const Scenario scenario = ScenarioFor(run.name);
  const fs::path folder = fs::temp_directory_path() / ("brontor-golden-" + std::string(run.name));
  PrepareFolder(folder, scenario.level, scenario.fuel);
  Options options;
  options.headless = true;
  options.seed = scenario.seed;
  options.dataDir = folder.string();
  // The same dates every time, so that recording them again changes them only where play did.
  options.clockStart = DateTime::FromTicks(kGoldenDate, DateTime::Kind::Local).data;
  bool done = false;
  long frames = 0;
  {
    GameHost host(options);
    std::string error;
    if (!host.Start(error)) {
      std::cerr << "record_goldens: " << error << '\n';
      return false;
    }
    auto pilot = std::make_unique<Autopilot>(host, Autopilot::Continues::Take);
    host.beforeFrame = [&pilot] {
      if (pilot) pilot->BeforeFrame();
    };
    for (; frames < kMostFrames && !(done = scenario.done(host, pilot)); ++frames) host.Frame();
    host.beforeFrame = nullptr;
    if (done) {
      const auto& recorder = dynamic_cast<const SessionRecorder&>(host.Session());
      std::string why;
      if (!WriteFileAtomically(out.string(), EncodeRecording(recorder.Whole()), why)) {
        std::cerr << "record_goldens: " << out.string() << ": " << why << '\n';
        done = false;
      }
    }
  }
  fs::remove_all(folder);
  if (!done) std::cerr << "record_goldens: the " << run.name << " run did not get there in " << kMostFrames << " frames\n";
  else std::cout << out.string() << ": " << run.about << ", " << frames << " frames, " << fs::file_size(out) << " bytes\n";
  return done;
}

}  // namespace
}  // namespace brontor

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: record_goldens FOLDER\n";
    return 2;
  }
  brontor::Log::SetQuiet(true);
  bool ok = true;
  for (const brontor::test::GoldenRun& run : brontor::test::kGoldenRuns)
    ok = brontor::Record(run, brontor::test::GoldenPath(argv[1], run)) && ok;
  return ok ? 0 : 1;
}
