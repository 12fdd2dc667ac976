#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "platform/core/log.h"
#include "platform/modeling/model_builder.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/gl_api.h"
#include "platform/render/gl_scene_target.h"
#include "platform/render/gl_shaders.h"
#include "platform/render/render_frame.h"
#include "platform/sdl/display.h"
#include "platform/render/light.h"
#include "platform/render/particle_emitter.h"
#include "tests/render/offscreen_window.h"
#include "tests/render/sample_scene.h"
#include "tests/render/sanitizer_options.h"

namespace brontor {
namespace {

// Renders through Mesa on the offscreen video driver (EGL, no X server needed).
class GlOffscreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    std::string error;
    const bool open = window.Open(error);
    display = std::move(window.display);
    renderer = std::move(window.renderer);
    if (!display) GTEST_SKIP() << error;
    ASSERT_TRUE(open) << error;
    renderer->Install(engine);
    dir = std::filesystem::temp_directory_path() / ("brontor_render_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    if (renderer) renderer->Uninstall(engine);
    renderer.reset();
    display.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  render_test::DriverLeakScope driverLeaks;
  render_sample::OffscreenWindow window;
  Engine engine;
  std::unique_ptr<Display> display;
  std::unique_ptr<GlRenderer> renderer;
  std::filesystem::path dir;
};

int GlError() { return int(gl::api.GetError()); }

struct Png {
  int width = 0, height = 0;
  std::set<uint32_t> colours;
};

Png ReadPng(const std::string& path) {
  Png p;
  int n = 0;
  unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &n, 4);
  if (!data) return p;
  for (int i = 0; i < p.width * p.height; i += 7) {
    const unsigned char* px = data + size_t(i) * 4;
    p.colours.insert(uint32_t(px[0]) << 16 | uint32_t(px[1]) << 8 | px[2]);
  }
  stbi_image_free(data);
  return p;
}

// A window's start: the renderer is made and the game built around it before the device opens.
TEST_F(GlOffscreenTest, ARendererMadeBeforeItsDevicePaintsSpritesAheadAndLeavesPicturesForTheDevice) {
  GlRenderer early([this](int& w, int& h) {
    PixelSize s = display->DrawableSize();
    w = s.width;
    h = s.height;
  });
  PictureView view;
  view.width = 64;
  view.height = 40;
  ImagePtr picture = early.RenderPicture(render_sample::MeshMaker().Box({0, 1, 0}, {2, 2, 4}, Color::White()).Build("Box"), view);
  ASSERT_TRUE(picture);
  auto sprite = std::make_shared<ImageData>();
  sprite->width = sprite->height = 2;
  bool painted = false;
  sprite->PaintLater([&](std::vector<uint8_t>& rgba) {
    painted = true;
    rgba.assign(16, 255);
  });
  early.AddOverlaySource([&](DrawList2D& out, int, int) { out.images = {picture, sprite}; });
  early.PaintOverlayImages(540, 960);
  EXPECT_TRUE(painted);
  std::string error;
  early.UseDevice(GlRenderer::OpenDevice(display->IsGles(), error));
  const std::vector<uint8_t>& rgba = picture->Pixels();
  ASSERT_EQ(rgba.size(), size_t(64) * 40 * 4) << "the picture waits for the device: " << error;
  EXPECT_EQ(rgba[(size_t(20) * 64 + 32) * 4 + 3], 255);
}

// Programs are asked for all at once and waited for afterwards; a failure still names its shader.
TEST_F(GlOffscreenTest, ProgramsAskedForTogetherEachReportTheShaderThatFailed) {
  const char* vertex = "out vec3 vTint;\nvoid main() { vTint = vec3(1.0); gl_Position = vec4(0.0); }\n";
  const char* fragment = "in vec3 vTint;\nout vec4 colour;\nvoid main() { colour = vec4(vTint, 1.0); }\n";
  const struct {
    gl::ShaderSource source;
    const char* error;  // empty: links
  } cases[] = {
      {{"good", vertex, fragment}, ""},
      {{"typo", "void main() { gl_Position = oops; }\n", fragment}, "the typo vertex shader does not compile"},
      {{"blot", vertex, "out vec4 colour;\nvoid main() { colour = oops; }\n"}, "the blot fragment shader does not compile"},
      {{"apart", vertex, "in vec2 vTint;\nout vec4 colour;\nvoid main() { colour = vec4(vTint, 0.0, 1.0); }\n"},
       "the apart shaders do not link"},
  };
  std::vector<gl::PendingProgram> pending;
  for (const auto& c : cases) pending.push_back(gl::BeginProgram(c.source, display->IsGles()));
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::string error;
    const unsigned program = gl::FinishProgram(pending[i], error);
    if (*cases[i].error == 0) {
      EXPECT_NE(program, 0u) << error;
      gl::api.DeleteProgram(program);
    } else {
      EXPECT_EQ(program, 0u) << cases[i].source.name;
      EXPECT_NE(error.find(cases[i].error), std::string::npos) << error;
    }
  }
  EXPECT_EQ(GlError(), 0);
}

