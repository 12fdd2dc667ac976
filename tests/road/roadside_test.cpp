/*
 * Checks what roadside components place along the road and how rotators turn. Carrier builds an
 * object with a CreateProps and a list of templates, a short run of game time lets it place its
 * props, and Rows folds the resulting children into mirrored pairs that are compared with
 * worked-out positions. PickupPointsTest builds on the same fixture but calls OnTriggerEnter by
 * hand, so no physics contact is needed. Log lines are collected by a sink that writes into the
 * fixture itself, which ties the sink's life to the fixture's.
 */
#include <cmath>
#include <map>

#include "game/road/create_health_nitro.h"
#include "game/road/create_props.h"
#include "game/road/rotator.h"
#include "platform/physics/collider.h"
#include "tests/road/road_fixture.h"

namespace brontor::test {
namespace {

class RoadsideTest : public RoadFixture {
 protected:
  void TearDown() override {
    // The sink from CaptureLog holds a pointer to this fixture, so it goes before the base
    // teardown and before lines is destroyed; a later log call would otherwise write into a dead
    // object.
    Log::SetSink(nullptr);
    RoadFixture::TearDown();
  }
  CreateProps* Carrier(int templates) {
    Object* carrier = engine.CreateObject("Roadside");
    carrier->transform.SetPosition({0.5f, 0, 1000});
    auto* c = carrier->AddComponent<CreateProps>();
    for (int i = 0; i < templates; ++i) {
      Object* t = engine.CreateTemplate("P" + std::to_string(i));
      // Four templates get turns of 0, 20, 40 and 60 degrees, so a copy that lost its template's
      // rotation can be told apart.
      t->transform.SetLocalEulerAngles({0, 20.0f * static_cast<float>(i), 0});
      c->Props.push_back(t);
    }
    return c;
  }
  void CaptureLog() {
    Log::SetSink([this](Log::Level, std::string_view l) { lines.emplace_back(l); });
  }
  // The carrier's props by row, keyed by |x|, each row as (z, left name, right name) in z order.
  struct Pair {
    float z;
    std::string left, right;
  };
  // Floats serve as exact keys, so a left and a right prop share a Pair just when |x| and z are
  // equal. A place without a partner keeps an empty name on the other side, which then shows up as
  // left differing from right.
  static std::map<float, std::vector<Pair>> Rows(Object* carrier) {
    std::map<float, std::map<float, Pair>> byRow;
    for (Object* p : carrier->Children()) {
      Vec3 at = p->transform.LocalPosition();
      Pair& pair = byRow[std::fabs(at.x)][at.z];
      pair.z = at.z;
      (at.x < 0 ? pair.left : pair.right) = p->name;
    }
    std::map<float, std::vector<Pair>> out;
    for (auto& [x, row] : byRow)
      for (auto& [z, pair] : row) out[x].push_back(pair);
    return out;
  }
  std::vector<std::string> lines;
};

TEST_F(RoadsideTest, ThreeMirroredRowsEachSideWithTheNearAndFarRowsEndingAtAThousand) {
  CreateProps* c = Carrier(4);
  RunGameSeconds(0.1f);
  Object* carrier = &c->GetObject();
  // Both sides of 13 near, 9 middle and 5 far places: 2 * (13 + 9 + 5) = 54.
  EXPECT_EQ(carrier->ChildCount(), 54);
  auto rows = Rows(carrier);
  ASSERT_EQ(rows.size(), 3u);
  auto zs = [&](float x) {
    std::vector<float> out;
    for (const Pair& p : rows[x]) {
      EXPECT_EQ(p.left, p.right) << "z " << p.z;
      out.push_back(p.z);
    }
    return out;
  };
  std::vector<float> near;
  for (int i = 0; i < 12; ++i) near.push_back(75.0f * static_cast<float>(i));
  near.push_back(1000);
  EXPECT_EQ(zs(25), near) << "the last near pair stands 175 after the one before";
  EXPECT_EQ(zs(50), (std::vector<float>{100, 200, 300, 400, 500, 600, 700, 800, 1000}));
  EXPECT_EQ(zs(100), (std::vector<float>{200, 400, 600, 800, 1000}));
  for (Object* p : carrier->Children()) {
    // Cuts the seven characters of "(Clone)", so P2(Clone) leads back to template P2.
    Object* t = engine.FindTemplate(p->name.substr(0, p->name.size() - 7));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(p->transform.LocalRotation(), t->transform.LocalRotation()) << "keeps the template's own turn";
  }
  // The props go where their carrier goes.
  carrier->transform.SetPosition({0.5f, 0, 3000});
  EXPECT_FLOAT_EQ(carrier->Child(0)->transform.Position().z, 3000 + carrier->Child(0)->transform.LocalPosition().z);
}

TEST_F(RoadsideTest, OneTemplateFillsEveryPlace) {
  CreateProps* c = Carrier(1);
  RunGameSeconds(0.1f);
  for (Object* p : c->GetObject().Children()) EXPECT_EQ(p->name, "P0(Clone)");
}

TEST_F(RoadsideTest, ShortRightListsAndAnEmptyTemplateListSkipWithOneLine) {
  CaptureLog();
  CreateProps* c = Carrier(2);
  // The near row drops from 13 to 10 places on the right and the outermost row to none. A pair
  // needs both sides, so 10 + 9 + 0 pairs remain.
  c->SpawnPointsNearRight.resize(10);
  c->SpawnPointsFarRight2.clear();
  RunGameSeconds(0.1f);
  EXPECT_EQ(c->GetObject().ChildCount(), 2 * (10 + 9));
  EXPECT_EQ(lines.size(), 1u);
  lines.clear();
  CreateProps* none = Carrier(0);
  RunGameSeconds(0.1f);
  EXPECT_EQ(none->GetObject().ChildCount(), 0);
  EXPECT_EQ(lines.size(), 1u);
}

class PickupPointsTest : public RoadsideTest {
 protected:
  CreateHealthNitro* Points(std::vector<Vec3> health, std::vector<Vec3> nitro) {
    Object* trigger = engine.CreateObject("PickupPoints");
    auto* c = trigger->AddComponent<CreateHealthNitro>();
    for (Vec3 p : health) {
      Object* o = engine.CreateObject("HealthPoint", trigger);
      o->transform.SetPosition(p);
      c->HealthSpawns.push_back(o);
    }
    for (Vec3 p : nitro) {
      Object* o = engine.CreateObject("NitroPoint", trigger);
      o->transform.SetPosition(p);
      c->NitroSpawns.push_back(o);
    }
    c->HealthPickup = MakePickup("Fuel", {0, 9, 0});
    c->NitroPickup = MakePickup("Bottle");
    c->Diamond = MakePickup("Gem");
    player = engine.CreateObject("Player");
    player->tag = "Player";
    player->AddComponent<BoxCollider>(Vec3{3, 2, 6}, Vec3{}, true);
    return c;
  }
  Object* player = nullptr;
};

TEST_F(PickupPointsTest, OnePointEachPlacesTheThreeWhereTheyBelongForFortyFiveSeconds) {
  CreateHealthNitro* c = Points({{4, 7, 300}}, {{-5, 3, 340}});
  Object* stranger = engine.CreateObject("Stranger");
  stranger->AddComponent<BoxCollider>(Vec3{1, 1, 1}, Vec3{}, true);
  c->OnTriggerEnter(*stranger->GetComponent<Collider>());
  EXPECT_TRUE(Placed("").empty());
  for (int entry = 0; entry < 2; ++entry) c->OnTriggerEnter(*player->GetComponent<Collider>());
  // Fuel and Bottle take x and z from their point but stand at y 2, whatever the point's height (7
  // and 3 here). The Gem goes by the health point: x 4, z 300 + 10 = 310, y 0.5.
  for (auto [name, at] : {std::pair{"Fuel", Vec3{4, 2, 300}}, std::pair{"Bottle", Vec3{-5, 2, 340}},
                          std::pair{"Gem", Vec3{4, 0.5f, 310}}}) {
    std::vector<Object*> copies = Placed(name);
    ASSERT_EQ(copies.size(), 2u) << name;
    for (Object* o : copies) EXPECT_EQ(o->transform.Position(), at) << name;
  }
  std::vector<Ref<Object>> all;
  for (Object* o : Placed("")) all.push_back(o);
  RunGameSeconds(44.5f);
  for (auto& o : all) EXPECT_TRUE(o);
  RunGameSeconds(1);
  for (auto& o : all) EXPECT_FALSE(o);
}

TEST_F(PickupPointsTest, AnEmptyPointListSkipsItsPickupWithOneLine) {
  CaptureLog();
  CreateHealthNitro* c = Points({}, {{0, 0, 50}});
  c->OnTriggerEnter(*player->GetComponent<Collider>());
  c->OnTriggerEnter(*player->GetComponent<Collider>());
  EXPECT_EQ(Placed("Bottle").size(), 2u);
  EXPECT_TRUE(Placed("Fuel").empty());
  EXPECT_TRUE(Placed("Gem").empty());
  EXPECT_EQ(lines.size(), 1u);
}

// The spin follows the frame's time; each frame's turn about the object's own axes composes
// about z, then x, then y, and comes after the turn the object already has.
TEST_F(RoadsideTest, RotatorsTurnWithFrameTimeAboutTheirOwnAxes) {
  Object* spinner = engine.CreateObject("Spinner");
  spinner->AddComponent<Rotator>();
  Object* tumbler = engine.CreateObject("Tumbler");
  // Without a starting roll, turns about the object's own axes and about the world's would give
  // the same result here, and the last check could not tell them apart.
  tumbler->transform.SetLocalEulerAngles({0, 0, 30});
  Quat start = tumbler->transform.LocalRotation();
  tumbler->AddComponent<Rotator2>();
  engine.RunFrame(0.05f);  // starts them
  // Both rotations are put back after the starting frame, so the checks see exactly one frame of
  // 0.1 s.
  spinner->transform.SetLocalRotation(Quat::Identity());
  tumbler->transform.SetLocalRotation(start);
  engine.RunFrame(0.1f);
  Vec3 f = spinner->transform.Forward();
  EXPECT_NEAR(std::atan2(f.x, f.z) * kRadToDeg, 9.0f, 1e-3f);
  EXPECT_NEAR(f.y, 0, 1e-5f);
  // q and -q are the same rotation, hence the absolute dot product. Above 1 - 1e-6 the two differ
  // by less than about 0.16 degrees.
  auto close = [](Quat a, Quat b) { return std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) > 1 - 1e-6f; };
  Quat yThenX = start * Quat::AngleAxis(9, Vec3::Up()) * Quat::AngleAxis(18, Vec3::Right());
  Quat xThenY = start * Quat::AngleAxis(18, Vec3::Right()) * Quat::AngleAxis(9, Vec3::Up());
  Quat worldAxes = Quat::AngleAxis(9, Vec3::Up()) * Quat::AngleAxis(18, Vec3::Right()) * start;
  Quat got = tumbler->transform.LocalRotation();
  EXPECT_TRUE(close(got, yThenX));
  EXPECT_FALSE(close(got, xThenY));
  EXPECT_FALSE(close(got, worldAxes));
}

}  // namespace
}  // namespace brontor::test
