/*
 * Turns an engine frame into OpenGL draws in a window and can read the result back for pictures
 * and screenshots. Draw has the frame builder fill frame_ at the current quality, then DrawScene
 * runs the shadow, mesh, sky and effect passes and presents them before the overlay goes on top.
 * GL objects live in a Device, which uploads meshes and images on demand and frees them after a
 * spell without use. A Device is begun, finished and handed over with UseDevice before anything is
 * drawn. Passes share GL state, so their order matters and several put back what they change.
 */
#include "platform/render/gl_renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/gl_api.h"
#include "platform/render/gl_scene_target.h"
#include "platform/render/gl_shaders.h"
#include "platform/render/sky_dome.h"
#include "platform/sdl/sdl_api.h"

namespace brontor {

using gl::api;

namespace {

// One mesh's copy on the GPU, looked up by the mesh's address. The weak owner keeps no mesh alive;
// it shows when the address belongs to a mesh that has died, so that a new mesh at the same
// address does not get the old geometry.
struct GpuMesh {
  std::weak_ptr<const Mesh> owner;
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  // The indices that cast shadows: all but the floor, which comes last.
  GLsizei casterCount = 0;
  // Value of Device::frame at the last use, which Evict compares with the current frame.
  uint64_t lastUsed = 0;
};

// One image's texture. It is filled again when the image's version changes or when another image
// turns up at the same address.
struct GpuImage {
  std::weak_ptr<const ImageData> owner;
  GLuint texture = 0;
  uint32_t version = 0;
  uint64_t lastUsed = 0;
};

// One overlay corner, nine floats read by the attribute pointers in Begin, so a change of layout
// here needs the same change there. The textured field is 1 or 0 per vertex, which lets plain and
// textured quads share one program.
struct OverlayVertex {
  float x, y, u, v;
  float color[4];
  float textured;
};

// A linked program with its uniform locations remembered by name, so the driver is asked once per
// name. The id must be set before the first lookup, because the answer is kept from then on. A
// name the program lacks is kept as -1, which the GL's uniform calls ignore.
struct Program {
  GLuint id = 0;
  std::unordered_map<std::string, GLint> locations;
  GLint operator[](const char* name) {
    auto it = locations.find(name);
    if (it != locations.end()) return it->second;
    return locations[name] = api.GetUniformLocation(id, name);
  }
};

// Frames a resource may go unused before its GPU copy is freed.
constexpr uint64_t kEvictAfterFrames = 240;

// The matrix goes over untransposed, so Mat4 must hold its columns one after another. Like
// SetColor, this writes to the program in use, so UseProgram has to come first.
void SetMatrix(GLint loc, const Mat4& m) { api.UniformMatrix4fv(loc, 1, GL_FALSE, m.m); }
void SetColor(GLint loc, Color c) { api.Uniform3f(loc, c.r, c.g, c.b); }

}  // namespace

// The GL objects and the scratch storage of drawing. Every method here, the destructor included,
// calls the GL and so needs its context to be current.
struct GlRenderer::Device {
  Program meshProgram, shadowProgram, skyProgram, effectProgram, overlayProgram;
  struct Want {
    Program Device::*program;
    const gl::ShaderSource* source;
  };
  // Pairs each program with its source; Begin and Finish walk this table and use the same index
  // into pending. A program added here also needs its member above and a place in the destructor's
  // list.
  static constexpr Want kPrograms[] = {{&Device::meshProgram, &gl::kMeshShader},
                                       {&Device::shadowProgram, &gl::kShadowShader},
                                       {&Device::skyProgram, &gl::kSkyShader},
                                       {&Device::effectProgram, &gl::kEffectShader},
                                       {&Device::overlayProgram, &gl::kOverlayShader}};
  gl::PendingProgram pending[std::size(kPrograms)];
  // Keyed by plain addresses that may outlive their objects. Evict reads just the entries, never
  // what the keys point to.
  std::unordered_map<const Mesh*, GpuMesh> meshes;
  std::unordered_map<const ImageData*, GpuImage> images;
  GLuint instanceBuffer = 0, effectVao = 0, effectBuffer = 0, overlayVao = 0, overlayBuffer = 0;
  GLuint shadowFbo = 0, shadowTexture = 0;
  int shadowSize = 0;
  GlSceneTarget sceneTarget;
  // Filled by PrepareOverlay and read by OverlayPass, together with runs. These vectors are
  // members so that their memory is reused from frame to frame.
  std::vector<OverlayVertex> overlayVertices;
  std::vector<MeshInstance> allInstances;
  std::vector<OverlayRun> runs;
  uint64_t frame = 0;
  int drawCalls = 0;
  uint64_t triangles = 0;

  // Also runs for a device whose programs failed to build: the GL ignores a zero name in its
  // delete calls, so programs with no id do no harm.
  ~Device() {
    for (auto& [k, m] : meshes) Free(m);
    for (auto& [k, i] : images) api.DeleteTextures(1, &i.texture);
    GLuint buffers[] = {instanceBuffer, effectBuffer, overlayBuffer};
    api.DeleteBuffers(3, buffers);
    GLuint vaos[] = {effectVao, overlayVao};
    api.DeleteVertexArrays(2, vaos);
    if (shadowFbo) api.DeleteFramebuffers(1, &shadowFbo);
    if (shadowTexture) api.DeleteTextures(1, &shadowTexture);
    for (Program* p : {&meshProgram, &shadowProgram, &skyProgram, &effectProgram, &overlayProgram}) api.DeleteProgram(p->id);
  }

