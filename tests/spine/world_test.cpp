#include <set>

#include "game/run/game_controller.h"
#include "game/scene/speed_feel.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/lamp_glow.h"
#include "platform/render/particle_emitter.h"
#include "game/scene/sprites/game_sprites.h"
#include "tests/spine/spine_fixture.h"

namespace brontor {
namespace {

// The sky, the weather and the music as the channel shows them, scene start after scene start.
class WorldTest : public SpineTest {
 protected:
  WorldTest() { Reset(); }
  ~WorldTest() override { Reset(); }
  static void Reset() {
    GameController::skyCounter = 0;
    AudioListener::pause = false;
    AudioListener::soundOff = false;
  }
  Json World() { return State()["world"]; }
  static float F(const Json& j) { return j.get<float>(); }
  void Reload() { Ask({{"cmd", "reload"}}); }
  // Starts the scene at a given step of the sky cycle.
  void ShowStep(int step) {
    GameController::skyCounter = step;
    Reload();
  }
  Object* Lightnings() { return GetEngine().FindAny("Lightnings"); }
};

struct SkyCase {
  float r, g, b;
  float rain;
  bool lightning;
  float shadow;
};

// The sky tints and the weather of every step; at step 13 the shadows keep the scene's own
// strength, which is full.
const SkyCase kSky[] = {
    {0.725f, 0.725f, 0.725f, 0, false, 1}, {0.5f, 0.45f, 0.45f, 0, false, 1}, {0.5f, 0.4f, 0.4f, 0, false, 1},
    {0.5f, 0.35f, 0.35f, 0, false, 1},     {0.5f, 0.3f, 0.3f, 0, false, 1},   {0.5f, 0.25f, 0.25f, 0, false, 1},
    {0.5f, 0.2f, 0.2f, 0, false, 1},       {0.5f, 0.15f, 0.15f, 0.15f, false, 1},
    {0.4f, 0.15f, 0.15f, 0.3f, true, 1},   {0.3f, 0.12f, 0.12f, 0.6f, true, 0.5f},
    {0.15f, 0.1f, 0.1f, 0.6f, true, 0.25f}, {0.08f, 0.05f, 0.05f, 0.6f, true, 0.25f},
    {0.25f, 0.22f, 0.22f, 0.6f, true, 0},  {0.35f, 0.35f, 0.35f, 0.15f, false, 1},
};

TEST_F(WorldTest, FourteenSceneStartsWalkTheSkyCycleWithItsWeatherAndComeBack) {
  // The fixture's first scene showed step 0 before the counter was reset; start the walk anew.
  Reload();
  std::set<float> rotations;
  for (int step = 0; step <= 14; ++step) {
    SCOPED_TRACE(step);
    const SkyCase& c = kSky[step % 14];
    Json w = World();
    EXPECT_EQ(w["skyCounter"], step % 14 + 1) << "the counter moves on at every scene start";
    EXPECT_EQ(F(w["skyTint"][0]), c.r);
    EXPECT_EQ(F(w["skyTint"][1]), c.g);
    EXPECT_EQ(F(w["skyTint"][2]), c.b);
    EXPECT_EQ(F(w["rain"]), c.rain);
    EXPECT_EQ(w["lightning"], c.lightning);
    EXPECT_EQ(F(w["shadowStrength"]), c.shadow);
    float rotation = w["skyRotation"].get<float>();
    EXPECT_GE(rotation, 0);
    EXPECT_LE(rotation, 359);
    EXPECT_EQ(rotation, std::floor(rotation));
    rotations.insert(rotation);
    Reload();
  }
  EXPECT_GT(rotations.size(), 8u) << "every scene turns the sky anew";
}

TEST_F(WorldTest, ACounterOutsideTheCycleStartsItAgain) {
  for (int bad : {14, 99, -3}) {
    ShowStep(bad);
    EXPECT_EQ(World()["skyCounter"], 1) << bad;
    EXPECT_EQ(F(World()["skyTint"][0]), 0.725f) << bad;
  }
}

// The first flash comes 12 to 20 game seconds after the scene starts; its thunder one game
// second later, and it shows for five and a half.
TEST_F(WorldTest, LightningFlashesNoSoonerThanTwelveGameSecondsAndThundersAGameSecondLater) {
  ShowStep(10);
  const double start = GetEngine().time.time;
  double flashAt = -1;
  while (GetEngine().time.time - start < 21 && flashAt < 0) {
    Step(1);
    if (Lightnings()->ActiveSelf()) flashAt = GetEngine().time.time - start;
  }
  ASSERT_GE(flashAt, 12.0);
  EXPECT_LE(flashAt, 20.1);
  auto* thunder = Lightnings()->GetComponent<AudioSource>();
  EXPECT_FALSE(thunder->IsPlaying());
  Ask({{"cmd", "step"}, {"seconds", 0.55}});  // 1.1 game seconds at the playing time scale
  EXPECT_TRUE(thunder->IsPlaying());
  Ask({{"cmd", "step"}, {"seconds", 2.3}});
  EXPECT_FALSE(Lightnings()->ActiveSelf()) << "hidden again 5.5 game seconds after the flash";
  EXPECT_TRUE(World()["lightning"].get<bool>()) << "and the sequence goes on";
}

TEST_F(WorldTest, TheMusicFollowsTheLevelBand) {
  const std::pair<int, int> cases[] = {{8, 0}, {9, 1}, {24, 1}, {25, 2}, {30, 2}, {31, 3}, {40, 3}};
  for (auto [level, track] : cases) {
    PlayLevel(level);
    EXPECT_EQ(World()["musicTrack"], track) << level;
  }
  std::set<int> above;
  for (int i = 0; i < 24; ++i) {
    PlayLevel(41 + i % 3);
    above.insert(World()["musicTrack"].get<int>());
  }
  EXPECT_EQ(above, (std::set<int>{0, 1, 2, 3}));
  auto* music = GetEngine().FindAny("BackgroundMusic")->GetComponent<AudioSource>();
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(music->loop);
}

TEST_F(WorldTest, SoundOffSurvivesReloadsAndAPauseDoesNot) {
  PastTheGuidedRun();
  Step(1);
  Ask({{"cmd", "events"}});
  Ask({{"cmd", "click"}, {"object", "MusicButton"}});
  EXPECT_TRUE(World()["soundOff"].get<bool>());
  Json events = Ask({{"cmd", "events"}})["events"];
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["id"], "MusicButtonClicked");
  EXPECT_EQ(events[0]["value"], 0.0);
  // A run paused when the scene is loaded again (a restart from the pause panel).
  AudioListener::pause = true;
  Reload();
  Json w = World();
  EXPECT_TRUE(w["soundOff"].get<bool>());
  EXPECT_FALSE(w["audioPaused"].get<bool>()) << "a pause does not outlast the scene it paused";
  EXPECT_EQ(GetEngine().FindAny("MusicButton")->GetComponent<Image>()->sprite, FindSprite("MusicOff"));
  Ask({{"cmd", "click"}, {"object", "MusicButton"}});
  EXPECT_FALSE(World()["soundOff"].get<bool>());
  EXPECT_EQ(Ask({{"cmd", "events"}})["events"][0]["value"], 1.0);
}

// The start screen names the level and the target once each, and a phone's notch never covers
// a label or a button: nothing shown starts in the top twentieth of the screen.
TEST_F(WorldTest, TheStartScreenSaysLevelAndTargetOnceBelowTheNotch) {
  PlayLevel(7);
  Step(2);
  int level = 0, target = 0;
  const Json shown = Ask({{"cmd", "ui"}});
  for (const Json& e : shown["elements"]) {
    if (!e["active"].get<bool>()) continue;
    const bool text = e.contains("text") && !e["text"].get<std::string>().empty();
    const bool button = e.contains("interactable");
    if (!text && !button) continue;
    EXPECT_GE(e["rect"][1].get<float>(), 0.05f * 1920) << e["path"];
    if (!text) continue;
    const std::string t = e["text"];

    level += t == "7" || t.find("Level") != std::string::npos;
    target += t.find("Target") != std::string::npos;
  }
  EXPECT_EQ(level, 1);
  EXPECT_EQ(target, 1);
  StartRun();
  Step(2);
  EXPECT_TRUE(Ui("LevelText2")["active"].get<bool>()) << "the run's bar takes over once the car drives";
  EXPECT_FALSE(Ui("MusicButton")["active"].get<bool>());
}

// At cruising speed the view stays as it is; a quarter faster (a boost) widens it and streams
// speed lines, and the wheels raise dust whenever the car drives.
TEST_F(WorldTest, ABoostWidensTheViewAndStreamsSpeedLines) {
  PastTheGuidedRun();
  PlayLevel(5);
  Step(2);
  auto* feel = GetEngine().FindObjectOfType<SpeedFeel>();
  ASSERT_NE(feel, nullptr);
  const float fov = feel->camera->fieldOfView;
  EXPECT_FALSE(feel->dust->IsPlaying()) << "no dust before the run starts";
  StartRun();
  Step(30);
  const float cruise = State()["car"]["moveSpeed"].get<float>();
  EXPECT_FLOAT_EQ(feel->camera->fieldOfView, fov);
  EXPECT_FALSE(feel->lines->IsPlaying());
  EXPECT_TRUE(feel->dust->IsPlaying());
  Ask({{"cmd", "set"}, {"field", "car.moveSpeed"}, {"value", cruise * 1.25f}});
  Step(30);
  EXPECT_NEAR(feel->camera->fieldOfView, fov + feel->widenDegrees, 0.2f);
  EXPECT_TRUE(feel->lines->IsPlaying());
  Ask({{"cmd", "set"}, {"field", "car.moveSpeed"}, {"value", cruise}});
  Step(30);
  EXPECT_NEAR(feel->camera->fieldOfView, fov, 0.2f);
  EXPECT_FALSE(feel->lines->IsPlaying());
}

// Every vehicle on the road and every car the player can drive carries its head and tail lamps'
// glow for the night, found where its model has them.
TEST_F(WorldTest, EveryVehicleCarriesItsLampsForTheNight) {
  std::vector<Object*> models;
  for (Object* t : GetEngine().Templates())
    if (t->CompareTag("MainCar") || t->CompareTag("Truck") || t->CompareTag("Tank")) {
      // The road's own traffic turns its model on a pivot; cross traffic carries it directly.
      Object* model = t->Find("Model/Mesh");
      models.push_back(model ? model : t->Find("Model"));
    }
  for (int i = 0; i < 8; ++i) models.push_back(GetEngine().FindAny("Car/Car" + std::to_string(i)));
  ASSERT_GT(models.size(), 20u);
  for (Object* model : models) {
    ASSERT_NE(model, nullptr);
    auto* lamps = model->GetComponent<LampGlow>();
    ASSERT_NE(lamps, nullptr) << model->Path();
    int ahead = 0, behind = 0;
    for (const LampGlow::Lamp& lamp : lamps->lamps) (lamp.facing.z > 0 ? ahead : behind) += 1;
    EXPECT_EQ(ahead, 2) << model->Path();
    EXPECT_GE(behind, 2) << model->Path();
    EXPECT_GT(lamps->beamLength, 0) << model->Path();
  }
}

}  // namespace
}  // namespace brontor
