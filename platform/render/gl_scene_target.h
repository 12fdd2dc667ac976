#pragma once

#include <string>

#include "platform/render/gl_api.h"
#include "platform/render/gl_shaders.h"

namespace brontor {

// Where the 3D scene is drawn, with its depth buffer, at a share of the window's pixels.
// Present() stretches it over the window's framebuffer, which has no depth buffer of its own,
// smoothing the scene's edges on the way where asked; the HUD is then drawn over it at full size.
class GlSceneTarget {
 public:
  GlSceneTarget() = default;
  GlSceneTarget(const GlSceneTarget&) = delete;
  GlSceneTarget& operator=(const GlSceneTarget&) = delete;
  ~GlSceneTarget();

  // Asks the GL for the programs that present the scene, in the shading language the context
  // speaks, with the renderer's own; Ready() waits for them, before the first frame (asked about
  // in the middle of a frame, they would have it wait for everything drawn before), false with
  // the reason when they do not compile.
  void Prepare(bool gles);
  bool Ready(std::string& error);
  // Binds a target of width x height pixels; false when none can be made, and the window's
  // framebuffer is bound instead.
  bool Bind(int width, int height);
  // Copies the scene into the window's framebuffer of windowWidth x windowHeight, smoothing its
  // edges or not, and leaves that framebuffer bound.
  void Present(int windowWidth, int windowHeight, bool smoothEdges);

 private:
  bool Make();
  void Release();

  GLuint fbo_ = 0, texture_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  bool failed_ = false;
  bool gles_ = false;
  // A plain copy, and the copy that smooths edges (which reads the scene's texel size).
  gl::PendingProgram copyPending_, smoothPending_;
  GLuint copy_ = 0, smooth_ = 0, vao_ = 0;
  GLint texelLocation_ = -1;
};

}  // namespace brontor