TEST_F(GlOffscreenTest, SmallSceneIsWrittenAsAPngOfTheDrawableSize) {
  render_sample::BuildBusyRoad(engine, {8, 8, 4});
  renderer->AddOverlaySource(render_sample::FillHud);
  engine.RunFrame(1 / 30.0f);
  std::string path = (dir / "frame.png").string();
  ASSERT_TRUE(display->CapturePng(path));
  Png png = ReadPng(path);
  PixelSize size = display->DrawableSize();
  EXPECT_EQ(png.width, size.width);
  EXPECT_EQ(png.height, size.height);
  EXPECT_EQ(png.width, 540);
  EXPECT_GT(png.colours.size(), 50u) << "the frame is (nearly) one flat colour";
  display->Swap();
}

TEST_F(GlOffscreenTest, QueuedScreenshotIsWrittenAfterTheNextFrame) {
  render_sample::BuildBusyRoad(engine, {4, 4, 0});
  std::string path = (dir / "queued.png").string();
  EXPECT_TRUE(renderer->CaptureScreenshot(path));
  EXPECT_FALSE(std::filesystem::exists(path));
  engine.RunFrame(1 / 30.0f);
  EXPECT_EQ(ReadPng(path).width, 540);
}

TEST_F(GlOffscreenTest, BusyRoadWithHudDrawsInUnderOneHundredCalls) {
  render_sample::BuildBusyRoad(engine, {60, 60, 20});
  Object* rain = engine.CreateObject("Rain");
  rain->AddComponent<ParticleEmitter>(ParticlePreset::Rain)->SetIntensity(0.6f);
  renderer->AddOverlaySource(render_sample::FillHud);
  for (int i = 0; i < 3; ++i) engine.RunFrame(1 / 30.0f);
  const RenderStats& s = renderer->Stats();
  EXPECT_LT(s.drawCalls, 100);
  EXPECT_EQ(s.drawCalls, renderer->LastFrame().PlannedDrawCalls());
  EXPECT_EQ(s.triangles, renderer->LastFrame().PlannedTriangles());
  EXPECT_GT(s.meshInstances, 60);
  EXPECT_GT(s.particles, 0);
}

TEST_F(GlOffscreenTest, ModelPictureFramesTheModelOnATransparentBackground) {
  MeshPtr box = render_sample::MeshMaker().Box({0, 1, 0}, {2, 2, 4}, Color(0.9f, 0.2f, 0.2f)).Build("RedBox");
  PictureView view;
  view.width = 64;
  view.height = 40;
  ImagePtr picture = renderer->RenderPicture(box, view);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width, 64);
  ASSERT_EQ(picture->height, 40);
  const std::vector<uint8_t>& rgba = picture->Pixels();
  ASSERT_EQ(rgba.size(), size_t(64) * 40 * 4);
  auto pixel = [&](int x, int y) { return &rgba[(size_t(y) * 64 + x) * 4]; };
  EXPECT_EQ(pixel(0, 0)[3], 0) << "corners show the background";
  EXPECT_EQ(pixel(63, 39)[3], 0);
  const unsigned char* middle = pixel(32, 20);
  EXPECT_EQ(middle[3], 255);
  EXPECT_GT(middle[0], middle[1] + 40) << "lit red, not black";
  // The model fills the picture across or up, within the framing margin.
  int left = 64, right = -1, top = 40, bottom = -1;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 64; ++x)
      if (pixel(x, y)[3] > 128) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  EXPECT_TRUE(right - left >= 52 || bottom - top >= 32) << left << ".." << right << " x " << top << ".." << bottom;
  // The window's own frame still draws afterwards.
  render_sample::BuildBusyRoad(engine, {4, 4, 0});
  engine.RunFrame(1 / 30.0f);
  std::string path = (dir / "after.png").string();
  ASSERT_TRUE(display->CapturePng(path));
  EXPECT_GT(ReadPng(path).colours.size(), 50u);
}

