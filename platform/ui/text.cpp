#include "platform/ui/text.h"

#include <algorithm>
#include <vector>

#include "platform/ui/rich_text.h"

namespace brontor {

namespace {

struct Char {
  uint32_t codepoint;
  Color color;
};

// Decodes UTF-8; a broken sequence reads as U+FFFD, which draws as the fallback glyph.
void AppendUtf8(std::string_view s, Color color, std::vector<Char>& out) {
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
    bool ok = extra >= 0 && i + extra < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      ok = (cc & 0xc0) == 0x80;
      cp = (cp << 6) | (cc & 0x3f);
    }
    if (!ok) {
      out.push_back({0xfffd, color});
      ++i;
      continue;
    }
    out.push_back({cp, color});
    i += 1 + extra;
  }
}

struct Line {
  size_t begin, end;  // chars [begin, end)
  float width;
};

float Advance(const Font& f, uint32_t cp) {
  const Glyph* g = f.Find(cp);
  return (g ? *g : f.Fallback()).advance;
}

// Greedy wrapping at spaces; a word longer than the width is cut where it overflows (and cut
// says so, when asked).
std::vector<Line> BreakLines(const Font& font, const std::vector<Char>& chars, float maxWidth, bool wrap,
                             bool* cut = nullptr) {
  std::vector<Line> lines;
  size_t begin = 0, lastSpace = SIZE_MAX;
  float width = 0;
  auto widthOf = [&](size_t b, size_t e) {
    while (e > b && chars[e - 1].codepoint == ' ') --e;
    float w = 0;
    for (size_t k = b; k < e; ++k) w += Advance(font, chars[k].codepoint);
    return w;
  };
  for (size_t i = 0; i < chars.size(); ++i) {
    uint32_t cp = chars[i].codepoint;
    if (cp == '\n') {
      lines.push_back({begin, i, widthOf(begin, i)});
      begin = i + 1, lastSpace = SIZE_MAX, width = 0;
      continue;
    }
    float adv = Advance(font, cp);
    if (wrap && cp != ' ' && width + adv > maxWidth && i > begin) {
      if (cut && lastSpace == SIZE_MAX) *cut = true;
      size_t end = lastSpace != SIZE_MAX ? lastSpace : i;
      lines.push_back({begin, end, widthOf(begin, end)});
      begin = lastSpace != SIZE_MAX ? lastSpace + 1 : i;
      lastSpace = SIZE_MAX;
      width = widthOf(begin, i);
    }
    if (cp == ' ') lastSpace = i;
    width += adv;
  }
  lines.push_back({begin, chars.size(), widthOf(begin, chars.size())});
  return lines;
}

// The largest size from `size` down to `smallest`, in steps of a twentieth, at which the lines
// fit the rect (in the same units as the sizes) and no word is cut.
float FitSize(const Font& font, const std::vector<Char>& chars, float size, float smallest, Vec2 rect, bool wrap,
              float lineSpacing) {
  for (; size > smallest; size *= 0.95f) {
    const float k = size / font.BakeSize();
    bool cut = false;
    std::vector<Line> lines = BreakLines(font, chars, rect.x / k, wrap, &cut);
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width * k);
    const float height = font.LineHeight() * k * lineSpacing * static_cast<float>(lines.size());
    if (!cut && widest <= rect.x && height <= rect.y) return size;
  }
  return smallest;
}

// The size a label of `size` draws at under a text scale, in the units of the rect: a larger
// text grows it where there is room and shrinks it back as far as it must, down to its own size;
// from there bestFit shrinks it as far as minimum.
float DrawnSize(const Font& font, const std::vector<Char>& chars, float size, float textScale, float minimum,
                bool bestFit, Vec2 rect, bool wrap, float lineSpacing) {
  float target = size * textScale;
  if (target > size) {
    const float grown = FitSize(font, chars, target, size, rect, wrap, lineSpacing);
    if (grown > size || !bestFit) return grown;
    target = size;
  }
  return bestFit ? FitSize(font, chars, target, std::min(minimum, size), rect, wrap, lineSpacing) : target;
}

}  // namespace

Text::Fit Text::FitIn(Vec2 rectSize, float textScale) const {
  const FontPtr& f = font ? font : Font::Default();
  Fit fit;
  fit.size = fontSize * textScale;
  if (!f || text.empty()) return fit;
  std::vector<Char> chars;
  AppendUtf8(richText ? StripRichText(text) : text, color, chars);
  fit.size = DrawnSize(*f, chars, fontSize, textScale, minFontSize, bestFit, rectSize, wrap, lineSpacing);
  const float k = fit.size / f->BakeSize();
  if (k <= 0) return fit;
  for (const Line& line : BreakLines(*f, chars, rectSize.x / k, wrap, &fit.cut)) {
    fit.extent.x = std::max(fit.extent.x, line.width * k);
    fit.extent.y += f->LineHeight() * k * lineSpacing;
  }
  fit.measured = true;
  return fit;
}

void Text::Populate(const UiLayout& layout, DrawList2D& out) const {
  const FontPtr& f = font ? font : Font::Default();
  if (!f || text.empty()) return;
  Color base = DrawColor();
  std::vector<Char> chars;
  if (richText) {
    for (const auto& run : ParseRichText(text, base)) AppendUtf8(run.text, run.color, chars);
  } else {
    AppendUtf8(text, base, chars);
  }
  const UiRect& r = layout.rect;
  const float size = DrawnSize(*f, chars, fontSize * layout.scale, layout.textScale, minFontSize * layout.scale,
                               bestFit, {r.w, r.h}, wrap, lineSpacing);
  // Pixels per bake-size unit.
  float k = size / f->BakeSize();
  if (k <= 0) return;
  std::vector<Line> lines = BreakLines(*f, chars, r.w / k, wrap);

  float lineHeight = f->LineHeight() * k * lineSpacing;
  float total = lineHeight * float(lines.size());
  int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  float top = row == 0 ? r.y : row == 1 ? r.y + (r.h - total) * 0.5f : r.y + r.h - total;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    float w = line.width * k;
    float x = column == 0 ? r.x : column == 1 ? r.x + (r.w - w) * 0.5f : r.x + r.w - w;
    float baseline = top + float(li) * lineHeight + (lineHeight - f->LineHeight() * k) * 0.5f + f->Ascent() * k;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Glyph* gp = f->Find(chars[i].codepoint);
      const Glyph& g = gp ? *gp : f->Fallback();
      if (g.x1 > g.x0 && chars[i].codepoint != ' ')
        AddQuad(out, {x + g.x0 * k, baseline + g.y0 * k, (g.x1 - g.x0) * k, (g.y1 - g.y0) * k}, g.u0, g.v0, g.u1,
                g.v1, chars[i].color, f->Atlas());
      x += g.advance * k;
    }
  }
}

}  // namespace brontor
