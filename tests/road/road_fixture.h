#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/road/ai_car_move.h"
#include "game/road/ai_truck_move.h"
#include "game/road/spawn_objects.h"
#include "game/state/global_variables.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace brontor::test {

// An engine with plain stand-in templates named after their list and index ("C12", "O3",
// "D5"), so a test can tell from a copy's name which entry of which list was drawn.
class RoadFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    Random::Seed(1234);
    GlobalVariables::level = 1;
    GlobalVariables::roadSetSelected = 1;
  }
  void TearDown() override {
    GlobalVariables::level = 1;
    GlobalVariables::roadSetSelected = 1;
  }

  Object* MakeCar(const std::string& name, float speed) {
    Object* t = engine.CreateTemplate(name);
    t->tag = "MainCar";
    engine.CreateTemplate("Model", t);
    t->AddComponent<AICarMove>()->moveSpeed = speed;
    return t;
  }
  Object* MakeTruck(const std::string& name, float speed, const std::string& tag = "Truck") {
    Object* t = engine.CreateTemplate(name);
    t->tag = tag;
    engine.CreateTemplate("Model", t);
    engine.CreateTemplate("Trailer", t);
    t->AddComponent<AITruckMove>()->moveSpeed = speed;
    return t;
  }
  Object* MakeObstacle(const std::string& name) {
    Object* t = engine.CreateTemplate(name);
    t->tag = "Obstacle";
    return t;
  }
  Object* MakePickup(const std::string& name, Vec3 authored = {}) {
    Object* t = engine.CreateTemplate(name);
    t->transform.SetLocalPosition(authored);
    return t;
  }

  // A segment whose points are the given positions, with full template lists.
  SpawnObjects* MakeSegment(const std::vector<Vec3>& points) {
    Object* segment = engine.CreateObject("Segment");
    auto* s = segment->AddComponent<SpawnObjects>();
    for (size_t i = 0; i < points.size(); ++i) {
      Object* p = engine.CreateObject("SpawnPoint" + std::to_string(i), segment);
      p->transform.SetLocalPosition(points[i]);
      s->SpawnPoints.push_back(p);
    }
    for (int i = 0; i < 27; ++i) s->Cars.push_back(MakeCar("C" + std::to_string(i), 20));
    for (int i = 0; i < 9; ++i) s->Obstacles.push_back(MakeObstacle("O" + std::to_string(i)));
    for (int i = 0; i < 8; ++i) s->BusTruckDestructable.push_back(MakeTruck("D" + std::to_string(i), 15, "MainCar"));
    s->HealthPickup = MakePickup("Health");
    s->NitroPickup = MakePickup("Nitro");
    s->Coin = MakePickup("CoinT");
    s->DiamondPickup = MakePickup("DiamondT");
    return s;
  }

  // Eight points: two rows of four lanes, 45 apart.
  static std::vector<Vec3> EightPoints(float z = 0) {
    std::vector<Vec3> p;
    for (float row : {0.0f, 45.0f})
      for (float x : {-13.0f, -4.0f, 5.0f, 14.0f}) p.push_back({x, 0.7f, z + row});
    return p;
  }

  // Copies placed so far whose name starts with the prefix.
  std::vector<Object*> Placed(const std::string& prefix) const {
    std::vector<Object*> out;
    for (Object* o : engine.AllObjects())
      if (!o->Parent() && o->name.rfind(prefix, 0) == 0 && o->name.ends_with("(Clone)")) out.push_back(o);
    return out;
  }
  static int IndexOf(const Object& copy) { return std::stoi(copy.name.substr(1)); }

  void RunGameSeconds(float seconds) {
    const float step = 0.25f;
    for (float t = 0; t < seconds; t += step) engine.RunFrame(step);
  }

  Engine engine;
};

}  // namespace brontor::test
