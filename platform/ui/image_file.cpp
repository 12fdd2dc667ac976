#include "platform/ui/image_file.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <memory>

namespace brontor {

bool WritePng(const ImageData& image, const std::string& path) {
  const std::vector<uint8_t>& pixels = image.Pixels();
  if (image.width <= 0 || image.height <= 0 || pixels.size() < size_t(image.width) * image.height * 4) return false;
  return stbi_write_png(path.c_str(), image.width, image.height, 4, pixels.data(), image.width * 4) != 0;
}

ImagePtr DecodePicture(std::span<const uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > INT_MAX) return nullptr;
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!pixels) return nullptr;
  auto image = std::make_shared<ImageData>();
  image->width = w;
  image->height = h;
  image->rgba.assign(pixels, pixels + size_t(w) * h * 4);
  stbi_image_free(pixels);
  return image;
}

}  // namespace brontor
