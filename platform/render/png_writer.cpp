#include <stb/stb_image_write.h>

#include "platform/render/gl_renderer.h"

namespace brontor {

bool WritePng(const std::string& path, int width, int height, const unsigned char* rgba) {
  if (width <= 0 || height <= 0 || !rgba) return false;
  return stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4) != 0;
}

}  // namespace brontor
