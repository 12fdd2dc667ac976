#include "platform/render/gl_shaders.h"

#include <vector>

#include "platform/render/gl_api.h"

namespace brontor::gl {

namespace {

const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iTint;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vNormal;
out vec4 vColor;
out vec3 vWorld;
out vec4 vShadow;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(iModel) * aNormal;
  vColor = aColor * iTint;
  vShadow = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

const char* kMeshFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in vec3 vWorld;
in vec4 vShadow;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform float uShadowStrength;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec3 uFog;
uniform float uFlash;
uniform float uShadowTexel;
uniform float uSoftShadows;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;

float ShadowLight(float facing) {
  vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float bias = mix(0.0025, 0.0006, facing);
  float z = p.z - bias;
  if (uSoftShadows < 0.5) return texture(uShadowMap, vec3(p.xy, z));
  float o = uShadowTexel * 1.25;
  float s = texture(uShadowMap, vec3(p.xy, z)) * 2.0;
  s += texture(uShadowMap, vec3(p.xy + vec2(-o, -o), z));
  s += texture(uShadowMap, vec3(p.xy + vec2(o, -o), z));
  s += texture(uShadowMap, vec3(p.xy + vec2(-o, o), z));
  s += texture(uShadowMap, vec3(p.xy + vec2(o, o), z));
  return s / 6.0;
}

void main() {
  vec3 n = normalize(vNormal);
  float facing = max(dot(n, -uLightDirection), 0.0);
  float lit = 1.0;
  // Without shadows (a stormy sky) the map is not read at all.
  if (facing > 0.0 && uShadowStrength > 0.0) lit = mix(1.0, ShadowLight(facing), uShadowStrength);
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 color = vColor.rgb * (ambient + uLightColor * facing * lit) + vColor.rgb * uFlash * 0.6;
  float d = length(vWorld - uEye);
  float fog = clamp((d - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0) * uFog.z;
  fragColor = vec4(mix(color, uFogColor, fog * fog * (3.0 - 2.0 * fog)), vColor.a);
}
)";

const char* kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uLightViewProjection;
void main() {
  gl_Position = uLightViewProjection * (iModel * vec4(aPosition, 1.0));
}
)";

const char* kShadowFragment = R"(
out vec4 fragColor;
void main() {
  fragColor = vec4(1.0);
}
)";

const char* kSkyVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewRotationProjection;
out vec3 vDirection;
void main() {
  vDirection = aPosition;
  vec4 p = uViewRotationProjection * vec4(aPosition, 1.0);
  gl_Position = p.xyww;
}
)";

// A banded gradient with a striped low sun and streaks of cloud, turned by uRotation.
const char* kSkyFragment = R"(
in vec3 vDirection;
uniform vec3 uZenith;
uniform vec3 uUpper;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSun;
uniform vec3 uSunDirection;
uniform float uSunSize;
uniform float uRotation;
uniform float uFlash;
out vec4 fragColor;
void main() {
  vec3 d = normalize(vDirection);
  float c = cos(uRotation), s = sin(uRotation);
  d = vec3(c * d.x - s * d.z, d.y, s * d.x + c * d.z);
  float h = d.y;
  float band = floor(max(h, 0.0) * 24.0) / 24.0;
  float e = mix(max(h, 0.0), band, 0.55);
  vec3 sky = e < 0.22 ? mix(uHorizon, uUpper, e / 0.22) : mix(uUpper, uZenith, clamp((e - 0.22) / 0.55, 0.0, 1.0));
  if (h < 0.0) sky = mix(uHorizon, uGround, clamp(-h * 6.0, 0.0, 1.0));
  float az = atan(d.x, d.z);
  float cloud = sin(az * 5.0 + 1.3) * 0.5 + sin(az * 11.0 + 0.4) * 0.3 + sin(az * 23.0) * 0.2;
  float hb = smoothstep(0.02, 0.07, h) * (1.0 - smoothstep(0.12, 0.2, h));
  float streak = step(0.55, cloud) * hb * step(0.5, fract(h * 38.0));
  sky = mix(sky, mix(uUpper, vec3(1.0), 0.35), streak * 0.45);
  float sunAngle = acos(clamp(dot(d, uSunDirection), -1.0, 1.0));
  float disc = 1.0 - smoothstep(uSunSize * 0.97, uSunSize, sunAngle);
  float lines = (h < uSunDirection.y) ? step(0.35, fract((uSunDirection.y - h) * 60.0)) : 1.0;
  sky = mix(sky, uSun, disc * lines);
  sky += uSun * 0.25 * (1.0 - smoothstep(0.0, uSunSize * 3.5, sunAngle)) * (1.0 - disc);
  sky += vec3(0.75, 0.8, 1.0) * uFlash * 0.7;
  fragColor = vec4(sky, 1.0);
}
)";

const char* kEffectVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* kEffectFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

const char* kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aTextured;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out float vTextured;
void main() {
  vUv = aUv;
  vColor = aColor;
  vTextured = aTextured;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vTextured;
uniform sampler2D uImage;
out vec4 fragColor;
void main() {
  vec4 t = vTextured > 0.5 ? texture(uImage, vUv) : vec4(1.0);
  fragColor = vColor * t;
}
)";

// The scene drawn at its own size, stretched over the window by the two triangles of a quad
// that covers it exactly: into a window without a depth buffer, Mesa's software rasteriser
// copies such a quad on its 8-bit fast path, where one larger triangle is shaded pixel by pixel.
const char* kPresentVertex = R"(
out vec2 vUv;
const int kCorner[6] = int[6](0, 1, 2, 2, 1, 3);
void main() {
  int corner = kCorner[gl_VertexID];
  vUv = vec2(float(corner & 1), float(corner >> 1));
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kPresentFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() {
  fragColor = texture(uScene, vUv);
}
)";

