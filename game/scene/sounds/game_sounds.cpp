#include "game/scene/sounds/game_sounds.h"

#include "game/scene/sounds/jingles.h"
#include "game/scene/sounds/music_tracks.h"
#include "game/scene/sounds/sound_effects.h"
#include "platform/audio/sequencer.h"

namespace brontor {
namespace {

// Chip music needs no more than this; it halves the time and memory of the longest clips.
constexpr int kMusicRate = 22050;

GameSounds Make() {
  GameSounds s;
  s.coin = MakeCoinSound();
  s.diamond = MakeDiamondSound();
  s.diamondBig = MakeDiamondBigSound();
  s.health = MakeHealthSound();
  s.nitro = MakeNitroSound();
  s.smash = MakeSmashSound();
  s.nitroSmash = MakeNitroSmashSound();
  s.obstacleSmash = MakeObstacleSmashSound();
  s.truckHit = MakeTruckHitSound();
  s.tankExplosion = MakeTankExplosionSound();
  s.gameOverExplosion = MakeGameOverExplosionSound();
  s.levelComplete = MakeLevelCompleteFanfare();
  s.levelUp = MakeLevelUpSound();
  s.countdownBeep = MakeCountdownBeep();
  s.countdownGo = MakeCountdownGo();
  s.buttonClick = MakeButtonClick();
  s.giftBox = MakeGiftBoxSound();
  s.unlock = MakeUnlockSound();
  s.thunder = MakeThunderSound();
  for (int i = 0; i < kMusicTrackCount; ++i) s.bgms.push_back(RenderSong(MusicTrack(i), kMusicRate, 0.8f));
  return s;
}

}  // namespace

std::vector<AudioClipPtr> GameSounds::Effects() const {
  return {coin,    diamond, diamondBig,    health,        nitro,       smash,   nitroSmash,
          obstacleSmash, truckHit, tankExplosion, gameOverExplosion, levelComplete, levelUp, countdownBeep,
          countdownGo, buttonClick, giftBox, unlock, thunder};
}

const GameSounds& GetGameSounds() {
  static const GameSounds sounds = Make();
  return sounds;
}

}  // namespace brontor
