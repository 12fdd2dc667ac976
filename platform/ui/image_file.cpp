#include "platform/ui/image_file.h"

#include <stb/stb_image_write.h>

namespace brontor {

bool WritePng(const ImageData& image, const std::string& path) {
  const std::vector<uint8_t>& pixels = image.Pixels();
  if (image.width <= 0 || image.height <= 0 || pixels.size() < size_t(image.width) * image.height * 4) return false;
  return stbi_write_png(path.c_str(), image.width, image.height, 4, pixels.data(), image.width * 4) != 0;
}

}  // namespace brontor
