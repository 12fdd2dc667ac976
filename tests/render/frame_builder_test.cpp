#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/render/camera.h"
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

}  // namespace
}  // namespace brontor