// Every quality level draws the whole window: a smaller or multisampled scene is stretched or
// resolved into it and the HUD drawn over it at full size. Particles thin out below high.
TEST_F(GlOffscreenTest, EveryQualityLevelFillsTheWindowWithTheHudAtFullSize) {
  render_sample::BuildBusyRoad(engine, {20, 20, 8});
  Object* rain = engine.CreateObject("Rain");
  rain->AddComponent<ParticleEmitter>(ParticlePreset::Rain)->SetIntensity(0.6f);
  renderer->AddOverlaySource(render_sample::FillHud);
  for (int i = 0; i < 10; ++i) engine.RunFrame(1 / 30.0f);
  std::map<QualityLevel, int> particles;
  for (QualityLevel level : {QualityLevel::High, QualityLevel::Medium, QualityLevel::Low}) {
    renderer->SetQuality(level);
    engine.RunFrame(1 / 30.0f);
    const std::string path = (dir / (std::string(QualityName(level)) + ".png")).string();
    ASSERT_TRUE(display->CapturePng(path));
    display->Swap();
    Png png = ReadPng(path);
    EXPECT_EQ(png.width, 540) << QualityName(level);
    EXPECT_EQ(png.height, 960) << QualityName(level);
    EXPECT_GT(png.colours.size(), 50u) << QualityName(level);
    // The HUD's crisp black-and-white checks keep their exact colours at every scale.
    EXPECT_TRUE(png.colours.count(0xffffff)) << QualityName(level);
    particles[level] = renderer->Stats().particles;
    EXPECT_EQ(GlError(), 0) << QualityName(level);
  }
  EXPECT_LT(particles[QualityLevel::Low], particles[QualityLevel::High] * 0.7) << "low draws fewer particles";
  EXPECT_GT(particles[QualityLevel::Low], 0);
}

// A yard with a shed on it, under the sun: drawn with the yard's ground as floor (left out of the
// shadow map) and as an ordinary part, every pixel is the same, the shed's shadow on the ground
// included, and the shadow pass draws the ground's triangles no more.
TEST_F(GlOffscreenTest, FloorLeftOutOfTheShadowMapStillReceivesEveryShadowUnchanged) {
  renderer->SetQuality(QualityLevel::High);
  Object* sun = engine.CreateObject("Sun");
  sun->transform.SetLocalRotation(Quat::Euler(48, -35, 0));
  sun->AddComponent<Light>();
  Object* camera = engine.CreateObject("Main Camera");
  camera->transform.SetLocalPosition({0, 9.5f, -14});
  camera->transform.SetLocalRotation(Quat::Euler(18, 0, 0));
  camera->AddComponent<Camera>();
  Object* yard = engine.CreateObject("Yard");
  MeshRenderer* drawn = yard->AddComponent<MeshRenderer>();
  auto build = [](bool groundIsFloor) {
    ModelBuilder b(groundIsFloor ? "YardOnFloor" : "Yard");
    b.Plate(60, 60, Color::FromRgb8(90, 180, 70), Placement::At({0, 0, 10}));
    if (groundIsFloor) b.AsFloor();
    b.Box({3, 4, 3}, Color::FromRgb8(200, 80, 60), Placement::At({-2, 2, 8}));
    return b.Build();
  };
  struct Shot {
    std::vector<unsigned char> pixels;
    uint64_t triangles = 0;
  };
  auto shoot = [&](const MeshPtr& mesh, bool shedCasts) {
    drawn->mesh = mesh;
    drawn->castShadows = shedCasts;
    engine.RunFrame(1 / 30.0f);
    const PixelSize size = display->DrawableSize();
    Shot shot;
    shot.pixels.resize(size_t(size.width) * size.height * 4);
    gl::api.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::api.ReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    shot.triangles = renderer->Stats().triangles;
    display->Swap();
    return shot;
  };
  const MeshPtr plain = build(false), floored = build(true);
  ASSERT_EQ(floored->floorIndexCount, 6u);
  const Shot unshadowed = shoot(plain, false), before = shoot(plain, true), after = shoot(floored, true);
  EXPECT_NE(before.pixels, unshadowed.pixels) << "the shed casts a shadow on the ground";
  EXPECT_EQ(after.pixels, before.pixels);
  EXPECT_EQ(after.triangles + 2, before.triangles) << "the ground's two triangles are left out of the shadow pass";
  EXPECT_EQ(after.triangles, renderer->LastFrame().PlannedTriangles());
}

