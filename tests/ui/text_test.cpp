#include <algorithm>
#include <cmath>

#include "platform/ui/outline.h"
#include "platform/ui/text.h"
#include "tests/ui/ui_fixture.h"

namespace brontor {
namespace {

class TextTest : public UiFixture {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    font = Font::Load(kDefaultFontPath, error);
    ASSERT_TRUE(font) << error;
    Font::SetDefault(font);
  }
  static void TearDownTestSuite() { Font::SetDefault(nullptr); }

  // Bounds of the list's quads.
  static UiRect Bounds(const DrawList2D& list) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Quad2D& q : list.quads)
      for (int i = 0; i < 4; ++i) {
        x0 = std::min(x0, q.px[i]), x1 = std::max(x1, q.px[i]);
        y0 = std::min(y0, q.py[i]), y1 = std::max(y1, q.py[i]);
      }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  Text* Label(const std::string& s, TextAnchor a) {
    Object* o = Element("Label", nullptr, {0.5f, 0.5f}, {0, 0}, {800, 400});  // 140..940 x 760..1160
    auto* t = o->AddComponent<Text>();
    t->text = s;
    t->alignment = a;
    t->fontSize = 60;
    return t;
  }
  static FontPtr font;
};
FontPtr TextTest::font;

TEST(Font, MissingFileGivesOneClearError) {
  std::string error;
  EXPECT_EQ(Font::Load("/no/such/dir/Missing.ttf", error), nullptr);
  EXPECT_NE(error.find("/no/such/dir/Missing.ttf"), std::string::npos) << error;
  error.clear();
  EXPECT_EQ(Font::Load("/proc/self/cmdline", error), nullptr);
  EXPECT_NE(error.find("not a TrueType font"), std::string::npos) << error;
}

// The atlas is cut to the rows its glyphs fill, so each glyph's uv must point at its own ink:
// every inked texel lies in some glyph's box, and every box of a visible glyph holds ink.
TEST_F(TextTest, AtlasHoldsEveryGlyphWhereItsUvSays) {
  const ImageData& atlas = *font->Atlas();
  ASSERT_LT(atlas.height, atlas.width);
  const std::vector<uint8_t>& rgba = atlas.Pixels();
  ASSERT_EQ(rgba.size(), size_t(atlas.width) * atlas.height * 4);
  std::vector<bool> inBox(size_t(atlas.width) * atlas.height, false);
  for (uint32_t c = 32; c <= 0x2212; ++c) {
    const Glyph* g = font->Find(c);
    if (!g) continue;
    const int x0 = int(std::lround(g->u0 * atlas.width)), x1 = int(std::lround(g->u1 * atlas.width));
    const int y0 = int(std::lround(g->v0 * atlas.height)), y1 = int(std::lround(g->v1 * atlas.height));
    ASSERT_TRUE(x0 >= 0 && x1 <= atlas.width && y0 >= 0 && y1 <= atlas.height) << "glyph " << c;
    int ink = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        inBox[size_t(y) * atlas.width + x] = true;
        ink += rgba[(size_t(y) * atlas.width + x) * 4 + 3];
      }
    if (x1 > x0 && y1 > y0) {
      EXPECT_GT(ink, 0) << "glyph " << c << " has no ink where its uv points";
    }
  }
  for (size_t i = 0; i < inBox.size(); ++i)
    if (!inBox[i]) {
      ASSERT_EQ(rgba[i * 4 + 3], 0) << "ink outside every glyph at texel " << i;
    }
}

TEST_F(TextTest, AlignmentPlacesTheLineInsideTheRect) {
  struct Case {
    TextAnchor anchor;
    int column, row;  // 0 start, 1 centre, 2 end
  };
  const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},   {TextAnchor::MiddleCenter, 1, 1},
                        {TextAnchor::LowerRight, 2, 2},  {TextAnchor::UpperCenter, 1, 0},
                        {TextAnchor::MiddleLeft, 0, 1},  {TextAnchor::LowerLeft, 0, 2}};
  Text* t = Label("HUD 42", TextAnchor::UpperLeft);
  for (const Case& c : cases) {
    t->alignment = c.anchor;
    DrawList2D list;
    ui.BuildDrawList(engine, list);
    ASSERT_EQ(list.quads.size(), 5u);  // the space draws nothing
    UiRect b = Bounds(list);
    float left = b.x - 140, right = 940 - (b.x + b.w), top = b.y - 760, bottom = 1160 - (b.y + b.h);
    float gapX[3] = {left, (left - right) / 2, right}, gapY[3] = {top, (top - bottom) / 2, bottom};
    EXPECT_NEAR(gapX[c.column], 0, c.column == 1 ? 2 : 8) << static_cast<int>(c.anchor);
    EXPECT_NEAR(gapY[c.row], 0, c.row == 1 ? 12 : 20) << static_cast<int>(c.anchor);
  }
}

TEST_F(TextTest, LongLinesWrapAtSpacesAndTagsColourGlyphs) {
  Text* t = Label("Tip: smash the <color=red>red</color> cars for more points and coins", TextAnchor::UpperLeft);
  DrawList2D list;
  ui.BuildDrawList(engine, list);
  UiRect b = Bounds(list);
  EXPECT_LE(b.w, 800.5f);
  EXPECT_GT(b.h, 1.5f * 60);  // two lines
  int red = 0;
  for (const Quad2D& q : list.quads) red += q.color == Color(1, 0, 0, 1);
  EXPECT_EQ(red, 3);
  t->wrap = false;
  ui.BuildDrawList(engine, list);
  EXPECT_LT(Bounds(list).h, 80);
}

// A link has no spaces to wrap at: at its size it would be cut in two; fitted, it stays whole on
// one line inside the rect, and a label that fits already keeps its size.
TEST_F(TextTest, BestFitShrinksUntilNoWordIsCutAndTheLinesFit) {
  Text* t = Label("https://play.google.com/store/apps/details?id=com.brontor.game", TextAnchor::MiddleCenter);
  DrawList2D list;
  ui.BuildDrawList(engine, list);
  EXPECT_GT(Bounds(list).h, 1.5f * 60) << "cut over two lines";
  t->bestFit = true;
  const float fitted = t->FittedFontSize({800, 400});
  EXPECT_LT(fitted, 60);
  EXPECT_GT(fitted, 20);
  ui.BuildDrawList(engine, list);
  const UiRect b = Bounds(list);
  EXPECT_LE(b.w, 800.5f);
  EXPECT_LT(b.h, 60) << "one line";
  t->text = "Short";
  EXPECT_EQ(t->FittedFontSize({800, 400}), 60);
  // Wrapping words that are too many for the rect's height shrink too.
  t->text = "one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen";
  EXPECT_LT(t->FittedFontSize({800, 120}), t->FittedFontSize({800, 400}));
}

TEST_F(TextTest, OutlineDrawsFourShiftedCopiesBehind) {
  Text* t = Label("A", TextAnchor::MiddleCenter);
  auto* outline = t->GetObject().AddComponent<Outline>();
  outline->effectColor = Color::Black();
  outline->effectDistance = {4, -4};
  DrawList2D list;
  ui.BuildDrawList(engine, list);
  ASSERT_EQ(list.quads.size(), 5u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(list.quads[i].color, Color::Black());
    EXPECT_NEAR(std::abs(list.quads[i].px[0] - list.quads[4].px[0]), 4, 1e-3f);
  }
  EXPECT_EQ(list.quads[4].color, Color::White());
  outline->SetEnabled(false);
  ui.BuildDrawList(engine, list);
  EXPECT_EQ(list.quads.size(), 1u);
}

}  // namespace
}  // namespace brontor
