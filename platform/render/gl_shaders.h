#pragma once

#include <string>

namespace brontor::gl {

// Shader bodies written once for both GLSL 3.30 core and GLSL ES 3.00; the version line (and
// the ES precision lines) are put in front when the program is compiled.
struct ShaderSource {
  const char* name;
  const char* vertex;
  const char* fragment;
};

extern const ShaderSource kMeshShader;
extern const ShaderSource kShadowShader;
extern const ShaderSource kSkyShader;
extern const ShaderSource kEffectShader;
extern const ShaderSource kOverlayShader;
extern const ShaderSource kPresentShader;
extern const ShaderSource kSmoothPresentShader;

std::string VersionHeader(bool gles);

// Compiles and links one program; 0 and a message naming the shader on failure.
unsigned CompileProgram(const ShaderSource& source, bool gles, std::string& error);

}  // namespace brontor::gl
