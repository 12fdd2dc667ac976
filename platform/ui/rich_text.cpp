#include "platform/ui/rich_text.h"

#include <algorithm>
#include <cctype>

namespace brontor {

namespace {

struct NamedColor {
  std::string_view name;
  Color color;
};

// The rich-text colour names and values labels may use.
constexpr NamedColor kNamedColors[] = {
    {"aqua", Color::FromRgb8(0x00, 0xff, 0xff)},      {"black", Color::FromRgb8(0x00, 0x00, 0x00)},
    {"blue", Color::FromRgb8(0x00, 0x00, 0xff)},      {"brown", Color::FromRgb8(0xa5, 0x2a, 0x2a)},
    {"cyan", Color::FromRgb8(0x00, 0xff, 0xff)},      {"darkblue", Color::FromRgb8(0x00, 0x00, 0xa0)},
    {"fuchsia", Color::FromRgb8(0xff, 0x00, 0xff)},   {"green", Color::FromRgb8(0x00, 0x80, 0x00)},
    {"grey", Color::FromRgb8(0x80, 0x80, 0x80)},      {"gray", Color::FromRgb8(0x80, 0x80, 0x80)},
    {"lightblue", Color::FromRgb8(0xad, 0xd8, 0xe6)}, {"lime", Color::FromRgb8(0x00, 0xff, 0x00)},
    {"magenta", Color::FromRgb8(0xff, 0x00, 0xff)},   {"maroon", Color::FromRgb8(0x80, 0x00, 0x00)},
    {"navy", Color::FromRgb8(0x00, 0x00, 0x80)},      {"olive", Color::FromRgb8(0x80, 0x80, 0x00)},
    {"orange", Color::FromRgb8(0xff, 0xa5, 0x00)},    {"purple", Color::FromRgb8(0x80, 0x00, 0x80)},
    {"red", Color::FromRgb8(0xff, 0x00, 0x00)},       {"silver", Color::FromRgb8(0xc0, 0xc0, 0xc0)},
    {"teal", Color::FromRgb8(0x00, 0x80, 0x80)},      {"white", Color::FromRgb8(0xff, 0xff, 0xff)},
    {"yellow", Color::FromRgb8(0xff, 0xff, 0x00)},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A tag at text[pos] ('<'): its length and, for an opening colour tag, the colour.
struct Tag {
  enum Kind { None, Open, Close } kind = None;
  size_t length = 0;
  Color color;
};

Tag ReadTag(std::string_view text, size_t pos) {
  size_t close = text.find('>', pos);
  if (close == std::string_view::npos) return {};
  std::string_view body = text.substr(pos + 1, close - pos - 1);
  Tag tag;
  tag.length = close - pos + 1;
  if (EqualsIgnoreCase(body, "/color")) {
    tag.kind = Tag::Close;
    return tag;
  }
  constexpr std::string_view kOpen = "color=";
  if (body.size() <= kOpen.size() || !EqualsIgnoreCase(body.substr(0, kOpen.size()), kOpen)) return {};
  std::string_view value = body.substr(kOpen.size());
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  auto color = ParseColorValue(value);
  if (!color) return {};
  tag.kind = Tag::Open;
  tag.color = *color;
  return tag;
}

}  // namespace

std::optional<Color> ParseColorValue(std::string_view value) {
  if (!value.empty() && value.front() == '#') {
    std::string_view hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
      int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color::FromRgb8(bytes[0], bytes[1], bytes[2], bytes[3]);
  }
  for (const auto& named : kNamedColors)
    if (EqualsIgnoreCase(named.name, value)) return named.color;
  return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor) {
  std::vector<TextRun> runs;
  std::vector<Color> stack;
  std::string pending;
  auto current = [&] {
    if (stack.empty()) return baseColor;
    Color c = stack.back();
    return c.WithAlpha(c.a * baseColor.a);
  };
  auto flush = [&] {
    if (pending.empty()) return;
    Color c = current();
    if (!runs.empty() && runs.back().color == c)
      runs.back().text += pending;
    else
      runs.push_back({pending, c});
    pending.clear();
  };
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      Tag tag = ReadTag(text, i);
      if (tag.kind == Tag::Open) {
        flush();
        stack.push_back(tag.color);
        i += tag.length;
        continue;
      }
      if (tag.kind == Tag::Close && !stack.empty()) {
        flush();
        stack.pop_back();
        i += tag.length;
        continue;
      }
    }
    pending += text[i++];
  }
  flush();
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  for (const auto& run : ParseRichText(text, Color::White())) out += run.text;
  return out;
}

}  // namespace brontor
