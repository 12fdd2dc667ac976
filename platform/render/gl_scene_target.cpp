#include "platform/render/gl_scene_target.h"

#include "platform/core/log.h"
#include "platform/render/gl_shaders.h"

namespace brontor {

using gl::api;

GlSceneTarget::~GlSceneTarget() {
  Release();
  if (copy_) api.DeleteProgram(copy_);
  if (smooth_) api.DeleteProgram(smooth_);
  if (vao_) api.DeleteVertexArrays(1, &vao_);
  // Asked for but never waited for: nothing to wait for now.
  for (gl::PendingProgram* p : {&copyPending_, &smoothPending_})
    if (p->program) {
      api.DeleteShader(p->vertex);
      api.DeleteShader(p->fragment);
      api.DeleteProgram(p->program);
    }
}

void GlSceneTarget::Prepare(bool gles) {
  gles_ = gles;
  copyPending_ = gl::BeginProgram(gl::kPresentShader, gles);
  smoothPending_ = gl::BeginProgram(gl::kSmoothPresentShader, gles);
}

bool GlSceneTarget::Ready(std::string& error) {
  copy_ = gl::FinishProgram(copyPending_, error);
  std::string why;
  smooth_ = gl::FinishProgram(smoothPending_, why);
  if (copy_ && !smooth_) error = why;
  if (!copy_ || !smooth_) return false;
  texelLocation_ = api.GetUniformLocation(smooth_, "uTexel");
  api.GenVertexArrays(1, &vao_);
  return true;
}

void GlSceneTarget::Release() {
  if (fbo_) api.DeleteFramebuffers(1, &fbo_);
  if (texture_) api.DeleteTextures(1, &texture_);
  if (depth_) api.DeleteRenderbuffers(1, &depth_);
  fbo_ = texture_ = depth_ = 0;
}

bool GlSceneTarget::Make() {
  api.GenFramebuffers(1, &fbo_);
  api.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
  // The scene is a texture, which Present() draws into the window. Desktop GL keeps it in the
  // window's own order of bytes (Mesa's rasteriser copies such a texture on its fast path
  // only); GLES has RGBA alone.
  api.GenTextures(1, &texture_);
  api.BindTexture(GL_TEXTURE_2D, texture_);
  if (gles_)
    api.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  else
    api.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  api.BindTexture(GL_TEXTURE_2D, 0);
  api.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  api.GenRenderbuffers(1, &depth_);
  api.BindRenderbuffer(GL_RENDERBUFFER, depth_);
  api.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
  api.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  api.BindRenderbuffer(GL_RENDERBUFFER, 0);
  // A target the context cannot make (out of memory) shows as an error or an incomplete
  // framebuffer, never as a crash.
  const bool ok = api.GetError() == GL_NO_ERROR && api.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (!ok) Release();
  return ok;
}

bool GlSceneTarget::Bind(int width, int height) {
  if (failed_ || width <= 0 || height <= 0) {
    api.BindFramebuffer(GL_FRAMEBUFFER, 0);
    return false;
  }
  if (!fbo_ || width != width_ || height != height_) {
    Release();
    width_ = width;
    height_ = height;
    while (api.GetError() != GL_NO_ERROR) {
    }
    if (!Make()) {
      Log::Warning("renderer: no offscreen framebuffer; the scene is drawn straight into the window, which has no depth buffer");
      failed_ = true;
      api.BindFramebuffer(GL_FRAMEBUFFER, 0);
      return false;
    }
  }
  api.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
  return true;
}

// One textured quad over the window rather than a blit: in a software rasteriser the blit's own
// machinery costs the first frame several times what this small program does.
void GlSceneTarget::Present(int windowWidth, int windowHeight, bool smoothEdges) {
  const bool scaled = width_ != windowWidth || height_ != windowHeight;
  // A whole multiple takes the nearest pixel: as sharp as filtered, and cheaper. Smoothing reads
  // between the scene's pixels, so it filters.
  const bool whole = windowWidth % width_ == 0 && windowHeight % height_ == 0 && windowWidth / width_ == windowHeight / height_;
  const GLint filter = smoothEdges || (scaled && !whole) ? GL_LINEAR : GL_NEAREST;
  api.BindFramebuffer(GL_FRAMEBUFFER, 0);
  api.Viewport(0, 0, windowWidth, windowHeight);
  // A copy: no depth test, no blending.
  api.Disable(GL_DEPTH_TEST);
  api.Disable(GL_BLEND);
  api.UseProgram(smoothEdges ? smooth_ : copy_);
  if (smoothEdges) api.Uniform2f(texelLocation_, 1.0f / float(width_), 1.0f / float(height_));
  api.ActiveTexture(GL_TEXTURE0);
  api.BindTexture(GL_TEXTURE_2D, texture_);
  api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  api.BindVertexArray(vao_);
  api.DrawArrays(GL_TRIANGLES, 0, 6);
  api.Enable(GL_DEPTH_TEST);
}

}  // namespace brontor
