#include <gtest/gtest.h>

#include <string>

#include "game/scene/sprites/game_sprites.h"
#include "game/scene/sprites/sprite_style.h"

namespace brontor {
namespace {

TEST(Sprites, EveryCatalogueSpriteIsPaintedWithARimAndAClearSurround) {
  for (const SpriteEntry& e : SpriteCatalogue()) {
    ImagePtr img = FindSprite(e.name);
    ASSERT_TRUE(img) << e.name;
    EXPECT_EQ(FindSprite(e.name), img) << e.name << " is painted once";
    ASSERT_EQ(img->rgba.size(), size_t(img->width) * img->height * 4) << e.name;
    size_t opaque = 0, ink = 0, n = size_t(img->width) * img->height;
    for (size_t i = 0; i < n; ++i) {
      const uint8_t* p = &img->rgba[i * 4];
      opaque += p[3] == 255;
      ink += p[3] == 255 && p[0] < 0x30 && p[1] < 0x30 && p[2] < 0x40;
    }
    EXPECT_GT(opaque, n / 6) << e.name;
    if (e.name != "BarFill") {
      EXPECT_GT(ink, n / 40) << e.name << " needs its dark rim";
      EXPECT_EQ(img->rgba[3], 0) << e.name << " corner should be clear";
    }
  }
  EXPECT_EQ(FindSprite("NoSuchSprite"), nullptr);
  EXPECT_GT(SpriteBorder("Panel").left, 0);
  EXPECT_EQ(SpriteBorder("Coin").left, 0);
}

}  // namespace
}  // namespace brontor
