#pragma once

#include <string>

#include "platform/ui/font.h"
#include "platform/ui/graphic.h"

namespace brontor {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// A label. With richText on, colour tags in the string colour its words (see rich_text.h).
// Lines wrap at spaces to the rect's width when wrap is on and may overflow it vertically.
// With bestFit on, the label draws smaller than fontSize where that is needed for it to fit its
// rect without cutting a word, down to minFontSize. Labels do not catch pointer hits unless
// raycastTarget is switched on.
class Text : public ComponentT<Text, Graphic> {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  // Canvas units from line to line at lineSpacing 1 is about 1.16 times this.
  float fontSize = 48;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool richText = true;
  bool wrap = true;
  float lineSpacing = 1;
  bool bestFit = false;
  float minFontSize = 10;
  // Null: Font::Default().
  FontPtr font;

  void Populate(const UiLayout& layout, DrawList2D& out) const override;
  // The size the label draws at in a rect of that many canvas units: fontSize, or less where
  // bestFit shrinks it.
  float FittedFontSize(Vec2 rectSize) const;
};

}  // namespace brontor