  static void Free(GpuMesh& m) {
    api.DeleteVertexArrays(1, &m.vao);
    api.DeleteBuffers(1, &m.vbo);
    api.DeleteBuffers(1, &m.ibo);
  }

  // Asks the GL for the programs and makes the buffers; Finish() waits for the programs.
  void Begin(bool gles) {
    for (size_t i = 0; i < std::size(kPrograms); ++i) pending[i] = gl::BeginProgram(*kPrograms[i].source, gles);
    sceneTarget.Prepare(gles);
    api.GenBuffers(1, &instanceBuffer);
    api.GenBuffers(1, &effectBuffer);
    api.GenBuffers(1, &overlayBuffer);
    api.GenVertexArrays(1, &effectVao);
    // A vertex array records, for each attribute, the buffer bound when its pointer was set. The
    // later passes can therefore refill effectBuffer and overlayBuffer with BufferData and draw
    // without describing the layout again.
    api.BindVertexArray(effectVao);
    api.BindBuffer(GL_ARRAY_BUFFER, effectBuffer);
    api.EnableVertexAttribArray(0);
    api.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(EffectVertex), (void*)offsetof(EffectVertex, position));
    api.EnableVertexAttribArray(1);
    api.VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(EffectVertex), (void*)offsetof(EffectVertex, color));
    api.GenVertexArrays(1, &overlayVao);
    api.BindVertexArray(overlayVao);
    api.BindBuffer(GL_ARRAY_BUFFER, overlayBuffer);
    api.EnableVertexAttribArray(0);
    api.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), (void*)offsetof(OverlayVertex, x));
    api.EnableVertexAttribArray(1);
    api.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), (void*)offsetof(OverlayVertex, u));
    api.EnableVertexAttribArray(2);
    api.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), (void*)offsetof(OverlayVertex, color));
    api.EnableVertexAttribArray(3);
    api.VertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), (void*)offsetof(OverlayVertex, textured));
    api.BindVertexArray(0);
    // On its way to the GL now, not with the first frame.
    api.Flush();
  }

  // The first failure's message names its shader; every program is waited for all the same.
  bool Finish(std::string& error) {
    bool ok = true;
    for (size_t i = 0; i < std::size(kPrograms); ++i) {
      std::string why;
      (this->*kPrograms[i].program).id = gl::FinishProgram(pending[i], why);
      // A zero id means failure. The loop goes on after one, so each pending program is finished,
      // but ok guards the message against being overwritten.
      if (!(this->*kPrograms[i].program).id && ok) {
        ok = false;
        error = why;
      }
    }
    std::string why;
    if (!sceneTarget.Ready(why) && ok) {
      ok = false;
      error = why;
    }
    // Every program there is has been compiled, the scene's presenting pair among them: the
    // driver's compiler and its library of built-in functions (several megabytes in Mesa) are
    // no longer needed.
    if (ok) api.ReleaseShaderCompiler();
    return ok;
  }

  // Makes the depth texture and its framebuffer, or keeps them while the size stays the same. A
  // change of size replaces both. Making them leaves framebuffer 0 bound, so a caller drawing
  // elsewhere has to bind its target again.
  bool EnsureShadowMap(int size) {
    if (shadowSize == size && shadowFbo) return true;
    if (shadowFbo) api.DeleteFramebuffers(1, &shadowFbo);
    if (shadowTexture) api.DeleteTextures(1, &shadowTexture);
    api.GenTextures(1, &shadowTexture);
    api.BindTexture(GL_TEXTURE_2D, shadowTexture);
    // Sixteen bits hold depths far finer than the shadow test's bias (a few thousandths of the
    // light's depth range), and the software rasteriser writes and reads half the bytes.
    api.TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a lookup returns how the reference depth compares with the stored one
    // instead of the depth itself. LEQUAL passes a point that is no farther from the light than
    // the nearest caster.
    api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    api.GenFramebuffers(1, &shadowFbo);
    api.BindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    api.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    // The framebuffer has depth and no colour, so both colour drawing and colour reading are
    // switched off.
    GLenum none = GL_NONE;
    api.DrawBuffers(1, &none);
    api.ReadBuffer(GL_NONE);
    bool ok = api.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    api.BindFramebuffer(GL_FRAMEBUFFER, 0);
    shadowSize = size;
    if (!ok) Log::Warning("renderer: the shadow map framebuffer is incomplete; shadows are off");
    return ok;
  }

  // Instanced meshes read their model matrix and tint from attributes 3 to 7, which DrawBatches
  // points at the frame's instance buffer. The sky is drawn alone and leaves them off: WebGL
  // refuses a draw with an enabled attribute that no buffer backs.
  GpuMesh& Upload(const MeshPtr& mesh, bool instanced = true) {
    // A new key gets an empty entry, whose zero vao means not uploaded yet. References into an
    // unordered_map survive later insertions, so the result stays good until its entry is erased.
    GpuMesh& g = meshes[mesh.get()];
    bool stale = g.vao && g.owner.expired();
    if (stale) Free(g), g = GpuMesh{};
    // Geometry is sent once per mesh object. There is no version check as for images, so vertices
    // edited in place would not reach the GPU, and the instanced flag counts only on this first
    // upload.
    if (!g.vao) {
      g.owner = mesh;
      api.GenVertexArrays(1, &g.vao);
      api.GenBuffers(1, &g.vbo);
      api.GenBuffers(1, &g.ibo);
      api.BindVertexArray(g.vao);
      api.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
      api.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh->vertices.size() * sizeof(MeshVertex)), mesh->vertices.data(),
                     GL_STATIC_DRAW);
      api.EnableVertexAttribArray(0);
      api.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, position));
      api.EnableVertexAttribArray(1);
      api.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, normal));
      api.EnableVertexAttribArray(2);
      api.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, color));
      // The index buffer binding belongs to the vertex array, so it must be made while g.vao is
      // bound; drawing then needs just the vertex array.
      api.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
      api.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->indices.size() * sizeof(uint32_t)), mesh->indices.data(),
                     GL_STATIC_DRAW);
      // A divisor of 1 moves these attributes on once per instance instead of once per vertex.
      // Four of them hold the model matrix's columns and the fifth the tint.
      for (GLuint a = 3; instanced && a <= 7; ++a) {
        api.EnableVertexAttribArray(a);
        api.VertexAttribDivisor(a, 1);
      }
      g.indexCount = GLsizei(mesh->indices.size());
      g.casterCount = GLsizei(mesh->CasterIndexCount());
    }
    g.lastUsed = frame;
    return g;
  }

  // Returns the image's texture, uploading it first if it is new, changed or replaced. The list
  // supplies the shared pointer for the raw one; if the image is not in it, replacement cannot be
  // detected and the version alone decides.
  GLuint Texture(const ImageData* image, const DrawList2D& list) {
    GpuImage& g = images[image];
    std::shared_ptr<const ImageData> owner;
    for (auto& p : list.images)
      if (p.get() == image) owner = p;
    // Two pointers share an owner when neither is ordered before the other. The stored weak
    // pointer keeps the old control block allocated, so a new image at the old address still
    // compares as different.
    bool replaced = owner && g.texture && (g.owner.owner_before(owner) || owner.owner_before(g.owner));
    if (!g.texture || replaced || g.version != image->version) {
      if (!g.texture) api.GenTextures(1, &g.texture);
      api.BindTexture(GL_TEXTURE_2D, g.texture);
      api.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
      // This may paint an image on first use, and painting a picture binds other textures. Draw
      // has the frame's images painted beforehand, so the binding made above still holds at the
      // upload.
      const std::vector<uint8_t>& pixels = image->Pixels();
      // Too few bytes for the size would make the GL read past the end of the vector. A null
      // pointer reserves the storage without reading anything.
      api.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.size() >= size_t(image->width) * image->height * 4 ? pixels.data() : nullptr);
      api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      g.version = image->version;
      g.owner = owner;
    }
    g.lastUsed = frame;
    return g.texture;
  }

  // Draw calls this every 60 frames, so a resource goes after 241 to 300 frames without use. One
  // last used in frame 59 is freed at frame 300 (241 frames); one last used in frame 60 is exactly
  // at the limit then and waits until frame 360.
  void Evict() {
    for (auto it = meshes.begin(); it != meshes.end();)
      if (frame - it->second.lastUsed > kEvictAfterFrames) Free(it->second), it = meshes.erase(it);
      else ++it;
    for (auto it = images.begin(); it != images.end();)
      if (frame - it->second.lastUsed > kEvictAfterFrames) api.DeleteTextures(1, &it->second.texture), it = images.erase(it);
      else ++it;
  }

  // Draws each batch with one instanced call. UploadInstances must have run for the same frame,
  // and instanceBase says where the pass's instances begin in that shared buffer. With casters
  // set, only the leading casterCount indices are drawn.
  void DrawBatches(const std::vector<MeshBatch>& batches, size_t instanceBase, bool casters = false) {
    for (auto& b : batches) {
      GpuMesh& g = Upload(b.mesh);
      const GLsizei count = casters ? g.casterCount : g.indexCount;
      api.BindVertexArray(g.vao);
      api.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
      // The batch's start goes into the attribute offsets, since the draw call takes no first
      // instance. With a base of 100 and firstInstance 5, reading starts at instance 105; the
      // matrix columns then lie 0, 16, 32 and 48 bytes into the model.
      size_t base = (instanceBase + b.firstInstance) * sizeof(MeshInstance);
      for (int c = 0; c < 4; ++c)
        api.VertexAttribPointer(GLuint(3 + c), 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                                (void*)(base + offsetof(MeshInstance, model) + c * 4 * sizeof(float)));
      api.VertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), (void*)(base + offsetof(MeshInstance, tint)));
      api.DrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr, GLsizei(b.instanceCount));
      ++drawCalls;
      // A mesh of 36 indices drawn 10 times counts as 12 * 10 = 120 triangles.
      triangles += uint64_t(count / 3) * b.instanceCount;
    }
  }

  void UploadInstances(const RenderFrame& f) {
    // One orphaned buffer per frame: main-pass instances first, then the shadow casters.
    allInstances.clear();
    allInstances.insert(allInstances.end(), f.instances.begin(), f.instances.end());
    allInstances.insert(allInstances.end(), f.shadowInstances.begin(), f.shadowInstances.end());
    api.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Fresh storage each time lets the driver keep the old contents for draws still under way
    // instead of waiting for them. ShadowPass relies on the order above: its instances start at
    // f.instances.size().
    api.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(allInstances.size() * sizeof(MeshInstance)), allInstances.data(),
                   GL_STREAM_DRAW);
  }

  void ShadowPass(const RenderFrame& f, int size) {
    if (!EnsureShadowMap(size)) return;
    api.BindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    api.Viewport(0, 0, size, size);
    api.Enable(GL_DEPTH_TEST);
    api.DepthMask(GL_TRUE);
    api.Clear(GL_DEPTH_BUFFER_BIT);
    // Both sides of a caster are drawn, so open or thin meshes cast a shadow whichever way they
    // face the light.
    api.Disable(GL_CULL_FACE);
    api.Enable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the light, more on steep slopes, so that lit
    // surfaces do not shadow themselves through rounding.
    api.PolygonOffset(1.5f, 2.0f);
    api.UseProgram(shadowProgram.id);
    SetMatrix(shadowProgram["uLightViewProjection"], f.lightViewProjection);
    DrawBatches(f.shadowBatches, f.instances.size(), /*casters=*/true);
    api.Disable(GL_POLYGON_OFFSET_FILL);
    api.BindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  // Draws the lit meshes into whatever framebuffer is bound, for both the window's scene and
  // DrawOffscreen. The caller sets the viewport, the depth state and the instance buffer.
  void MeshPass(const RenderFrame& f, bool shadows, bool softShadows) {
    const RenderSettings& s = f.settings;
    if (s.cullBackFaces) {
      api.Enable(GL_CULL_FACE);
      api.CullFace(GL_BACK);
      // The view flips handedness (x stays to the right looking along +z), so outward faces
      // that wind counter-clockwise in the world arrive clockwise on screen.
      api.FrontFace(GL_CW);
    }
    api.UseProgram(meshProgram.id);
    Program& p = meshProgram;
    SetMatrix(p["uViewProjection"], f.projection * f.view);
    SetMatrix(p["uLightViewProjection"], f.lightViewProjection);
    // Without a light the direction is a placeholder pointing down; the intensity of 0 makes the
    // light's colour black.
    Vec3 d = f.hasLight ? f.lightDirection : Vec3{0, -1, 0};
    api.Uniform3f(p["uLightDirection"], d.x, d.y, d.z);
    float li = f.hasLight ? f.lightIntensity : 0;
    Color sun = f.lightColor * s.sunlight;
    api.Uniform3f(p["uLightColor"], sun.r * li, sun.g * li, sun.b * li);
    api.Uniform1f(p["uShadowStrength"], shadows ? f.shadowStrength : 0);
    float a = s.ambientIntensity;
    api.Uniform3f(p["uAmbientSky"], s.ambientSky.r * a, s.ambientSky.g * a, s.ambientSky.b * a);
    api.Uniform3f(p["uAmbientGround"], s.ambientGround.r * a, s.ambientGround.g * a, s.ambientGround.b * a);
    api.Uniform3f(p["uEye"], f.eye.x, f.eye.y, f.eye.z);
    SetColor(p["uFogColor"], s.FogColor());
    api.Uniform3f(p["uFog"], s.fog.start, s.fog.end, s.fog.enabled ? 1.0f : 0.0f);
    // The frame's flash and the settings' flash add up but stop at full strength: 0.7 and 0.6 give
    // 1, not 1.3.
    api.Uniform1f(p["uFlash"], Clamp01(f.flash + s.flash));
    // The width of one shadow map texel in texture coordinates, 1/1024 for a map of 1024. It is 0
    // before any map exists, which avoids a division by zero.
    api.Uniform1f(p["uShadowTexel"], shadowSize > 0 ? 1.0f / float(shadowSize) : 0);
    api.Uniform1f(p["uSoftShadows"], softShadows ? 1.0f : 0.0f);
    api.ActiveTexture(GL_TEXTURE0);
    api.BindTexture(GL_TEXTURE_2D, shadowTexture);
    api.Uniform1i(p["uShadowMap"], 0);
    DrawBatches(f.batches, 0);
    // SkyPass and EffectPass do not set culling themselves, so it must not stay on for them.
    api.Disable(GL_CULL_FACE);
  }

  void SkyPass(const RenderFrame& f) {
    const RenderSettings& s = f.settings;
    Mat4 rot = f.view;
    // Elements 12 to 14 are the view's translation. Without it the sky turns with the camera but
    // never comes nearer as the eye moves.
    rot.m[12] = rot.m[13] = rot.m[14] = 0;
    api.UseProgram(skyProgram.id);
    Program& p = skyProgram;
    SetMatrix(p["uViewRotationProjection"], f.projection * rot);
    SetColor(p["uZenith"], s.TintedZenith());
    SetColor(p["uUpper"], s.TintedUpper());
    SetColor(p["uHorizon"], s.TintedHorizon());
    SetColor(p["uGround"], s.FogColor());
    Color sun = s.sky.sun;
    Color t = s.sky.tintColor;
    // The tint is doubled, so 0.5 leaves the sun as it is: 0.8 * 0.5 * 2 = 0.8. A tint of 0.75
    // would give 1.2, which is cut to 1.
    SetColor(p["uSun"], Color(std::min(1.0f, sun.r * t.r * 2), std::min(1.0f, sun.g * t.g * 2), std::min(1.0f, sun.b * t.b * 2)));
    float el = s.sky.sunElevation * kDegToRad;
    // A unit vector in the plane of y and z: an elevation of 30 degrees gives (0, 0.5, 0.87), and
    // 90 degrees points straight up.
    api.Uniform3f(p["uSunDirection"], 0, std::sin(el), std::cos(el));
    api.Uniform1f(p["uSunSize"], s.sky.sunSize * kDegToRad);
    api.Uniform1f(p["uRotation"], s.sky.rotation * kDegToRad);
    api.Uniform1f(p["uFlash"], Clamp01(f.flash + s.flash));
    // The depth buffer was cleared to 1, and GL_LESS would reject sky lying at exactly that depth.
    // Nothing is written to depth, and both settings are put back for the passes that follow.
    api.DepthFunc(GL_LEQUAL);
    api.DepthMask(GL_FALSE);
    GpuMesh& g = Upload(SkyDomeMesh(), false);
    api.BindVertexArray(g.vao);
    api.DrawElements(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
    triangles += uint64_t(g.indexCount / 3);
    api.DepthMask(GL_TRUE);
    api.DepthFunc(GL_LESS);
  }

  void EffectPass(const RenderFrame& f) {
    if (f.effects.empty()) return;
    api.UseProgram(effectProgram.id);
    SetMatrix(effectProgram["uViewProjection"], f.projection * f.view);
    api.Enable(GL_BLEND);
    // Colour is added as it stands and alpha only dims what lies behind. A colour of 0.5 with
    // alpha 0 over 0.4 gives 0.9, a pure glow, while alpha 1 covers the background.
    api.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Effects are still tested against the meshes' depth, but they write none, so one transparent
    // triangle cannot cut out another drawn after it.
    api.DepthMask(GL_FALSE);
    api.BindVertexArray(effectVao);
    api.BindBuffer(GL_ARRAY_BUFFER, effectBuffer);
    api.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(f.effects.size() * sizeof(EffectVertex)), f.effects.data(), GL_STREAM_DRAW);
    api.DrawArrays(GL_TRIANGLES, 0, GLsizei(f.effects.size()));
    ++drawCalls;
    triangles += f.effects.size() / 3;
    api.DepthMask(GL_TRUE);
    api.Disable(GL_BLEND);
  }

  // Draws the frame's meshes into a texture of its size and reads it back, top row first.
  bool DrawOffscreen(const RenderFrame& f, std::vector<unsigned char>& rgba) {
    GLuint textures[2] = {0, 0}, fbo = 0;
    api.GenTextures(2, textures);
    api.BindTexture(GL_TEXTURE_2D, textures[0]);
    api.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, f.width, f.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    api.BindTexture(GL_TEXTURE_2D, textures[1]);
    api.TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, f.width, f.height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    for (GLuint t : textures) {
      api.BindTexture(GL_TEXTURE_2D, t);
      api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    api.GenFramebuffers(1, &fbo);
    api.BindFramebuffer(GL_FRAMEBUFFER, fbo);
    api.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures[0], 0);
    api.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, textures[1], 0);
    const bool complete = api.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
      api.Viewport(0, 0, f.width, f.height);
      // The clear colour's own alpha is kept here, unlike in DrawScene, so that PaintPicture can
      // tell covered pixels from background.
      api.ClearColor(f.clearColor.r, f.clearColor.g, f.clearColor.b, f.clearColor.a);
      api.Enable(GL_DEPTH_TEST);
      api.DepthMask(GL_TRUE);
      api.DepthFunc(GL_LESS);
      api.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      UploadInstances(f);
      MeshPass(f, false, false);
      api.BindVertexArray(0);
      std::vector<unsigned char> rows(size_t(f.width) * f.height * 4);
      api.PixelStorei(GL_PACK_ALIGNMENT, 1);
      api.ReadPixels(0, 0, f.width, f.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
      const size_t row = size_t(f.width) * 4;
      rgba.resize(rows.size());
      // The GL's first row is the bottom one. For a height of 4, output row 0 comes from row 3 and
      // output row 3 from row 0.
      for (int y = 0; y < f.height; ++y) std::copy_n(&rows[size_t(f.height - 1 - y) * row], row, &rgba[size_t(y) * row]);
    }
    api.BindFramebuffer(GL_FRAMEBUFFER, 0);
    api.DeleteFramebuffers(1, &fbo);
    api.DeleteTextures(2, textures);
    return complete;
  }

  // The overlay's vertices and textures, made ready while the scene is still being drawn.
  void PrepareOverlay(const RenderFrame& f) {
    const DrawList2D& list = f.overlay;
    overlayVertices.clear();
    runs.clear();
    if (list.quads.empty()) return;
    for (const Quad2D& q : list.quads) {
      OverlayVertex v[4];
      for (int i = 0; i < 4; ++i)
        v[i] = {q.px[i], q.py[i], q.u[i], q.v[i], {q.color.r, q.color.g, q.color.b, q.color.a}, q.image ? 1.0f : 0.0f};
      // Two triangles share the corner diagonal 0 to 2, making six vertices per quad. OverlayPass
      // counts on that when it turns quad numbers into vertex numbers.
      overlayVertices.insert(overlayVertices.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
    }
    SplitOverlayRuns(list, runs);
    for (const OverlayRun& r : runs)
      if (r.image) Texture(r.image, list);
  }

  // Draws what PrepareOverlay made ready for the same frame, in list order with no depth test, so
  // later quads cover earlier ones. The viewport must already be the full window's.
  void OverlayPass(const RenderFrame& f) {
    const DrawList2D& list = f.overlay;
    if (list.quads.empty()) return;
    api.Disable(GL_DEPTH_TEST);
    api.Enable(GL_BLEND);
    api.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    api.UseProgram(overlayProgram.id);
    api.Uniform2f(overlayProgram["uScreen"], float(std::max(1, f.width)), float(std::max(1, f.height)));
    api.Uniform1i(overlayProgram["uImage"], 0);
    api.ActiveTexture(GL_TEXTURE0);
    api.BindVertexArray(overlayVao);
    api.BindBuffer(GL_ARRAY_BUFFER, overlayBuffer);
    api.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(overlayVertices.size() * sizeof(OverlayVertex)), overlayVertices.data(),
                   GL_STREAM_DRAW);
    for (auto& r : runs) {
      // The textures were uploaded by PrepareOverlay, so this normally just finds them again. A
      // run without an image binds no texture.
      api.BindTexture(GL_TEXTURE_2D, r.image ? Texture(r.image, list) : 0);
      // A run of 2 quads starting at quad 3 covers vertices 18 to 29.
      api.DrawArrays(GL_TRIANGLES, GLint(r.first * 6), GLsizei(r.count * 6));
      ++drawCalls;
      triangles += r.count * 2;
    }
    api.Disable(GL_BLEND);
    api.Enable(GL_DEPTH_TEST);
  }
};

