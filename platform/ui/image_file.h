#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/render/draw2d.h"

namespace brontor {

// Writes an image as a PNG file; false when the file cannot be written.
bool WritePng(const ImageData& image, const std::string& path);
// Decodes a PNG (or any picture stb_image reads) held in memory; null when it is not one.
ImagePtr DecodePicture(std::span<const uint8_t> bytes);

}  // namespace brontor
