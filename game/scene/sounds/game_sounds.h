#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"

namespace brontor {

// Every sound of the game, made by the synthesizer. The scene wires these into the components'
// clip fields (CoinSound, LevelCompleteAudio, Bgms...).
struct GameSounds {
  AudioClipPtr coin;
  AudioClipPtr diamond;
  AudioClipPtr diamondBig;
  AudioClipPtr health;
  AudioClipPtr nitro;
  AudioClipPtr smash;
  AudioClipPtr nitroSmash;
  AudioClipPtr obstacleSmash;
  AudioClipPtr truckHit;
  AudioClipPtr tankExplosion;
  AudioClipPtr gameOverExplosion;
  AudioClipPtr levelComplete;
  AudioClipPtr levelUp;
  AudioClipPtr countdownBeep;
  AudioClipPtr countdownGo;
  AudioClipPtr buttonClick;
  AudioClipPtr giftBox;
  AudioClipPtr unlock;
  AudioClipPtr thunder;
  // The music by level band, in MusicManager's order: levels 1-8, 9-24, 25-30, 31-40.
  std::vector<AudioClipPtr> bgms;

  std::vector<AudioClipPtr> Effects() const;
};

// Made at the first call (a few milliseconds per sound) and kept for the launch: the scene is
// rebuilt at every level, its sounds never change.
const GameSounds& GetGameSounds();

}  // namespace brontor