GlRenderer::GlRenderer(SizeSource size) : size_(std::move(size)) {}

GlRenderer::~GlRenderer() = default;

// Begins and finishes in one go. Calling the two halves separately leaves time for other work
// while the driver compiles.
std::shared_ptr<GlRenderer::Device> GlRenderer::OpenDevice(bool gles, std::string& error) {
  std::shared_ptr<Device> device = BeginDevice(gles, error);
  if (!device || !FinishDevice(*device, error)) return nullptr;
  return device;
}

std::shared_ptr<GlRenderer::Device> GlRenderer::BeginDevice(bool gles, std::string& error) {
  // A loaded DrawElementsInstanced stands for the whole function table, so the table is loaded for
  // the first device and reused by later ones. The context must be current before this is called.
  if (!gl::api.DrawElementsInstanced && !gl::Load(sdl::api.GL_GetProcAddress, error)) return nullptr;
  auto device = std::make_shared<Device>();
  device->Begin(gles);
  return device;
}

// Until this succeeds the device's programs have no ids, so it must not be given to UseDevice for
// drawing.
bool GlRenderer::FinishDevice(Device& device, std::string& error) { return device.Finish(error); }

void GlRenderer::UseDevice(std::shared_ptr<Device> device) { device_ = std::move(device); }

