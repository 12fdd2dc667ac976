#pragma once

#include "app/command_line.h"

namespace brontor {

class Engine;
class GlRenderer;

// Sets the renderer's quality as the settings ask: a fixed level, or (auto) the level chosen
// from the measured frame times and kept in the preferences. Runs driven through the channel
// draw at high unless the settings fix a level, so their pictures do not depend on the machine.
void ApplyGraphicsQuality(GlRenderer& renderer, Engine& engine, const Options& options);

}  // namespace brontor
