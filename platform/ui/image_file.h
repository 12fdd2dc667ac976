#pragma once

#include <string>

#include "platform/render/draw2d.h"

namespace brontor {

// Writes an image as a PNG file; false when the file cannot be written.
bool WritePng(const ImageData& image, const std::string& path);

}  // namespace brontor
