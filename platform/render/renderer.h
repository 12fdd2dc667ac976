#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/frame_builder.h"
#include "platform/render/model_picture.h"
#include "platform/render/render_settings.h"

namespace brontor {

// What the last frame cost the device.
struct RenderStats {
  int drawCalls = 0;
  uint64_t triangles = 0;
  int meshInstances = 0;
  int shadowInstances = 0;
  int particles = 0;  // effect quads
  int overlayQuads = 0;
  uint64_t frames = 0;
};

// Draws the scene each frame (an engine system): every visible MeshRenderer through the
// highest-depth Camera, lit by the first Light, under the sky and fog of its RenderSettings,
// with particles and lightning, then the 2D overlay on top.
class Renderer : public EngineSystem {
 public:
  ~Renderer() override = default;

  // Adds the renderer to the engine's frame and registers it and its settings as services
  // (Renderer, RenderSettings).
  void Install(Engine& engine);
  void Uninstall(Engine& engine);

  // Overlay sources fill the 2D draw list each frame, in the order they were added, in window
  // pixels with the origin at the top left. The id removes the source again.
  int AddOverlaySource(OverlaySource source);
  void RemoveOverlaySource(int id);

  RenderSettings& Settings() { return settings_; }
  const RenderSettings& Settings() const { return settings_; }
  const RenderStats& Stats() const { return stats_; }

  // Writes the next drawn frame to a PNG file. False when this renderer draws nothing.
  virtual bool CaptureScreenshot(const std::string& path) = 0;
  // Once that frame is drawn: whether the file was written, and if not, why.
  virtual bool LastCaptureWritten(std::string& error) const {
    error = "this renderer draws nothing";
    return false;
  }
  // True when there is no device behind this renderer.
  virtual bool IsHeadless() const = 0;
  // A picture of one model for the user interface, drawn now; null when nothing is drawn
  // (headless) or the device cannot.
  virtual ImagePtr RenderPicture(const MeshPtr& mesh, const PictureView& view) { return nullptr; }

 protected:
  const std::vector<OverlaySource>& OverlaySources() const { return overlays_; }
  RenderSettings settings_;
  RenderStats stats_;

 private:
  std::vector<int> overlayIds_;
  std::vector<OverlaySource> overlays_;
  int nextOverlayId_ = 1;
};

// Headless runs: draws nothing, opens no device, asks no overlay source for anything.
class NullRenderer : public Renderer {
 public:
  void Draw(Engine& engine) override { ++stats_.frames; }
  bool CaptureScreenshot(const std::string& path) override { return false; }
  bool IsHeadless() const override { return true; }
};

}  // namespace brontor
