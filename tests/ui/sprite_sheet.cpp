// Not a test: draws every sprite of the game's catalogue into one PNG with the software
// rasteriser, eight to a row, for looking at them. Usage: sprite_sheet out.png
#include <iostream>
#include <string>

#include "game/scene/sprites/game_sprites.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/image_file.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "tests/ui/raster.h"

namespace brontor {
namespace {

constexpr int kTile = 136;
constexpr int kColumns = 8;

int DrawSheet(const std::string& path) {
  Log::SetQuiet(true);
  Engine engine;
  Input input;
  UiSystem ui{&input};
  engine.AddSystem(&input);
  engine.AddSystem(&ui);
  const int count = static_cast<int>(SpriteCatalogue().size());
  const int width = kColumns * kTile, height = (count + kColumns - 1) / kColumns * kTile;
  input.SetScreenSize(width, height);
  ui.SetScreenSize(width, height);
  Object* canvasObject = engine.CreateObject("Canvas");
  canvasObject->AddComponent<Canvas>()->referenceResolution = {float(width), float(height)};
  int i = 0;
  for (const SpriteEntry& e : SpriteCatalogue()) {
    Vec2 pos{float(i % kColumns) * kTile + kTile / 2.0f, -float(i / kColumns) * kTile - kTile / 2.0f};
    Object* o = engine.CreateObject(std::string(e.name), canvasObject);
    o->AddComponent<RectTransform>()->SetAnchored({0, 1}, pos, {kTile - 8.0f, kTile - 8.0f});
    ApplySprite(*o->AddComponent<Image>(), e.name);
    ++i;
  }
  DrawList2D list;
  ui.BuildDrawList(engine, list);
  if (!WritePng(test::Rasterise(list, width, height, Color::FromRgb8(0x46, 0x6e, 0xa0)), path)) {
    std::cerr << "sprite_sheet: could not write " << path << "\n";
    return 1;
  }
  std::cout << path << ": " << count << " sprites\n";
  return 0;
}

}  // namespace
}  // namespace brontor

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sprite_sheet out.png\n";
    return 2;
  }
  return brontor::DrawSheet(argv[1]);
}
