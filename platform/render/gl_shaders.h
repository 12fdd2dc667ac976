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

// A program asked of the GL and not yet waited for. Asking returns at once; the GL compiles
// and links meanwhile (a browser's in its GPU process, while the game goes on), and only the
// first question about the result waits. Asking for every program before waiting for any costs
// one wait instead of one per shader.
struct PendingProgram {
  const char* name = "";
  unsigned program = 0, vertex = 0, fragment = 0;
};
PendingProgram BeginProgram(const ShaderSource& source, bool gles);
// Waits for it: the program, or 0 and a message naming the shader that failed.
unsigned FinishProgram(PendingProgram& pending, std::string& error);

// Both at once.
unsigned CompileProgram(const ShaderSource& source, bool gles, std::string& error);

}  // namespace brontor::gl
