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
// rect without cutting a word, down to minFontSize. Under a text scale above 1 (larger text) a
// label grows by that much and shrinks back, towards fontSize and no further, only where it
// must to fit. Labels do not catch pointer hits unless raycastTarget is switched on.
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

  // How the label lies in a rect of that many canvas units under a text scale: the size it
  // draws at, the extent of its lines (the widest, and their height) and whether a word had to
  // be broken. Without a font it can only say the size it asks for.
  struct Fit {
    float size = 0;
    Vec2 extent;
    bool cut = false;
    bool measured = false;
  };
  Fit FitIn(Vec2 rectSize, float textScale = 1) const;

  void Populate(const UiLayout& layout, DrawList2D& out) const override;
  // The size the label draws at in a rect of that many canvas units: fontSize (times the text
  // scale), or less where it shrinks to fit.
  float FittedFontSize(Vec2 rectSize, float textScale = 1) const { return FitIn(rectSize, textScale).size; }
};

}  // namespace brontor
