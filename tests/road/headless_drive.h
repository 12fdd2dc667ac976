#pragma once

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_host.h"
#include "game/car/move_car.h"
#include "game/run/game_controller.h"
#include "game/state/global_variables.h"
#include "platform/core/log.h"

namespace brontor::test {

// The whole game, headless, held at one level and one road set for a long drive: a bot steers
// clear of trucks and tanks and smashes whatever else is in its lane, the fuel drains and is
// topped up when it runs low (as a fuel can would), and the score is kept below the target, so
// the run goes on for as long as the caller steps it. A run that ends anyway is started again.
class HeadlessDrive {
 public:
  HeadlessDrive(int level, int roadSet, std::string tag) : level_(level), roadSet_(roadSet) {
    dir_ = std::filesystem::temp_directory_path() / ("brontor_drive_" + tag + "_" + std::to_string(::getpid()));
  }
  ~HeadlessDrive() {
    host_.reset();
    std::filesystem::remove_all(dir_);
    GlobalVariables::ResetToInitialValues();
  }

  // Tries seeds until the level's road-set draw gives the wanted set, then starts the run.
  bool Start(std::string& error) {
    for (uint32_t seed = 1; seed <= 64; ++seed) {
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
      StartRun();
      if (!Driving()) {
        error = "the run did not start on the tap";
        return false;
      }
      return true;
    }
    error = "no seed gives road set " + std::to_string(roadSet_);
    return false;
  }

  void Frame() {
    KeepGoing();
    Steer();
    host_->Frame();
    peak_ = std::max(peak_, GetEngine().LiveObjectCount());
    if (!Driving()) {
      if (++stalledFrames_ > 30) Restart();
    } else {
      stalledFrames_ = 0;
    }
  }

  Engine& GetEngine() { return host_->GetEngine(); }
  GameHost& Host() { return *host_; }
  double GameTime() { return GetEngine().time.time; }
  size_t Peak() const { return peak_; }
  int Restarts() const { return restarts_; }
  int LaneChanges() const { return laneChanges_; }
  int Smashes() const { return smashes_; }
  int Refuels() const { return refuels_; }
  int FuelCans() const { return fuelCans_; }
  float PlayerZ() {
    Object* p = Player();
    return p ? p->transform.Position().z : 0;
  }

 private:
  // The bot keeps what it looked up until it is gone (a restart), so that its own queries cost
  // the game it measures little.
  Object* Tagged(Ref<Object>& kept, const char* tag) {
    Object* o = kept.Get();
    if (!o || !o->ActiveInHierarchy() || !o->CompareTag(tag)) kept = Ref<Object>(o = GetEngine().FindWithTag(tag));
    return o;
  }
  Object* Player() { return Tagged(player_, "Player"); }
  MoveCar* Car() { return Kept(car_, Player()); }
  // The component of that type on the object, kept like the objects themselves.
  template <class T>
  T* Kept(Ref<T>& kept, Object* on) {
    T* c = kept.Get();
    if (!on) return nullptr;
    if (!c || &c->GetObject() != on) kept = Ref<T>(c = on->GetComponent<T>());
    return c;
  }
  bool Driving() {
    MoveCar* mc = Car();
    return mc && mc->Enabled() && GetEngine().time.timeScale > 0;
  }
  void Tap(Vec2 p) {
    host_->GetInput().Press(0, p);
    host_->Frame();
    host_->GetInput().Release(0, p);
    host_->Frame();
  }
  // A tap on the open road below the start screen's texts.
  void StartRun() {
    for (int i = 0; i < 3 && !Driving(); ++i) Tap({540, 1300});
  }
  void Restart() {
    ++restarts_;
    stalledFrames_ = 0;
    GetEngine().LoadSceneNow();
    StartRun();
  }
  void KeepGoing() {
    if (MoveCar* mc = Car()) {
      if (mc->health < kLowFuel) {
        mc->health = mc->maxHealth;
        ++refuels_;
      }
      smashes_ += Grown(mc->noOfCarSmashed, lastSmashed_);
      fuelCans_ += Grown(mc->noOfHealthPickup, lastFuelCans_);
    }
    if (auto* gc = Kept(controller_, Tagged(gameController_, "GameController"))) gc->currentScore = gc->initialScore;
  }
  // How much a run counter grew since last seen; a new run starts it from 0 again.
  static int Grown(int now, int& last) {
    if (now < last) last = 0;
    int grown = now - last;
    last = now;
    return grown;
  }
  // Keeps to a lane with no truck or tank in the next stretch of road.
  void Steer() {
    MoveCar* mc = Car();
    if (!mc) return;
    Vec3 at = mc->GetTransform().Position();
    ahead_.clear();
    for (const char* tag : {"Truck", "Tank"}) {
      GetEngine().FindGameObjectsWithTag(tag, tagged_);
      for (Object* o : tagged_) {
        Vec3 p = o->transform.Position();
        if (p.z > at.z - 8 && p.z < at.z + kLookAhead) ahead_.push_back(p.x);
      }
    }
    auto blocked = [&](int lane) {
      float x = mc->firstLaneXPos + mc->laneDistance * lane;
      return std::any_of(ahead_.begin(), ahead_.end(), [x](float px) { return std::fabs(px - x) < 6; });
    };
    if (!blocked(mc->laneNumber)) return;
    for (int d = 1; d < mc->lanesCount; ++d)
      for (int lane : {mc->laneNumber - d, mc->laneNumber + d})
        if (lane >= 0 && lane < mc->lanesCount && !blocked(lane)) {
          mc->laneNumber = lane;
          ++laneChanges_;
          return;
        }
  }

  static constexpr float kLookAhead = 90;
  // Below this the bot tops the tank up, as if it had driven through a fuel can.
  static constexpr float kLowFuel = 20;
  int level_;
  int roadSet_;
  std::filesystem::path dir_;
  std::unique_ptr<GameHost> host_;
  std::vector<float> ahead_;  // x of the trucks and tanks in the next stretch of road
  std::vector<Object*> tagged_;
  Ref<Object> player_;
  Ref<Object> gameController_;
  Ref<MoveCar> car_;
  Ref<GameController> controller_;
  int smashes_ = 0;
  int lastSmashed_ = 0;
  int fuelCans_ = 0;
  int lastFuelCans_ = 0;
  int refuels_ = 0;
  size_t peak_ = 0;
  int stalledFrames_ = 0;
  int restarts_ = 0;
  int laneChanges_ = 0;
};

}  // namespace brontor::test