std::unique_ptr<GlRenderer> GlRenderer::Create(SizeSource size, bool gles, std::string& error) {
  std::shared_ptr<Device> device = OpenDevice(gles, error);
  if (!device) return nullptr;
  auto r = std::make_unique<GlRenderer>(std::move(size));
  r->UseDevice(std::move(device));
  return r;
}

void GlRenderer::SetQuality(QualityLevel level) {
  // A level set by hand ends the automatic choice; otherwise the next observed frame could change
  // it again.
  autoQuality_.reset();
  level_ = level;
}

void GlRenderer::ChooseQualityAutomatically(Preferences* preferences) {
  autoQuality_ = std::make_unique<AutoQuality>(preferences);
  level_ = autoQuality_->Level();
}

void GlRenderer::Draw(Engine& engine) {
  int w = 0, h = 0;
  if (size_) size_(w, h);
  // With no device or no window area nothing happens, and a requested screenshot stays pending
  // until a frame can be drawn.
  if (!device_ || w <= 0 || h <= 0) return;
  const bool measuring = autoQuality_ && autoQuality_->Measuring();
  // Taken before the build, so the time given to AutoQuality covers preparing the frame as well as
  // drawing it.
  const auto start = std::chrono::steady_clock::now();
  const RenderQuality& q = QualityOf(level_);
  builder_.shadowMapSize = q.shadowMapSize;
  builder_.particleDensity = q.particleDensity;
  builder_.shortestCaster = q.shortestCaster;
  builder_.Build(engine, settings_, OverlaySources(), w, h, frame_);
  // Images painted on first use are painted now, before any pass has its state set.
  for (const ImagePtr& image : frame_.overlay.images) image->Pixels();
  Device& d = *device_;
  ++d.frame;
  d.drawCalls = 0;
  d.triangles = 0;

  DrawScene(w, h);
  d.OverlayPass(frame_);
  api.BindVertexArray(0);

  stats_.drawCalls = d.drawCalls;
  stats_.triangles = d.triangles;
  stats_.meshInstances = int(frame_.instances.size());
  stats_.shadowInstances = int(frame_.shadowInstances.size());
  // A particle is two triangles, six vertices.
  stats_.particles = int(frame_.effects.size() / 6);
  stats_.overlayQuads = int(frame_.overlay.quads.size());
  ++stats_.frames;
  if (d.frame % 60 == 0) d.Evict();

  // Done after the overlay, so the screenshot includes it. The request is dropped whether or not
  // the writing worked, so a failure is not retried each frame; LastCaptureWritten tells the
  // outcome.
  if (!pendingCapture_.empty()) {
    if (!WriteFramebufferPng(pendingCapture_, captureError_))
      Log::Warning("renderer: could not write the screenshot " + pendingCapture_ + " (" + captureError_ + ")");
    pendingCapture_.clear();
  }
  if (autoQuality_) {
    // A measured frame is waited for, so its time is the drawing's, not just the asking.
    if (measuring) api.Finish();
    const float seconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    // The frame is already drawn, so a new level takes effect with the next one.
    if (autoQuality_->Observe(seconds)) level_ = autoQuality_->Level();
  }
}

