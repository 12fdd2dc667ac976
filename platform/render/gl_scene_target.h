#pragma once

#include "platform/render/gl_api.h"

namespace brontor {

// Where the 3D scene is drawn, with its depth buffer: at a share of the window's pixels, or
// multisampled, or both. Present() resolves and scales it into the window's framebuffer, which
// has no depth buffer of its own, and over which the HUD is then drawn at full size. A context
// that cannot multisample (or not that many samples) quietly gets fewer, down to none.
class GlSceneTarget {
 public:
  GlSceneTarget() = default;
  GlSceneTarget(const GlSceneTarget&) = delete;
  GlSceneTarget& operator=(const GlSceneTarget&) = delete;
  ~GlSceneTarget();

  // Binds a target of width x height pixels with the samples asked for (or the most the
  // context offers); false when no target can be made, and the window's framebuffer is bound.
  bool Bind(int width, int height, int samples);
  // Copies the scene into the window's framebuffer of windowWidth x windowHeight, and binds it.
  void Present(int windowWidth, int windowHeight);
  int Samples() const { return samples_; }
  // Which shading language the context speaks, for the program that presents the scene.
  void UseGles(bool gles) { gles_ = gles; }

 private:
  struct Buffers {
    GLuint fbo = 0, color = 0, depth = 0, texture = 0;
  };
  bool Make(Buffers& b, int samples, bool withDepth);
  static void Free(Buffers& b);
  void Release();
  bool DrawIntoWindow(GLuint texture, GLint filter);

  Buffers scene_, resolved_;
  int width_ = 0, height_ = 0, asked_ = -1, samples_ = 0;
  bool failed_ = false;
  bool gles_ = false;
  GLuint present_ = 0, presentVao_ = 0;
  bool presentFailed_ = false;
};

}  // namespace brontor
