#include "app/run_tracker.h"

#include <cstring>

#include "game/car/move_car.h"
#include "game/run/game_controller.h"
#include "game/state/global_variables.h"

namespace brontor {

namespace {

constexpr const char* kPlayTags[] = {"MainCar", "Obstacle", "Car",     "Truck",      "Tank",      "HealthPickup",
                                     "NitroBoost", "Coin",   "Diamond", "DiamondBig", "FinishLine"};

// FNV-1a over the bytes of each value in turn.
class Hash {
 public:
  template <class T>
  Hash& Add(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) h_ = (h_ ^ b) * 16777619u;
    return *this;
  }
  uint8_t Byte() const { return static_cast<uint8_t>(h_ ^ (h_ >> 8) ^ (h_ >> 16) ^ (h_ >> 24)); }

 private:
  uint32_t h_ = 2166136261u;
};

}  // namespace

void RunTracker::NoteLoad(uint64_t from) {
  pending_.reloaded = true;
  pending_.earlierStarted = started_;
  pending_.earlierEnded = ended_;
  pending_.earlierFrom = from_;
  from_ = from;
  started_ = ended_ = false;
  controller_ = Ref<GameController>(engine_.FindObjectOfType<GameController>());
  car_ = controller_ ? controller_->mc : Ref<MoveCar>();
}

void RunTracker::BeforeFrame() {
  if (engine_.SceneLoadCount() == loads_) return;
  loads_ = engine_.SceneLoadCount();
  NoteLoad(engine_.time.frameCount);
}

void RunTracker::Follow() {
  if (!controller_) return;
  const RunPhase phase = controller_->Phase();
  if (phase != RunPhase::Start) started_ = true;
  if (!ended_ && (phase == RunPhase::Finished || phase == RunPhase::Over)) {
    ended_ = anyEnded_ = true;
    pending_.ended = true;
  }
}

RunTracker::News RunTracker::AfterFrame() {
  if (engine_.SceneLoadCount() != loads_) {
    loads_ = engine_.SceneLoadCount();
    NoteLoad(engine_.time.frameCount);
  } else if (!car_ && controller_) {
    car_ = controller_->mc;
  }
  Follow();
  using G = GlobalVariables;
  summary_.score = controller_ ? controller_->currentScore : 0;
  summary_.coins = G::coins;
  summary_.diamonds = G::diamonds;
  summary_.fuel = car_ ? car_->health : 0;
  summary_.level = G::level;
  summary_.frames = engine_.time.frameCount;
  const Vec3 at = car_ ? car_->GetObject().transform.Position() : Vec3{};
  const Time& t = engine_.time;
  // What the road places, counted by the tags the rules act on: decoration and effects may come
  // and go with the look without a recording going another way.
  uint64_t placed = 0;
  for (const char* tag : kPlayTags) placed = placed * 131 + static_cast<uint64_t>(engine_.CountWithTag(tag));
  check_ = Hash()
               .Add(t.frameCount)
               .Add(t.time)
               .Add(t.timeScale)
               .Add(summary_.score)
               .Add(summary_.coins)
               .Add(summary_.diamonds)
               .Add(summary_.fuel)
               .Add(summary_.level)
               .Add(at.x)
               .Add(at.y)
               .Add(at.z)
               .Add(placed)
               .Add(loads_)
               .Byte();
  News news = pending_;
  pending_ = {};
  return news;
}

}  // namespace brontor