// The 3D part of a frame, at the quality's share of the window's pixels (within its budget of
// pixels), in the scene target whatever the quality (the window has no depth buffer), then
// copied into the window with its edges smoothed as the quality asks; the HUD goes over it
// afterwards at full size.
void GlRenderer::DrawScene(int w, int h) {
  Device& d = *device_;
  const RenderQuality& q = QualityOf(level_);
  sceneSize_ = SceneSizeFor(q, w, h);
  const int sw = sceneSize_.width, sh = sceneSize_.height;
  // A shadow map is worth its cost only with a light, a visible strength and at least one caster.
  bool shadows = frame_.hasLight && frame_.shadowStrength > 0 && !frame_.shadowBatches.empty();
  // The frame's targets are made before anything is drawn: making one asks the GL whether it is
  // complete, and the answer waits for everything drawn before the question.
  const bool offscreen = d.sceneTarget.Bind(sw, sh);
  const bool shadowMap = shadows && d.EnsureShadowMap(builder_.shadowMapSize);
  d.UploadInstances(frame_);
  if (shadowMap) d.ShadowPass(frame_, builder_.shadowMapSize);
  // Making the shadow map and drawing into it both leave framebuffer 0 bound, so the target is
  // bound a second time.
  if (offscreen) d.sceneTarget.Bind(sw, sh);
  else api.BindFramebuffer(GL_FRAMEBUFFER, 0);
  api.Viewport(0, 0, offscreen ? sw : w, offscreen ? sh : h);
  Color c = frame_.hasCamera ? frame_.clearColor : Color::Black();
  api.ClearColor(c.r, c.g, c.b, 1);
  api.Enable(GL_DEPTH_TEST);
  // Clear obeys the depth mask; with writing off, the old depths would remain.
  api.DepthMask(GL_TRUE);
  api.DepthFunc(GL_LESS);
  api.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Without a camera the scene is plain black, and the overlay still goes over it.
  if (frame_.hasCamera) {
    d.MeshPass(frame_, shadows, q.softShadows);
    d.SkyPass(frame_);
    d.EffectPass(frame_);
  }
  // The scene goes to the rasteriser now, and the overlay's vertices and textures are made
  // ready while it draws: the present below waits for the scene, which in a software
  // rasteriser is the longest wait of a frame (and of the first frame most of all).
  api.Flush();
  d.PrepareOverlay(frame_);
  if (offscreen) {
    d.sceneTarget.Present(w, h, q.smoothEdges);
    // The overlay is laid out in window pixels, so the scene's possibly smaller viewport must not
    // carry over.
    api.Viewport(0, 0, w, h);
  }
}

