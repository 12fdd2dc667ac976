#pragma once

#include "platform/render/draw2d.h"

namespace brontor {

// Round buttons in the look of the start screen's home button, and the rating prompt's stars.
ImagePtr PaintShareIcon();    // three linked dots
ImagePtr PaintPrivacyIcon();  // a shield with a tick
ImagePtr PaintStarIcon();     // one star, for rating
ImagePtr PaintStar();         // a bare star, for rows of them

// The four, painted once per process.
struct ServiceIcons {
  ImagePtr share = PaintShareIcon();
  ImagePtr privacy = PaintPrivacyIcon();
  ImagePtr rate = PaintStarIcon();
  ImagePtr star = PaintStar();
};
const ServiceIcons& ServiceIconSet();

}  // namespace brontor
