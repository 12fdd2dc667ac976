#include <cstdlib>

#include "game/scene/sprites/game_sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/image_file.h"
#include "platform/ui/outline.h"
#include "platform/ui/switch.h"
#include "platform/ui/text.h"
#include "tests/ui/raster.h"
#include "tests/ui/ui_fixture.h"

namespace brontor {
namespace {

// A HUD like the game's, drawn by the software rasteriser: it checks that the pieces land where
// the layout puts them, and with BRONTOR_UI_SNAPSHOT_DIR set it writes the frames as PNG files
// to look at (the sprite_sheet tool draws the whole sprite catalogue).
class HudSnapshot : public UiFixture {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    Font::SetDefault(Font::Load(kDefaultFontPath, error));
    ASSERT_TRUE(Font::Default()) << error;
  }
  static void TearDownTestSuite() { Font::SetDefault(nullptr); }

  Text* Label(const std::string& name, Object* parent, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& s,
              float fontSize, TextAnchor align = TextAnchor::MiddleCenter) {
    auto* t = Element(name, parent, anchor, pos, size)->AddComponent<Text>();
    t->text = s;
    t->fontSize = fontSize;
    t->alignment = align;
    auto* o = t->GetObject().AddComponent<Outline>();
    o->effectDistance = {3, -3};
    return t;
  }
  Image* Icon(const std::string& name, Object* parent, Vec2 anchor, Vec2 pos, Vec2 size, std::string_view sprite) {
    Image* img = Panel(name, parent, anchor, pos, size);
    ApplySprite(*img, sprite);
    return img;
  }
  void Write(const ImageData& img, const std::string& file) {
    if (const char* dir = std::getenv("BRONTOR_UI_SNAPSHOT_DIR")) {
      EXPECT_TRUE(WritePng(img, std::string(dir) + "/" + file));
    }
  }
};

TEST_F(HudSnapshot, SampleHudDrawsWhereTheLayoutSays) {
  Image* top = Panel("Top", nullptr, {0.5f, 1}, {0, -110}, {1040, 190});
  ApplySprite(*top, "Panel");
  top->color = Color::FromRgb8(0x3b, 0x2a, 0x8c);
  Icon("CoinIcon", &top->GetObject(), {0, 0.5f}, {80, 30}, {80, 80}, "Coin");
  Label("Coins", &top->GetObject(), {0, 0.5f}, {250, 30}, {240, 80}, "$1250", 56, TextAnchor::MiddleLeft)->color =
      Color::FromRgb8(0xff, 0xe8, 0x4a);
  Icon("DiamondIcon", &top->GetObject(), {0, 0.5f}, {420, 30}, {80, 80}, "Diamond");
  Label("Diamonds", &top->GetObject(), {0, 0.5f}, {540, 30}, {140, 80}, "12", 56, TextAnchor::MiddleLeft);
  Label("Level", &top->GetObject(), {1, 0.5f}, {-200, 30}, {360, 80}, "Level <color=red>4</color>", 56);
  Image* back = Panel("BarBack", &top->GetObject(), {0.5f, 0}, {0, 40}, {980, 44});
  ApplySprite(*back, "BarBack");
  Image* fill = Panel("LevelFill", &back->GetObject(), {0.5f, 0.5f}, {0, 0}, {960, 26});
  ApplySprite(*fill, "BarFill");
  fill->color = Color::FromRgb8(0x2e, 0xd5, 0x73);
  fill->fillMethod = FillMethod::Horizontal;
  fill->fillAmount = 1.4f;
  Image* pause = Icon("PauseButton", nullptr, {1, 1}, {-90, -290}, {120, 120}, "Button");
  pause->color = Color::FromRgb8(0xff, 0x9f, 0x1c);
  pause->GetObject().AddComponent<Button>();
  Icon("PauseIcon", &pause->GetObject(), {0.5f, 0.5f}, {0, 6}, {72, 72}, "Pause")->raycastTarget = false;
  Label("Tap", nullptr, {0.5f, 0.5f}, {0, -200}, {900, 120}, "(Tap to Start)", 72);
  Label("Target", nullptr, {0.5f, 0.5f}, {0, -300}, {900, 90}, "Target : <color=red>2500</color>", 60);
  Image* cont = Icon("ContinueButton", nullptr, {0.5f, 0.5f}, {0, 200}, {260, 260}, "Button");
  cont->color = Color::FromRgb8(0x2e, 0xd5, 0x73);
  cont->type = ImageType::Simple;
  cont->fillMethod = FillMethod::Radial360;
  cont->fillOrigin = fill_origin::kRadialTop;
  cont->fillAmount = 0.7f;
  Icon("Play", &cont->GetObject(), {0.5f, 0.5f}, {0, 0}, {120, 120}, "Play")->raycastTarget = false;
  // Icons along the bottom.
  const char* icons[] = {"FuelCan", "Nitro", "MusicOn", "MusicOff", "Lock", "Arrow"};
  for (int i = 0; i < 6; ++i)
    Icon(icons[i], nullptr, {0, 0}, {110 + i * 172.0f, 160}, {130, 130}, icons[i]);
  CreateSwitch(engine, canvasObject, "Consent", {0.5f, 0}, {0, 360});

  for (auto [w, h] : {std::pair{1080, 1920}, std::pair{720, 1600}}) {
    SetScreen(w, h);
    DrawList2D list;
    ui.BuildDrawList(engine, list);
    ImageData frame = test::Rasterise(list, w, h, Color::FromRgb8(0x12, 0x14, 0x2a));
    Write(frame, "hud_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    // The level bar is full although its fill passed 1; the coin icon's centre is gold.
    UiRect bar = Rect(&fill->GetObject());
    auto px = [&](float x, float y) { return &frame.rgba[(size_t(y) * w + size_t(x)) * 4]; };
    const uint8_t* barEnd = px(bar.x + bar.w - 3, bar.y + bar.h / 2);
    EXPECT_GT(barEnd[1], 150) << w;
    EXPECT_LT(barEnd[0], 120) << w;
    UiRect coin = Rect(canvasObject->Find("Top/CoinIcon"));
    const uint8_t* gold = px(coin.x + coin.w * 0.3f, coin.y + coin.h * 0.55f);
    EXPECT_GT(gold[0], 200) << w;
    EXPECT_GT(gold[1], 120) << w;
    EXPECT_LT(gold[2], 90) << w;
  }
}

}  // namespace
}  // namespace brontor
