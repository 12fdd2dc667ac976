#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/core/log.h"
#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/frame_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/sky_dome.h"
#include "tests/render/sample_scene.h"

namespace brontor {
namespace {

class FrameBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetQuiet(true); }
  RenderFrame Build(int w = 540, int h = 960, std::vector<OverlaySource> overlays = {}) {
    RenderFrame f;
    builder.Build(engine, settings, overlays, w, h, f);
    return f;
  }
  Engine engine;
  RenderSettings settings;
  FrameBuilder builder;
};

TEST_F(FrameBuilderTest, NullRendererDrawsNothingAndOpensNoDevice) {
  render_sample::BuildBusyRoad(engine);
  NullRenderer renderer;
  renderer.Install(engine);
  int overlayCalls = 0;
  renderer.AddOverlaySource([&](DrawList2D&, int, int) { ++overlayCalls; });
  for (int i = 0; i < 3; ++i) engine.RunFrame(1 / 30.0f);
  EXPECT_EQ(renderer.Stats().drawCalls, 0);
  EXPECT_EQ(renderer.Stats().triangles, 0u);
  EXPECT_EQ(renderer.Stats().frames, 3u);
  EXPECT_EQ(overlayCalls, 0);
  EXPECT_TRUE(renderer.IsHeadless());
  EXPECT_FALSE(renderer.CaptureScreenshot("never.png"));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_EQ(engine.GetService<Renderer>(), &renderer);
  EXPECT_EQ(engine.GetService<RenderSettings>(), &renderer.Settings());
  renderer.Uninstall(engine);
}

TEST_F(FrameBuilderTest, BusyRoadBatchesUnderOneHundredDrawCalls) {
  render_sample::BuildBusyRoad(engine, {60, 60, 20});
  RenderFrame f = Build(540, 960, {render_sample::FillHud});
  EXPECT_LT(f.PlannedDrawCalls(), 100);
  // Everything that shares a mesh goes into one call per pass.
  EXPECT_LE(f.batches.size(), 14u);
  EXPECT_GT(f.instances.size(), 60u);
  EXPECT_FALSE(f.shadowBatches.empty());
  EXPECT_EQ(f.OverlayRuns(), 1);  // untextured panels join the glyphs' run
}

TEST_F(FrameBuilderTest, SharedMeshIsOneBatchAndHiddenOrCulledCopiesAreLeftOut) {
  MeshPtr box = render_sample::MeshMaker().Box({}, {1, 1, 1}, Color::White()).Build("Box");
  Object* cam = engine.CreateObject("Camera");
  cam->AddComponent<Camera>();
  auto place = [&](Vec3 p) {
    Object* o = engine.CreateObject("Box");
    o->transform.SetLocalPosition(p);
    return o->AddComponent<MeshRenderer>(box);
  };
  for (int i = 0; i < 5; ++i) place({float(i), 0, 10});
  place({0, 0, -10});                             // behind the camera
  place({0, 0, 10})->visible = false;             // switched off
  place({0, 0, 10})->GetObject().SetActive(false);  // hidden object
  place({0, 0, 10})->SetEnabled(false);             // disabled component
  RenderFrame f = Build();
  ASSERT_EQ(f.batches.size(), 1u);
  EXPECT_EQ(f.batches[0].instanceCount, 5u);
  EXPECT_EQ(f.PlannedTriangles(), 5 * 12 + SkyDomeMesh()->TriangleCount());
}

TEST_F(FrameBuilderTest, SmallMeshesDrawFirstAndLowOnesLeaveTheShadowMap) {
  Object* cam = engine.CreateObject("Camera");
  cam->AddComponent<Camera>();
  Object* sun = engine.CreateObject("Sun");
  sun->transform.SetLocalRotation(Quat::Euler(50, 0, 0));
  sun->AddComponent<Light>();
  auto place = [&](const char* name, Vec3 size, Vec3 scale) {
    Object* o = engine.CreateObject(name);
    o->transform.SetLocalPosition({0, 0, 20});
    o->transform.SetLocalScale(scale);
    o->AddComponent<MeshRenderer>(render_sample::MeshMaker().Box({}, size, Color::White()).Build(name));
  };
  place("Kerb", {4, 0.3f, 4}, {1, 1, 1});
  place("Post", {0.5f, 3, 0.5f}, {1, 1, 1});
  place("Scaled", {1, 0.3f, 1}, {5, 5, 5});  // 1.5 tall once scaled
  builder.shortestCaster = 1;
  RenderFrame f = Build();
  // Drawn smallest first, so the big flat meshes come after what they lie behind.
  std::vector<std::string> order;
  for (const MeshBatch& b : f.batches) order.push_back(b.mesh->name);
  EXPECT_EQ(order, (std::vector<std::string>{"Scaled", "Post", "Kerb"}));
  std::vector<std::string> casters;
  for (const MeshBatch& b : f.shadowBatches) casters.push_back(b.mesh->name);
  std::sort(casters.begin(), casters.end());
  EXPECT_EQ(casters, (std::vector<std::string>{"Post", "Scaled"}));
  builder.shortestCaster = 0;
  EXPECT_EQ(Build().shadowBatches.size(), 3u);
}

// The sun shines down and forward, along the view. What casts a shadow only onto ground out of
// sight is left out of the shadow pass; a tower behind the camera whose shadow reaches into view
// stays in it.
TEST_F(FrameBuilderTest, CastersWhoseShadowsFallOutOfSightAreLeftOut) {
  Object* cam = engine.CreateObject("Camera");
  cam->AddComponent<Camera>();
  Object* sun = engine.CreateObject("Sun");
  sun->transform.SetLocalRotation(Quat::Euler(50, 0, 0));
  sun->AddComponent<Light>();
  auto place = [&](const char* name, Vec3 at, float height) {
    Object* o = engine.CreateObject(name);
    o->transform.SetLocalPosition(at);
    o->AddComponent<MeshRenderer>(render_sample::MeshMaker().Box({0, height / 2, 0}, {1, height, 1}, Color::White()).Build(name));
  };
  place("InView", {0, 0, 20}, 3);
  place("ShortBehind", {0, 0, -5}, 3);
  place("TallBehind", {0, 0, -10}, 40);
  place("FarBeside", {55, 0, 20}, 3);
  std::vector<std::string> casters;
  for (const MeshBatch& b : Build().shadowBatches) casters.push_back(b.mesh->name);
  std::sort(casters.begin(), casters.end());
  EXPECT_EQ(casters, (std::vector<std::string>{"InView", "TallBehind"}));
}

}  // namespace
}  // namespace brontor
