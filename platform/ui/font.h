#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/draw2d.h"

namespace brontor {

// The bold, readable face every label uses unless it names another.
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// One baked glyph: its box relative to the pen on the baseline (y down) and its atlas uv, both
// at the font's bake size.
struct Glyph {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  float advance = 0;
};

class Font;
using FontPtr = std::shared_ptr<const Font>;

// A TrueType face baked once into an atlas (white, coverage in alpha) at one large size; labels
// scale it to their font size.
class Font {
 public:
  // Bakes the file's printable Latin-1 glyphs. On failure returns null and says why in error,
  // naming the file.
  static FontPtr Load(const std::string& path, std::string& error, float bakeSize = 64);

  const Glyph* Find(uint32_t codepoint) const;
  // The glyph drawn for characters the face lacks.
  const Glyph& Fallback() const { return fallback_; }
  float BakeSize() const { return bakeSize_; }
  // Baseline metrics at the bake size, y down: ascent above the baseline, descent below it.
  float Ascent() const { return ascent_; }
  float Descent() const { return descent_; }
  float LineHeight() const { return lineHeight_; }
  const ImagePtr& Atlas() const { return atlas_; }

  // The font labels use when they name none (set by the app once the face is loaded).
  static void SetDefault(FontPtr font);
  static const FontPtr& Default();

 private:
  Font() = default;
  std::unordered_map<uint32_t, Glyph> glyphs_;
  Glyph fallback_;
  float bakeSize_ = 0, ascent_ = 0, descent_ = 0, lineHeight_ = 0;
  ImagePtr atlas_;
};

}  // namespace brontor