// Drawn when first shown (the garage's pictures wait for the garage), at twice the size and
// averaged down, for smooth edges without a multisampled target. The frame that shows it paints
// it before its own passes begin; a picture outliving its renderer stays blank.
ImagePtr GlRenderer::RenderPicture(const MeshPtr& mesh, const PictureView& view) {
  // A null result means there is nothing to draw or no area to draw it in, so callers must check
  // for it.
  if (!mesh || mesh->indices.empty() || view.width <= 0 || view.height <= 0) return nullptr;
  auto image = std::make_shared<ImageData>();
  image->width = view.width;
  image->height = view.height;
  // The mesh and view are held by value, so they last until the painting. The renderer is held as
  // a bare pointer, guarded by the weak alive_: once that has expired, this is not touched.
  auto paint = [this, alive = std::weak_ptr<const bool>(alive_), mesh, view](std::vector<uint8_t>& rgba) {
    if (alive.lock() && device_) PaintPicture(mesh, view, rgba);
  };
  image->PaintLater(std::move(paint), /*onDevice=*/true);
  return image;
}

// Runs the overlay sources at the given size just to learn which images they use, then paints
// those ahead of their first frame. Pictures drawn by the device are left for Draw.
void GlRenderer::PaintOverlayImages(int width, int height) {
  DrawList2D list;
  for (const OverlaySource& source : OverlaySources()) source(list, width, height);
  for (const ImagePtr& image : list.images)
    if (!image->PaintsOnDevice()) image->Pixels();
}

