#include "platform/ui/image_file.h"

#include <stb/stb_image_write.h>

namespace brontor {

bool WritePng(const ImageData& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() < size_t(image.width) * image.height * 4) return false;
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

}  // namespace brontor
