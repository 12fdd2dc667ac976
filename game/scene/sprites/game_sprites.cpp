#include "game/scene/sprites/game_sprites.h"

#include <array>
#include <map>
#include <string>

namespace brontor {

namespace {

constexpr SliceBorder kNoBorder{};
const std::array<SpriteEntry, 16> kSprites{{
    {"Coin", PaintCoin, kNoBorder},
    {"Diamond", PaintDiamond, kNoBorder},
    {"FuelCan", PaintFuelCan, kNoBorder},
    {"Nitro", PaintNitro, kNoBorder},
    {"Pause", PaintPause, kNoBorder},
    {"Play", PaintPlay, kNoBorder},
    {"MusicOn", PaintMusicOn, kNoBorder},
    {"MusicOff", PaintMusicOff, kNoBorder},
    {"Lock", PaintLock, kNoBorder},
    {"Arrow", PaintArrow, kNoBorder},
    {"Panel", PaintPanel, {32, 32, 32, 32}},
    {"Button", PaintButton, {30, 34, 30, 30}},
    {"BarFill", PaintBarFill, kNoBorder},
    {"BarBack", PaintBarBack, {22, 22, 22, 22}},
    {"Gear", PaintGear, kNoBorder},
    {"Knob", PaintKnob, kNoBorder},
}};

const SpriteEntry* Entry(std::string_view name) {
  for (const auto& e : kSprites)
    if (e.name == name) return &e;
  return nullptr;
}

}  // namespace

std::span<const SpriteEntry> SpriteCatalogue() { return kSprites; }

ImagePtr FindSprite(std::string_view name) {
  static std::map<std::string, ImagePtr, std::less<>> painted;
  if (auto it = painted.find(name); it != painted.end()) return it->second;
  const SpriteEntry* e = Entry(name);
  if (!e) return nullptr;
  ImagePtr sprite = e->build();
  painted.emplace(std::string(name), sprite);
  return sprite;
}

SliceBorder SpriteBorder(std::string_view name) {
  const SpriteEntry* e = Entry(name);
  return e ? e->border : kNoBorder;
}

void ApplySprite(Image& image, std::string_view name) {
  image.sprite = FindSprite(name);
  SliceBorder b = SpriteBorder(name);
  bool sliced = b.left > 0 || b.right > 0 || b.top > 0 || b.bottom > 0;
  image.type = sliced ? ImageType::Sliced : ImageType::Simple;
  image.border = b;
  image.preserveAspect = !sliced && name != "BarFill";
}

}  // namespace brontor
