#pragma once

#include "platform/audio/sequencer.h"

namespace brontor {

constexpr int kMusicTrackCount = 4;

// The music of one level band (0: levels 1-8, 1: 9-24, 2: 25-30, 3: 31-40), sixteen bars
// that loop.
Song MusicTrack(int index);

}  // namespace brontor
