#pragma once

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/autopilot.h"
#include "app/game_host.h"
#include "game/car/move_car.h"
#include "game/run/game_controller.h"
#include "game/state/global_variables.h"
#include "platform/core/log.h"

namespace brontor::test {

// The whole game, headless, held at one level and one road set for a long drive, played by the
// autopilot as a player plays it: it smashes what it meets and scores, picks fuel cans, keeps
// clear of trucks and tanks, and when the car explodes anyway it watches the continue's ad (or
// plays again) and drives on at the play time scale. Only the level's target is kept out of
// reach, so the run goes on for as long as the caller steps it.
class HeadlessDrive {
 public:
  HeadlessDrive(int level, int roadSet, std::string tag) : level_(level), roadSet_(roadSet) {
    dir_ = std::filesystem::temp_directory_path() / ("brontor_drive_" + tag + "_" + std::to_string(::getpid()));
  }
  ~HeadlessDrive() {
    pilot_.reset();
    host_.reset();
    std::filesystem::remove_all(dir_);
    GlobalVariables::ResetToInitialValues();
  }

  // Tries seeds until the level's road-set draw gives the wanted set, then starts the run.
  bool Start(std::string& error) {
    for (uint32_t seed = 1; seed <= 64; ++seed) {
      pilot_.reset();
      host_.reset();
      std::filesystem::remove_all(dir_);
      GlobalVariables::ResetToInitialValues();
      GlobalVariables::firstRun = false;
      Options options;
      options.headless = true;
      options.seed = seed;
      options.level = level_;
      options.dataDir = dir_.string();
      host_ = std::make_unique<GameHost>(options);
      if (!host_->Start(error)) return false;
      if (GlobalVariables::roadSetSelected != roadSet_) continue;
      pilot_ = std::make_unique<Autopilot>(*host_, Autopilot::Continues::Take);
      for (int frame = 0; frame < kFramesToStart && !InPlay(); ++frame) Frame();
      if (!InPlay()) {
        error = "the autopilot did not start the run";
        return false;
      }
      return true;
    }
    error = "no seed gives road set " + std::to_string(roadSet_);
    return false;
  }

  // One frame: the player acts, then the game steps. The wall seconds of the game's own part
  // of the frame, the player's left out.
  double Frame() {
    pilot_->BeforeFrame();
    HoldTheTarget();
    const auto start = std::chrono::steady_clock::now();
    host_->Frame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    peak_ = std::max(peak_, GetEngine().LiveObjectCount());
    Count();
    return seconds;
  }
  // The car is being driven at the play time scale (not exploding, frozen or counting down).
  bool InPlay() {
    GameController* gc = Controller();
    return gc && Driving(*gc) && gc->mc && gc->mc->Enabled() && GetEngine().time.timeScale == kPlayTimeScale;
  }

  Engine& GetEngine() { return host_->GetEngine(); }
  GameHost& Host() { return *host_; }
  double GameTime() { return GetEngine().time.time; }
  size_t Peak() const { return peak_; }
  // Times the car exploded and the player went on, with a continue or a new run.
  int Restarts() const { return restarts_; }
  int LaneChanges() const { return laneChanges_; }
  int Smashes() const { return smashes_; }
  int FuelCans() const { return fuelCans_; }
  float PlayerZ() {
    MoveCar* mc = Car();
    return mc ? mc->GetTransform().Position().z : 0;
  }

 private:
  GameController* Controller() {
    GameController* gc = controller_.Get();
    if (!gc || !gc->GetObject().ActiveInHierarchy()) controller_ = Ref<GameController>(gc = GetEngine().FindObjectOfType<GameController>());
    return gc;
  }
  MoveCar* Car() {
    GameController* gc = Controller();
    return gc ? gc->mc.Get() : nullptr;
  }
  static bool Driving(GameController& gc) { return gc.Phase() == RunPhase::Driving || gc.Phase() == RunPhase::Target; }
  void HoldTheTarget() {
    if (GameController* gc = Controller(); gc && Driving(*gc)) gc->levelTarget = std::max(gc->levelTarget, kOutOfReach);
  }
  void Count() {
    GameController* gc = Controller();
    const bool exploding = gc && gc->Phase() == RunPhase::Exploding;
    restarts_ += exploding && !wasExploding_;
    wasExploding_ = exploding;
    MoveCar* mc = Car();
    if (!mc) return;
    smashes_ += Grown(mc->noOfCarSmashed, lastSmashed_);
    fuelCans_ += Grown(mc->noOfHealthPickup, lastFuelCans_);
    if (mc != lastCar_.Get()) lastCar_ = Ref<MoveCar>(mc);
    else laneChanges_ += mc->laneNumber != lastLane_;
    lastLane_ = mc->laneNumber;
  }
  // How much a run counter grew since last seen; a new run starts it from 0 again.
  static int Grown(int now, int& last) {
    if (now < last) last = 0;
    int grown = now - last;
    last = now;
    return grown;
  }

  static constexpr float kPlayTimeScale = 2;
  static constexpr float kOutOfReach = 1e9f;
  static constexpr int kFramesToStart = 300;
  int level_;
  int roadSet_;
  std::filesystem::path dir_;
  std::unique_ptr<GameHost> host_;
  std::unique_ptr<Autopilot> pilot_;
  Ref<GameController> controller_;
  Ref<MoveCar> lastCar_;
  int lastLane_ = 0;
  bool wasExploding_ = false;
  int smashes_ = 0;
  int lastSmashed_ = 0;
  int fuelCans_ = 0;
  int lastFuelCans_ = 0;
  size_t peak_ = 0;
  int restarts_ = 0;
  int laneChanges_ = 0;
};

}  // namespace brontor::test
