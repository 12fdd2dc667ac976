#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/frame_builder.h"
#include "platform/render/lamp_glow.h"
#include "platform/render/lightning_flash.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"

namespace brontor {
namespace {

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    engine.CreateObject("Camera")->AddComponent<Camera>();
  }
  ParticleEmitter* Emitter(ParticlePreset p) { return engine.CreateObject("Fx")->AddComponent<ParticleEmitter>(p); }
  Engine engine;
};

TEST_F(EffectsTest, RainDensityFollowsIntensity) {
  auto* none = Emitter(ParticlePreset::Rain);
  auto* light = Emitter(ParticlePreset::Rain);
  auto* heavy = Emitter(ParticlePreset::Rain);
  none->SetIntensity(0);
  light->SetIntensity(0.15f);
  heavy->SetIntensity(0.6f);
  for (int i = 0; i < 20; ++i) engine.RunFrame(1 / 30.0f);
  EXPECT_EQ(none->Particles().size(), 0u);
  EXPECT_GT(light->Particles().size(), 0u);
  EXPECT_GT(heavy->Particles().size(), 3 * light->Particles().size());
  // Rain falls.
  EXPECT_LT(heavy->Particles()[0].velocity.y, -20);
}

TEST_F(EffectsTest, BurstsBurnOutAndHidingClearsTheEffect) {
  auto* boom = Emitter(ParticlePreset::Explosion);
  engine.RunFrame(1 / 30.0f);
  EXPECT_EQ(int(boom->Particles().size()), PresetStyle(ParticlePreset::Explosion).burst);
  for (int i = 0; i < 60; ++i) engine.RunFrame(1 / 30.0f);
  EXPECT_TRUE(boom->Particles().empty());

  auto* smoke = Emitter(ParticlePreset::Smoke);
  for (int i = 0; i < 10; ++i) engine.RunFrame(1 / 30.0f);
  EXPECT_FALSE(smoke->Particles().empty());
  smoke->GetObject().SetActive(false);
  EXPECT_TRUE(smoke->Particles().empty());
}

TEST_F(EffectsTest, AGameThatNothingDrawsLeavesTheParticlesAlone) {
  NullRenderer headless;
  headless.Install(engine);
  auto* smoke = Emitter(ParticlePreset::Smoke);
  auto* boom = Emitter(ParticlePreset::Explosion);
  for (int i = 0; i < 10; ++i) engine.RunFrame(1 / 30.0f);
  EXPECT_TRUE(smoke->IsPlaying());
  EXPECT_TRUE(smoke->Particles().empty());
  EXPECT_TRUE(boom->Particles().empty()) << "a burst is not kept for ever";
  headless.Uninstall(engine);
  for (int i = 0; i < 10; ++i) engine.RunFrame(1 / 30.0f);
  EXPECT_FALSE(smoke->Particles().empty());
}

TEST_F(EffectsTest, EffectsLeaveTheGameRandomSequenceAlone) {
  Random::Seed(42);
  float expected = Random::Value();
  Random::Seed(42);
  Emitter(ParticlePreset::Confetti);
  for (int i = 0; i < 5; ++i) engine.RunFrame(1 / 30.0f);
  EXPECT_EQ(Random::Value(), expected);
}

// Smoke and fire are drawn as soft discs, full in the middle and clear at the rim, so they read
// as puffs and flames; debris stays square chunks.
TEST_F(EffectsTest, SmokeAndFireAreSoftDiscsAndDebrisStaysSquare) {
  engine.FindAny("Camera")->transform.SetPosition({0, 0, -20});
  auto* smoke = Emitter(ParticlePreset::Smoke);
  smoke->Emit(4);
  RenderSettings settings;
  FrameBuilder builder;
  RenderFrame f;
  builder.Build(engine, settings, {}, 540, 960, f);
  ASSERT_EQ(f.effects.size() % smoke->Particles().size(), 0u);
  const size_t perPuff = f.effects.size() / smoke->Particles().size();
  EXPECT_GT(perPuff, 6u) << "more than a square's two triangles";
  int clearRim = 0, full = 0;
  for (size_t i = 0; i < perPuff; ++i) {
    const float* c = f.effects[i].color;
    if (c[0] == 0 && c[1] == 0 && c[2] == 0 && c[3] == 0) ++clearRim;
    else ++full;
  }
  EXPECT_GT(clearRim, 0);
  EXPECT_GT(full, clearRim);

  smoke->GetObject().SetActive(false);
  auto* debris = Emitter(ParticlePreset::Explosion);
  debris->style.round = false;
  debris->Emit(3);
  builder.Build(engine, settings, {}, 540, 960, f);
  EXPECT_EQ(f.effects.size(), debris->Particles().size() * 6);
}

