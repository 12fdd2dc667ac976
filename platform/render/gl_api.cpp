/*
 * Fills the one shared table of GL function pointers by name, stopping at the first lookup that
 * returns null.
 */
#include "platform/render/gl_api.h"

namespace brontor::gl {

Api api;

bool Load(void* (*lookup)(const char*), std::string& error) {
// The pasted name has to match the driver's spelling exactly: Clear asks for glClear.
#define BRONTOR_GL_LOAD(type, name)                                  \
  api.name = reinterpret_cast<type>(lookup("gl" #name));              \
  if (!api.name) {                                                    \
    error = "the graphics driver lacks the OpenGL function gl" #name; \
    return false;                                                     \
  }
  BRONTOR_GL_FUNCTIONS(BRONTOR_GL_LOAD)
#undef BRONTOR_GL_LOAD
  return true;
}

}  // namespace brontor::gl