// Draws at double size, then makes each pixel from a block of four. If the drawing fails, rgba
// stays as it was passed in.
void GlRenderer::PaintPicture(const MeshPtr& mesh, const PictureView& view, std::vector<uint8_t>& rgba) {
  PictureView large = view;
  large.width *= 2;
  large.height *= 2;
  std::vector<unsigned char> pixels;
  if (!device_->DrawOffscreen(PictureFrame(mesh, large), pixels)) {
    Log::Warning("renderer: could not draw a picture of " + mesh->name);
    return;
  }
  rgba.resize(size_t(view.width) * view.height * 4);
  for (int y = 0; y < view.height; ++y)
    for (int x = 0; x < view.width; ++x) {
      float sum[4] = {0, 0, 0, 0};
      for (int k = 0; k < 4; ++k) {
        // The numbers k = 0 to 3 walk the block: k / 2 picks the row and k % 2 the column. Pixel
        // (1, 0) averages columns 2 and 3 of rows 0 and 1. The rows are already top first, so
        // nothing is flipped here.
        const unsigned char* p = &pixels[(size_t(y * 2 + k / 2) * large.width + size_t(x * 2 + k % 2)) * 4];
        const float a = p[3] / 255.0f;
        for (int c = 0; c < 3; ++c) sum[c] += p[c] * a;
        sum[3] += a;
      }
      unsigned char* out = &rgba[(size_t(y) * view.width + x) * 4];
      // Colour weighted by coverage, so edges do not darken towards the transparent background.
      for (int c = 0; c < 3; ++c) out[c] = sum[3] > 0 ? static_cast<unsigned char>(std::lround(sum[c] / sum[3])) : 0;
      // Two opaque samples of 200 beside two clear ones give colour 400 / 2 = 200 and alpha 2 / 4
      // * 255, rounded to 128. Four clear samples give 0 throughout, without dividing by zero.
      out[3] = static_cast<unsigned char>(std::lround(sum[3] / 4 * 255));
    }
}

