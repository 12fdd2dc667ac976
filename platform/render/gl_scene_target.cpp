#include "platform/render/gl_scene_target.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/gl_shaders.h"

namespace brontor {

using gl::api;

void GlSceneTarget::Free(Buffers& b) {
  if (b.fbo) api.DeleteFramebuffers(1, &b.fbo);
  if (b.color) api.DeleteRenderbuffers(1, &b.color);
  if (b.depth) api.DeleteRenderbuffers(1, &b.depth);
  if (b.texture) api.DeleteTextures(1, &b.texture);
  b = {};
}

GlSceneTarget::~GlSceneTarget() {
  Release();
  if (present_) api.DeleteProgram(present_);
  if (presentVao_) api.DeleteVertexArrays(1, &presentVao_);
}

void GlSceneTarget::Release() {
  Free(scene_);
  Free(resolved_);
}

bool GlSceneTarget::Make(Buffers& b, int samples, bool withDepth) {
  api.GenFramebuffers(1, &b.fbo);
  api.BindFramebuffer(GL_FRAMEBUFFER, b.fbo);
  if (samples > 1) {
    api.GenRenderbuffers(1, &b.color);
    api.BindRenderbuffer(GL_RENDERBUFFER, b.color);
    api.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width_, height_);
    api.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, b.color);
  } else {
    // A single-sampled scene is a texture, which Present() draws into the window. Desktop GL
    // keeps it in the window's own order of bytes (Mesa's rasteriser copies such a texture on its
    // fast path only); GLES has RGBA alone.
    api.GenTextures(1, &b.texture);
    api.BindTexture(GL_TEXTURE_2D, b.texture);
    if (gles_)
      api.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    else
      api.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    api.BindTexture(GL_TEXTURE_2D, 0);
    api.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, b.texture, 0);
  }
  if (withDepth) {
    api.GenRenderbuffers(1, &b.depth);
    api.BindRenderbuffer(GL_RENDERBUFFER, b.depth);
    api.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width_, height_);
    api.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, b.depth);
  }
  api.BindRenderbuffer(GL_RENDERBUFFER, 0);
  // A refused sample count shows as an error or an incomplete framebuffer, never as a crash.
  const bool ok = api.GetError() == GL_NO_ERROR && api.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (!ok) Free(b);
  return ok;
}

bool GlSceneTarget::Bind(int width, int height, int samples) {
  if (failed_ || width <= 0 || height <= 0) {
    api.BindFramebuffer(GL_FRAMEBUFFER, 0);
    return false;
  }
  if (width != width_ || height != height_ || samples != asked_) {
    Release();
    width_ = width;
    height_ = height;
    asked_ = samples;
    GLint most = 0;
    api.GetIntegerv(GL_MAX_SAMPLES, &most);
    while (api.GetError() != GL_NO_ERROR) {
    }
    // Fewer samples each time the context refuses, down to none.
    for (samples_ = std::clamp(samples, 0, int(most)); samples_ > 1 && !Make(scene_, samples_, true); samples_ /= 2) {
    }
    if (samples_ <= 1) {
      samples_ = 0;
      if (!scene_.fbo && !Make(scene_, 0, true)) {
        Log::Warning("renderer: no offscreen framebuffer; the scene is drawn straight into the window, which has no depth buffer");
        failed_ = true;
        api.BindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
      }
    }
  }
  api.BindFramebuffer(GL_FRAMEBUFFER, scene_.fbo);
  return true;
}

void GlSceneTarget::Present(int windowWidth, int windowHeight) {
  const bool scaled = width_ != windowWidth || height_ != windowHeight;
  // A whole multiple takes the nearest pixel: as sharp as filtered, and cheaper.
  const bool whole = windowWidth % width_ == 0 && windowHeight % height_ == 0 && windowWidth / width_ == windowHeight / height_;
  const GLint filter = scaled && !whole ? GL_LINEAR : GL_NEAREST;
  const Buffers* from = &scene_;
  // A multisampled scene resolves at its own size first: it cannot be read as a texture.
  if (samples_ > 1) {
    if (!resolved_.fbo) Make(resolved_, 0, false);
    api.BindFramebuffer(GL_READ_FRAMEBUFFER, scene_.fbo);
    api.BindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.fbo);
    api.BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    from = &resolved_;
  }
  api.BindFramebuffer(GL_FRAMEBUFFER, 0);
  api.Viewport(0, 0, windowWidth, windowHeight);
  if (!DrawIntoWindow(from->texture, filter)) {
    api.BindFramebuffer(GL_READ_FRAMEBUFFER, from->fbo);
    api.BlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, filter);
    api.BindFramebuffer(GL_FRAMEBUFFER, 0);
  }
}

// One textured quad over the window rather than a blit: in a software rasteriser the blit's own
// machinery costs the first frame several times what this small program does.
bool GlSceneTarget::DrawIntoWindow(GLuint texture, GLint filter) {
  if (presentFailed_) return false;
  if (!present_) {
    std::string error;
    present_ = gl::CompileProgram(gl::kPresentShader, gles_, error);
    if (!present_) {
      Log::Warning("renderer: " + error + "; the scene is copied into the window instead");
      presentFailed_ = true;
      return false;
    }
    api.GenVertexArrays(1, &presentVao_);
  }
  // A copy, as the blit was: no depth test, no blending.
  api.Disable(GL_DEPTH_TEST);
  api.Disable(GL_BLEND);
  api.UseProgram(present_);
  api.ActiveTexture(GL_TEXTURE0);
  api.BindTexture(GL_TEXTURE_2D, texture);
  api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  api.BindVertexArray(presentVao_);
  api.DrawArrays(GL_TRIANGLES, 0, 6);
  api.Enable(GL_DEPTH_TEST);
  return true;
}

}  // namespace brontor