// The high setting's edges: the scene copied with its stair-stepped edges blended along their
// run (a fast approximate anti-aliasing after the frame, in place of drawing it multisampled,
// which costs a software rasteriser more than the rest of the frame). Where the neighbourhood's
// contrast is low, the pixel is kept as it is, so flat colours and the sky stay exact.
const char* kSmoothPresentFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
// The neighbourhood is read texel by texel (unfiltered reads cost a software rasteriser a
// quarter of filtered ones); only the blend along the run reads between texels.
vec3 Texel(ivec2 at, ivec2 last) { return texelFetch(uScene, clamp(at, ivec2(0), last), 0).rgb; }
void main() {
  ivec2 last = textureSize(uScene, 0) - 1;
  ivec2 at = ivec2(vUv / uTexel);
  vec3 centre = Texel(at, last);
  vec3 nw = Texel(at + ivec2(-1, -1), last);
  vec3 ne = Texel(at + ivec2(1, -1), last);
  vec3 sw = Texel(at + ivec2(-1, 1), last);
  vec3 se = Texel(at + ivec2(1, 1), last);
  float lc = Luma(centre), lnw = Luma(nw), lne = Luma(ne), lsw = Luma(sw), lse = Luma(se);
  float lowest = min(lc, min(min(lnw, lne), min(lsw, lse)));
  float highest = max(lc, max(max(lnw, lne), max(lsw, lse)));
  // Across the edge the luma changes most; its run is at right angles to that.
  vec2 run = vec2(-((lnw + lne) - (lsw + lse)), (lnw + lsw) - (lne + lse));
  float damp = max((lnw + lne + lsw + lse) * 0.03125, 1.0 / 128.0);
  run = clamp(run / (min(abs(run.x), abs(run.y)) + damp), -8.0, 8.0) * uTexel;
  vec3 near = 0.5 * (texture(uScene, vUv - run / 6.0).rgb + texture(uScene, vUv + run / 6.0).rgb);
  vec3 far = 0.5 * near + 0.25 * (texture(uScene, vUv - run * 0.5).rgb + texture(uScene, vUv + run * 0.5).rgb);
  float lf = Luma(far);
  // The longer reach is kept unless it strays outside the neighbourhood (a corner or a thin line).
  vec3 smoothed = lf < lowest || lf > highest ? near : far;
  fragColor = vec4(highest - lowest < max(0.0312, highest * 0.125) ? centre : smoothed, 1.0);
}
)";

unsigned BeginStage(GLenum stage, const char* body, bool gles) {
  std::string header = VersionHeader(gles);
  const char* parts[2] = {header.c_str(), body};
  GLuint shader = api.CreateShader(stage);
  api.ShaderSource(shader, 2, parts, nullptr);
  api.CompileShader(shader);
  return shader;
}

bool Compiled(GLuint shader, const char* name, const char* stage, std::string& error) {
  GLint ok = 0;
  api.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return true;
  char log[1024] = {};
  api.GetShaderInfoLog(shader, sizeof(log), nullptr, log);
  error = std::string("the ") + name + " " + stage + " shader does not compile: " + log;
  return false;
}

}  // namespace

const ShaderSource kMeshShader{"mesh", kMeshVertex, kMeshFragment};
const ShaderSource kShadowShader{"shadow", kShadowVertex, kShadowFragment};
const ShaderSource kSkyShader{"sky", kSkyVertex, kSkyFragment};
const ShaderSource kEffectShader{"effect", kEffectVertex, kEffectFragment};
const ShaderSource kOverlayShader{"overlay", kOverlayVertex, kOverlayFragment};
const ShaderSource kPresentShader{"present", kPresentVertex, kPresentFragment};
const ShaderSource kSmoothPresentShader{"smoothing present", kPresentVertex, kSmoothPresentFragment};

std::string VersionHeader(bool gles) {
  return gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n"
              : "#version 330 core\n";
}

PendingProgram BeginProgram(const ShaderSource& source, bool gles) {
  PendingProgram p;
  p.name = source.name;
  p.vertex = BeginStage(GL_VERTEX_SHADER, source.vertex, gles);
  p.fragment = BeginStage(GL_FRAGMENT_SHADER, source.fragment, gles);
  p.program = api.CreateProgram();
  api.AttachShader(p.program, p.vertex);
  api.AttachShader(p.program, p.fragment);
  api.LinkProgram(p.program);
  return p;
}

unsigned FinishProgram(PendingProgram& p, std::string& error) {
  GLint ok = 0;
  api.GetProgramiv(p.program, GL_LINK_STATUS, &ok);
  // A shader is asked about before it is deleted: WebGL answers nothing about a deleted one.
  if (!ok && Compiled(p.vertex, p.name, "vertex", error) && Compiled(p.fragment, p.name, "fragment", error)) {
    char log[1024] = {};
    api.GetProgramInfoLog(p.program, sizeof(log), nullptr, log);
    error = std::string("the ") + p.name + " shaders do not link: " + log;
  }
  // Detached, the shaders go at once, and with them what the compiler kept for them.
  api.DetachShader(p.program, p.vertex);
  api.DetachShader(p.program, p.fragment);
  api.DeleteShader(p.vertex);
  api.DeleteShader(p.fragment);
  if (!ok) api.DeleteProgram(p.program);
  const unsigned program = ok ? p.program : 0;
  p = PendingProgram{};
  return program;
}

unsigned CompileProgram(const ShaderSource& source, bool gles, std::string& error) {
  PendingProgram pending = BeginProgram(source, gles);
  return FinishProgram(pending, error);
}

}  // namespace brontor::gl
