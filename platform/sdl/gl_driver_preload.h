#pragma once

namespace brontor {

// Loads Mesa's software GL driver on the calling thread when the window is going to draw in
// software (no GPU for Mesa to use, or software asked for). Its libraries come to tens of
// megabytes of relocations and constructors, which another thread can work through while the
// window's thread connects to the display; the window's own load then finds them loaded.
// Does nothing where a GPU driver will draw, where the driver is not found, and on platforms
// that load no such driver.
void PreloadSoftwareGlDriver();

}  // namespace brontor