// Lamps glow after dark and not by day: a soft disc each, facing the way they shine, and a pool
// of headlamp light on the road ahead.
TEST_F(EffectsTest, LampsGlowAfterDarkOnly) {
  engine.FindAny("Camera")->transform.SetPosition({0, 3, -20});
  Object* car = engine.CreateObject("Car");
  auto* lamps = car->AddComponent<LampGlow>();
  lamps->lamps.push_back({{0, 1, -3}, {0, 0, -1}, Color(1, 0, 0, 1), 0.7f});
  lamps->beamFrom = {0, 0.05f, 3};
  lamps->beamLength = 16;
  FrameBuilder builder;
  RenderFrame f;
  struct Case {
    Color sky;
    bool glows;
  } cases[] = {{Color(0.725f, 0.725f, 0.725f), false}, {Color(0.5f, 0.35f, 0.35f), false}, {Color(0.08f, 0.05f, 0.05f), true}};
  for (const Case& c : cases) {
    RenderSettings settings;
    settings.SetSkyTint(c.sky);
    settings.UpdateEnvironmentLighting();
    builder.Build(engine, settings, {}, 540, 960, f);
    EXPECT_EQ(!f.effects.empty(), c.glows) << c.sky.r;
    if (!c.glows) continue;
    bool additive = true, red = false;
    for (const EffectVertex& v : f.effects) {
      additive = additive && v.color[3] == 0;
      red = red || (v.color[0] > 0.5f && v.color[1] < 0.2f);
    }
    EXPECT_TRUE(additive) << "glows add light";
    EXPECT_TRUE(red) << "the tail lamp glows its own colour";
    EXPECT_GT(f.effects.size(), 6u * 9u) << "a disc and the pool on the road";
  }
}

TEST_F(EffectsTest, LightningFlashesBrightensTheFrameThenFades) {
  Object* o = engine.CreateObject("Lightnings");
  o->SetActive(false);
  auto* flash = o->AddComponent<LightningFlash>();
  RenderSettings settings;
  FrameBuilder builder;
  RenderFrame f;
  engine.RunFrame(1 / 30.0f);
  builder.Build(engine, settings, {}, 540, 960, f);
  EXPECT_EQ(f.flash, 0);

  o->SetActive(true);
  engine.RunFrame(1 / 30.0f);
  builder.Build(engine, settings, {}, 540, 960, f);
  EXPECT_GT(f.flash, 0.3f);
  EXPECT_FALSE(f.effects.empty()) << "the bolt is drawn";
  EXPECT_FALSE(flash->BoltSegments().empty());

  for (int i = 0; i < 40; ++i) engine.RunFrame(1 / 30.0f);
  builder.Build(engine, settings, {}, 540, 960, f);
  EXPECT_EQ(f.flash, 0);
  EXPECT_TRUE(f.effects.empty());
}

TEST(RenderSettingsTest, EnvironmentLightingFollowsTheSkyTint) {
  RenderSettings s;
  s.SetSkyTint(Color(0.725f, 0.725f, 0.725f));
  s.UpdateEnvironmentLighting();
  Color day = s.ambientSky;
  s.SetSkyTint(Color(0.08f, 0.05f, 0.05f));
  EXPECT_EQ(s.ambientSky, day) << "changes only when asked to refresh";
  s.UpdateEnvironmentLighting();
  EXPECT_LT(s.ambientSky.r + s.ambientSky.g + s.ambientSky.b, 0.6f * (day.r + day.g + day.b));
  EXPECT_EQ(s.FogColor(), s.TintedHorizon());
}

}  // namespace
}  // namespace brontor
