#pragma once

#include <span>
#include <string_view>

#include "platform/render/draw2d.h"
#include "platform/ui/image.h"

namespace brontor {

struct SpriteEntry {
  std::string_view name;
  ImagePtr (*build)();
  // For panels and buttons drawn sliced; zero for icons.
  SliceBorder border;
};

// Every sprite the user interface uses, in a stable order: "Coin", "Diamond", "FuelCan", "Nitro",
// "Pause", "Play", "MusicOn", "MusicOff", "Lock", "Arrow" (points right), "Panel", "Button",
// "BarFill", "BarBack", "Gear" (the settings), "Knob" (a slider's).
std::span<const SpriteEntry> SpriteCatalogue();

// The named sprite, painted on first use and shared afterwards; null for an unknown name.
ImagePtr FindSprite(std::string_view name);
// The named sprite's slice border (zero for icons and unknown names).
SliceBorder SpriteBorder(std::string_view name);

// Puts a catalogue sprite on an image: panels and buttons sliced, icons kept in proportion.
void ApplySprite(Image& image, std::string_view name);

// Painters, one per sprite.
ImagePtr PaintCoin();
ImagePtr PaintDiamond();
ImagePtr PaintFuelCan();
ImagePtr PaintNitro();
ImagePtr PaintPause();
ImagePtr PaintPlay();
ImagePtr PaintMusicOn();
ImagePtr PaintMusicOff();
ImagePtr PaintLock();
ImagePtr PaintArrow();
ImagePtr PaintPanel();
ImagePtr PaintButton();
ImagePtr PaintBarFill();
ImagePtr PaintBarBack();
ImagePtr PaintGear();
ImagePtr PaintKnob();

}  // namespace brontor
