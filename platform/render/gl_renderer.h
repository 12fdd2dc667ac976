#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/auto_quality.h"
#include "platform/render/render_quality.h"
#include "platform/render/renderer.h"

namespace brontor {

// The OpenGL 3.3 core / GLES 3.0 renderer. It draws into whatever framebuffer is current when
// the engine draws (the window's back buffer); the window presents afterwards.
class GlRenderer : public Renderer {
 public:
  // The size of the framebuffer in pixels, asked for every frame.
  using SizeSource = std::function<void(int& width, int& height)>;

  // Needs a current context; fails with a message when the GL functions or shaders are missing.
  static std::unique_ptr<GlRenderer> Create(SizeSource size, bool gles, std::string& error);
  // The GL side of a renderer (its programs and buffers), opened on the thread whose context is
  // current. The rest needs no context: a renderer made without one can be installed and the
  // game built around it while the window opens, and draws nothing until it is given its device.
  struct Device;
  static std::shared_ptr<Device> OpenDevice(bool gles, std::string& error);
  // OpenDevice in two halves, for a caller with other work meanwhile: the first asks the GL for
  // the programs and returns at once, the GL compiling them meanwhile (a browser's in its GPU
  // process); the second waits for them, false with a message naming the shader that failed.
  static std::shared_ptr<Device> BeginDevice(bool gles, std::string& error);
  static bool FinishDevice(Device& device, std::string& error);
  explicit GlRenderer(SizeSource size);
  void UseDevice(std::shared_ptr<Device> device);
  ~GlRenderer() override;

  void Draw(Engine& engine) override;
  bool CaptureScreenshot(const std::string& path) override;
  bool IsHeadless() const override { return false; }
  ImagePtr RenderPicture(const MeshPtr& mesh, const PictureView& view) override;
  // Paints now, on the calling thread, the images the overlay would show at this size, so the
  // first frame only uploads them; needs no device. Pictures of models wait for their frame.
  void PaintOverlayImages(int width, int height);

  // The shadow volume's reach, for tuning (the shadow map's size comes with the quality).
  FrameBuilder& Builder() { return builder_; }
  // A fixed quality level, or one chosen from the measured frame times and kept in the
  // preferences (null preferences: chosen afresh).
  void SetQuality(QualityLevel level);
  void ChooseQualityAutomatically(Preferences* preferences);
  QualityLevel Quality() const { return level_; }
  // The size the last frame's scene was drawn at, before it was stretched over the window.
  SceneSize LastSceneSize() const { return sceneSize_; }
  // The frame last drawn (what the stats were counted from).
  const RenderFrame& LastFrame() const { return frame_; }
  // Waits until the GPU has finished everything asked of it (timing).
  void Finish() const;
  bool LastCaptureWritten(std::string& error) const override;
  // Reads the current framebuffer into a PNG now.
  bool WriteFramebufferPng(const std::string& path, std::string& error) const;

 private:
  void DrawScene(int width, int height);
  void PaintPicture(const MeshPtr& mesh, const PictureView& view, std::vector<uint8_t>& rgba);

  SizeSource size_;
  FrameBuilder builder_;
  RenderFrame frame_;
  std::shared_ptr<Device> device_;
  // Held while the renderer lives: a picture asked for before the device came, or painted after
  // the renderer went, checks it.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
  std::string pendingCapture_;
  // Why the last screenshot was not written; empty when it was.
  std::string captureError_;
  QualityLevel level_ = QualityLevel::High;
  SceneSize sceneSize_;
  std::unique_ptr<AutoQuality> autoQuality_;
};

// Writes rows of RGBA8 (top row first) as a PNG; false, with the reason, when the file cannot be
// written.
bool WritePng(const std::string& path, int width, int height, const unsigned char* rgba, std::string& error);
// Reads the default framebuffer of the current context into a PNG.
bool WriteFramebufferPng(const std::string& path, int width, int height, std::string& error);

}  // namespace brontor
