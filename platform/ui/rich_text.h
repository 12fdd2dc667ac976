#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace brontor {

// A stretch of text in one colour.
struct TextRun {
  std::string text;
  Color color;
  bool operator==(const TextRun&) const = default;
};

// Splits a label into runs by its colour tags: <color=red>...</color>, with the named colours
// of the usual rich-text set or #RRGGBB / #RRGGBBAA, optionally quoted; tags nest. Text outside
// any tag has baseColor. A tag colour replaces the colour but keeps baseColor's alpha as a factor,
// so fading a label fades its coloured words too. Anything else that looks like a tag (unknown
// names, bad colours, a stray </color>) is kept as text; an unclosed tag colours to the end.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor);

// The label with its colour tags taken out.
std::string StripRichText(std::string_view text);

// A colour name ("red", "yellow"...) or #RRGGBB / #RRGGBBAA; nothing when it is neither.
std::optional<Color> ParseColorValue(std::string_view value);

}  // namespace brontor