// A white triangle on black, drawn into the scene target at the window's size and copied into
// the window plainly and smoothed: the plain copy keeps the scene's two colours exactly; the
// smoothed one blends the slanted edge and leaves flat areas untouched.
TEST_F(GlOffscreenTest, TheSmoothedCopyBlendsASlantedEdgeAndKeepsFlatAreasExact) {
  using gl::api;
  const PixelSize size = display->DrawableSize();
  GlSceneTarget target;
  std::string error;
  target.Prepare(display->IsGles());
  ASSERT_TRUE(target.Ready(error)) << error;
  const GLuint program = gl::CompileProgram(gl::kEffectShader, display->IsGles(), error);
  ASSERT_NE(program, 0u) << error;
  const EffectVertex triangle[] = {{{-0.9f, -0.8f, 0}, {1, 1, 1, 1}}, {{0.9f, -0.3f, 0}, {1, 1, 1, 1}}, {{-0.2f, 0.9f, 0}, {1, 1, 1, 1}}};
  GLuint vao = 0, vbo = 0;
  api.GenVertexArrays(1, &vao);
  api.BindVertexArray(vao);
  api.GenBuffers(1, &vbo);
  api.BindBuffer(GL_ARRAY_BUFFER, vbo);
  api.BufferData(GL_ARRAY_BUFFER, sizeof triangle, triangle, GL_STATIC_DRAW);
  api.EnableVertexAttribArray(0);
  api.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(EffectVertex), (void*)offsetof(EffectVertex, position));
  api.EnableVertexAttribArray(1);
  api.VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(EffectVertex), (void*)offsetof(EffectVertex, color));
  const Mat4 identity;
  std::map<bool, std::pair<int, int>> blended;  // smoothed or not: pixels neither black nor white, of the frame's
  for (bool smooth : {false, true}) {
    ASSERT_TRUE(target.Bind(size.width, size.height));
    api.Viewport(0, 0, size.width, size.height);
    api.ClearColor(0, 0, 0, 1);
    api.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    api.Disable(GL_DEPTH_TEST);
    api.UseProgram(program);
    api.UniformMatrix4fv(api.GetUniformLocation(program, "uViewProjection"), 1, GL_FALSE, identity.m);
    api.BindVertexArray(vao);
    api.DrawArrays(GL_TRIANGLES, 0, 3);
    target.Present(size.width, size.height, smooth);
    std::vector<unsigned char> pixels(size_t(size.width) * size.height * 4);
    api.PixelStorei(GL_PACK_ALIGNMENT, 1);
    api.ReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    int between = 0;
    for (size_t i = 0; i < pixels.size(); i += 4) between += pixels[i] != 0 && pixels[i] != 255;
    blended[smooth] = {between, int(pixels.size() / 4)};
    // Far from the edge, inside and outside.
    auto at = [&](float x, float y) { return pixels[(size_t(y * float(size.height)) * size.width + size_t(x * float(size.width))) * 4]; };
    EXPECT_EQ(at(0.4f, 0.4f), 255) << smooth;
    EXPECT_EQ(at(0.95f, 0.95f), 0) << smooth;
    display->Swap();
  }
  EXPECT_EQ(blended[false].first, 0) << "a plain copy at the same size keeps every pixel";
  EXPECT_GT(blended[true].first, size.height) << "the slanted edges are blended along their length";
  EXPECT_LT(blended[true].first, blended[true].second / 50) << "and nothing else is";
  api.DeleteBuffers(1, &vbo);
  api.DeleteVertexArrays(1, &vao);
  api.DeleteProgram(program);
  EXPECT_EQ(GlError(), 0);
}

}  // namespace
}  // namespace brontor

namespace brontor {
namespace {

// The same shaders compile as GLSL ES 3.00 and draw the same kind of frame.
TEST(GlesOffscreenTest, EsContextCompilesTheShadersAndDraws) {
  render_test::DriverLeakScope driverLeaks;
  Log::SetQuiet(true);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  DisplayOptions o;
  o.hidden = true;
  o.vsync = false;
  o.preferGles = true;
  std::string error;
  auto display = Display::Create(o, error);
  if (!display) GTEST_SKIP() << "no offscreen GLES 3.0 context: " << error;
  EXPECT_TRUE(display->IsGles());
  auto renderer = display->CreateRenderer(error);
  ASSERT_TRUE(renderer) << error;
  Engine engine;
  renderer->Install(engine);
  render_sample::BuildBusyRoad(engine, {6, 6, 2});
  engine.RunFrame(1 / 30.0f);
  std::string path = (std::filesystem::temp_directory_path() / ("brontor_es_" + std::to_string(::getpid()) + ".png")).string();
  ASSERT_TRUE(display->CapturePng(path));
  EXPECT_GT(ReadPng(path).colours.size(), 50u);
  std::filesystem::remove(path);
  EXPECT_GT(renderer->Stats().drawCalls, 3);
  renderer->Uninstall(engine);
}

}  // namespace
}  // namespace brontor
