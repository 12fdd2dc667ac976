#include <gtest/gtest.h>

#include <string>

#include "game/scene/sprites/app_icon.h"
#include "game/scene/sprites/game_sprites.h"
#include "game/scene/sprites/sprite_style.h"
#include "platform/ui/sprite_painter.h"

namespace brontor {
namespace {

// Painting visits only a shape's bounds; every shape and combination must still paint exactly
// what the same distance painted over the whole image does, anti-aliased edges included.
TEST(SpritePainter, ShapesPaintWithinTheirBoundsExactlyAsOverTheWholeImage) {
  const Shape circle = shape::Circle({20.3f, 30}, 12);
  const Shape rect = shape::RoundedRect(30, 8, 40, 25, 6);
  const std::pair<const char*, Shape> cases[] = {
      {"circle", circle},
      {"ellipse", shape::Ellipse({50, 50}, {30, 8})},
      {"rounded rect", rect},
      {"polygon", shape::Polygon({{5, 60}, {60, 75}, {20, 95}, {30, 70}})},
      {"line", shape::Line({10, 10}, {90, 40}, 7)},
      {"ring", shape::Ring({60, 60}, 25, 5)},
      {"union", shape::Union(circle, rect)},
      {"intersect", shape::Intersect(circle, shape::Circle({28, 30}, 10))},
      {"subtract", shape::Subtract(rect, circle)},
      {"grown", shape::Grow(rect, 4.5f)},
      {"translated off the edge", shape::Translate(circle, {-15, 75})},
  };
  for (const auto& [name, s] : cases) {
    SpritePainter bounded(100, 100), whole(100, 100);
    bounded.FillOutlined(s, Paint::Linear({0, 0}, Color::White(), {0, 100}, Color::FromRgb8(20, 40, 200)), Color(0, 0, 0, 0.7f), 3);
    Shape unbounded([s](Vec2 p) { return s(p); });
    whole.FillOutlined(unbounded, Paint::Linear({0, 0}, Color::White(), {0, 100}, Color::FromRgb8(20, 40, 200)), Color(0, 0, 0, 0.7f), 3);
    EXPECT_EQ(bounded.Finish()->Pixels(), whole.Finish()->Pixels()) << name;
  }
}

TEST(SpritePainter, PixelsArePaintedWhenFirstRead) {
  SpritePainter p(8, 4);
  p.FillCircle({4, 2}, 3, Color::White());
  ImagePtr image = p.Finish();
  EXPECT_EQ(image->width, 8);
  EXPECT_TRUE(image->rgba.empty()) << "a game that never shows the image never pays for it";
  EXPECT_EQ(image->Pixels().size(), 8u * 4 * 4);
  EXPECT_EQ(image->Pixels()[(2 * 8 + 4) * 4 + 3], 255);
}

TEST(Sprites, EveryCatalogueSpriteIsPaintedWithARimAndAClearSurround) {
  for (const SpriteEntry& e : SpriteCatalogue()) {
    ImagePtr img = FindSprite(e.name);
    ASSERT_TRUE(img) << e.name;
    EXPECT_EQ(FindSprite(e.name), img) << e.name << " is painted once";
    const std::vector<uint8_t>& pixels = img->Pixels();
    ASSERT_EQ(pixels.size(), size_t(img->width) * img->height * 4) << e.name;
    size_t opaque = 0, ink = 0, n = size_t(img->width) * img->height;
    for (size_t i = 0; i < n; ++i) {
      const uint8_t* p = &pixels[i * 4];
      opaque += p[3] == 255;
      ink += p[3] == 255 && p[0] < 0x30 && p[1] < 0x30 && p[2] < 0x40;
    }
    EXPECT_GT(opaque, n / 6) << e.name;
    if (e.name != "BarFill") {
      EXPECT_GT(ink, n / 40) << e.name << " needs its dark rim";
      EXPECT_EQ(pixels[3], 0) << e.name << " corner should be clear";
    }
  }
  EXPECT_EQ(FindSprite("NoSuchSprite"), nullptr);
  EXPECT_GT(SpriteBorder("Panel").left, 0);
  EXPECT_EQ(SpriteBorder("Coin").left, 0);
}

TEST(Sprites, TheAppIconIsARoundedTileAtEverySize) {
  for (int size : {48, 256}) {
    ImagePtr icon = PaintAppIcon(size);
    ASSERT_EQ(icon->width, size);
    const std::vector<uint8_t>& px = icon->Pixels();
    auto alpha = [&](int x, int y) { return px[(size_t(y) * size + x) * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0), 0) << size << ": the corners stay clear";
    EXPECT_EQ(alpha(size - 1, size - 1), 0) << size;
    EXPECT_EQ(alpha(size / 2, size / 2), 255) << size;
    EXPECT_EQ(alpha(size / 10, size / 2), 255) << size << ": the tile reaches near the edge";
  }
}

}  // namespace
}  // namespace brontor
