#include "game/scene/sounds/jingles.h"

#include "game/scene/sounds/chip_kit.h"

namespace brontor {
namespace {

// Effects rendered at the effects' rate; the trailing rests let every tail die out before the
// clip ends, so nothing wraps round to the start as it would in a loop.
constexpr int kJingleRate = 44100;

AudioClipPtr Jingle(const char* name, float bpm, const char* lead, const char* bass, const char* drums) {
  Song song = ChipSong(name, bpm);
  song.instruments[kArp].volume = 0.35f;
  song.channels = {SongChannel{kLead, lead, 1, 0}, SongChannel{kBass, bass, 1, 0}, SongChannel{kArp, lead, 1, -12},
                   SongChannel{kKick, drums, 1, 0}};
  return RenderSong(song, kJingleRate, 0.8f);
}

}  // namespace

AudioClipPtr MakeLevelCompleteFanfare() {
  return Jingle("LevelComplete", 150,
                "G4 C5 E5 G5 -- C6 -- . E5 -- G5 -- C6 -- -- -- -- -- . . . . . .",
                "C3 -- -- -- -- -- -- . C3 -- -- -- G2 -- -- -- C3 -- . . . . . .",
                "K . . . S . . . K . . . S . S S K . . . . . . .");
}

AudioClipPtr MakeLevelUpSound() {
  return Jingle("LevelUp", 200, "C5 E5 G5 C6 E6 G6 -- -- -- . . . . .", "C3 -- -- G3 -- -- C4 -- -- . . . . .",
                "K . . K . . S . . . . . . .");
}

AudioClipPtr MakeGiftBoxSound() {
  return Jingle("GiftBox", 180, "E5 G5 B5 E6 G5 B5 E6 G6 B6 -- -- -- . . . . .",
                "E3 -- -- -- B2 -- -- -- E3 -- -- -- . . . . .", "H H H H H H H H S . . . . . . . .");
}

AudioClipPtr MakeUnlockSound() {
  return Jingle("Unlock", 160, "G5 -- . G5 C6 -- -- -- E6 -- -- -- . . . . . .",
                "G2 -- . G2 C3 -- -- -- C3 -- -- -- . . . . . .", "K . . K S . . . K . S . . . . . . .");
}

}  // namespace brontor
