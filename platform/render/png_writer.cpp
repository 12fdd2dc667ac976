#include <stb/stb_image_write.h>

#include <vector>

#include "platform/render/gl_renderer.h"
#include "platform/storage/file_io.h"

namespace brontor {

bool WritePng(const std::string& path, int width, int height, const unsigned char* rgba, std::string& error) {
  if (width <= 0 || height <= 0 || !rgba) {
    error = "there is no frame to write";
    return false;
  }
  // Encoded in memory first: stb's own file writing does not report a failed write or close.
  std::vector<uint8_t> png;
  auto append = [](void* context, void* data, int size) {
    auto* bytes = static_cast<const uint8_t*>(data);
    static_cast<std::vector<uint8_t>*>(context)->insert(static_cast<std::vector<uint8_t>*>(context)->end(), bytes,
                                                        bytes + size);
  };
  if (stbi_write_png_to_func(append, &png, width, height, 4, rgba, width * 4) == 0) {
    error = "the frame could not be encoded";
    return false;
  }
  return WriteWholeFile(path, png, error);
}

}  // namespace brontor
