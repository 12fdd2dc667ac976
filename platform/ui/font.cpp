#include "platform/ui/font.h"

#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace brontor {

namespace {

struct Range {
  int first;
  int count;
};
// Printable ASCII, printable Latin-1, the bullet and ellipsis, and the minus sign of an amount
// taken away.
constexpr Range kRanges[] = {{32, 95}, {160, 96}, {0x2022, 1}, {0x2026, 1}, {0x2212, 1}};
constexpr int kAtlasSize = 1024;

FontPtr& DefaultSlot() {
  static FontPtr font;
  return font;
}

}  // namespace

FontPtr Font::Load(const std::string& path, std::string& error, float bakeSize) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open font file " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  // Read in large pieces: a character at a time costs a call each, which a browser's first
  // frame notices.
  std::vector<unsigned char> ttf;
  char piece[16384];
  while (in.read(piece, sizeof piece) || in.gcount() > 0) ttf.insert(ttf.end(), piece, piece + in.gcount());
  stbtt_fontinfo info;
  int offset = ttf.empty() ? -1 : stbtt_GetFontOffsetForIndex(ttf.data(), 0);
  if (ttf.empty() || offset < 0 || !stbtt_InitFont(&info, ttf.data(), offset)) {
    error = "font file " + path + " is not a TrueType font";
    return nullptr;
  }

  std::vector<unsigned char> coverage(kAtlasSize * kAtlasSize);
  stbtt_pack_context pack;
  std::vector<stbtt_pack_range> ranges;
  std::vector<std::vector<stbtt_packedchar>> packed;
  for (const Range& r : kRanges) packed.emplace_back(r.count);
  for (size_t i = 0; i < std::size(kRanges); ++i) {
    stbtt_pack_range pr{};
    pr.font_size = bakeSize;
    pr.first_unicode_codepoint_in_range = kRanges[i].first;
    pr.num_chars = kRanges[i].count;
    pr.chardata_for_range = packed[i].data();
    ranges.push_back(pr);
  }
  bool ok = stbtt_PackBegin(&pack, coverage.data(), kAtlasSize, kAtlasSize, 0, 2, nullptr) &&
            stbtt_PackFontRanges(&pack, ttf.data(), offset, ranges.data(), static_cast<int>(ranges.size()));
  stbtt_PackEnd(&pack);
  if (!ok) {
    error = "font file " + path + " does not fit its atlas at size " + std::to_string(bakeSize);
    return nullptr;
  }

  // The glyphs fill only the top rows of the square they were packed into; the image keeps just
  // those, since it is held twice (here and by the renderer) for the whole run.
  int usedRows = 1;
  for (const auto& range : packed)
    for (const stbtt_packedchar& pc : range) usedRows = std::max(usedRows, int(pc.y1) + 1);
  const int atlasHeight = std::min(kAtlasSize, usedRows);

  auto font = std::shared_ptr<Font>(new Font());
  font->bakeSize_ = bakeSize;
  float scale = stbtt_ScaleForPixelHeight(&info, bakeSize);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  font->ascent_ = ascent * scale;
  font->descent_ = -descent * scale;
  font->lineHeight_ = (ascent - descent + gap) * scale;
  for (size_t i = 0; i < std::size(kRanges); ++i)
    for (int k = 0; k < kRanges[i].count; ++k) {
      const stbtt_packedchar& pc = packed[i][k];
      Glyph g{pc.xoff, pc.yoff, pc.xoff2, pc.yoff2,
              pc.x0 / float(kAtlasSize), pc.y0 / float(atlasHeight), pc.x1 / float(kAtlasSize), pc.y1 / float(atlasHeight),
              pc.xadvance};
      font->glyphs_[static_cast<uint32_t>(kRanges[i].first + k)] = g;
    }
  font->fallback_ = font->glyphs_['?'];

  auto atlas = std::make_shared<ImageData>();
  atlas->width = kAtlasSize;
  atlas->height = atlasHeight;
  atlas->rgba.resize(size_t(kAtlasSize) * atlasHeight * 4);
  for (size_t i = 0; i < atlas->rgba.size() / 4; ++i) {
    atlas->rgba[i * 4 + 0] = atlas->rgba[i * 4 + 1] = atlas->rgba[i * 4 + 2] = 255;
    atlas->rgba[i * 4 + 3] = coverage[i];
  }
  font->atlas_ = std::move(atlas);
  return font;
}

const Glyph* Font::Find(uint32_t codepoint) const {
  auto it = glyphs_.find(codepoint);
  return it == glyphs_.end() ? nullptr : &it->second;
}

void Font::SetDefault(FontPtr font) { DefaultSlot() = std::move(font); }
const FontPtr& Font::Default() { return DefaultSlot(); }

}  // namespace brontor