// Blocks until the GL has carried out everything asked of it so far.
void GlRenderer::Finish() const { api.Finish(); }

// Only notes the request; the next frame that Draw completes writes the file. True therefore does
// not mean written, and a second request before that frame replaces the first. Until then
// LastCaptureWritten reports the message set here.
bool GlRenderer::CaptureScreenshot(const std::string& path) {
  pendingCapture_ = path;
  captureError_ = "no frame has been drawn since it was asked for";
  return true;
}

bool GlRenderer::LastCaptureWritten(std::string& error) const {
  // An empty message stands for success, which is why WriteFramebufferPng clears it before trying.
  error = captureError_;
  return captureError_.empty();
}

bool GlRenderer::WriteFramebufferPng(const std::string& path, std::string& error) const {
  int w = 0, h = 0;
  if (size_) size_(w, h);
  error.clear();
  return brontor::WriteFramebufferPng(path, w, h, error);
}

bool WriteFramebufferPng(const std::string& path, int w, int h, std::string& error) {
  if (w <= 0 || h <= 0) {
    error = "the window has no size";
    return false;
  }
  // The first factor is widened to size_t, so the product is not computed in int, where a very
  // large window could overflow.
  std::vector<unsigned char> pixels(size_t(w) * h * 4), flipped(pixels.size());
  api.BindFramebuffer(GL_FRAMEBUFFER, 0);
  api.PixelStorei(GL_PACK_ALIGNMENT, 1);
  api.ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows run bottom to top; the file's run top to bottom.
  size_t row = size_t(w) * 4;
  for (int y = 0; y < h; ++y) std::copy_n(&pixels[size_t(h - 1 - y) * row], row, &flipped[size_t(y) * row]);
  // Blending changes the window's alpha too: a half-transparent quad over alpha 1 leaves 0.5 * 0.5
  // + 1 * 0.5 = 0.75. Setting every fourth byte to 255 keeps the picture opaque.
  for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  return WritePng(path, w, h, flipped.data(), error);
}

}  // namespace brontor
