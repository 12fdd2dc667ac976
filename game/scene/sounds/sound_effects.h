#pragma once

#include "platform/audio/audio_clip.h"

namespace brontor {

AudioClipPtr MakeCoinSound();
AudioClipPtr MakeDiamondSound();
AudioClipPtr MakeDiamondBigSound();
AudioClipPtr MakeHealthSound();
AudioClipPtr MakeNitroSound();
AudioClipPtr MakeSmashSound();
AudioClipPtr MakeNitroSmashSound();
AudioClipPtr MakeObstacleSmashSound();
AudioClipPtr MakeTruckHitSound();
AudioClipPtr MakeTankExplosionSound();
AudioClipPtr MakeGameOverExplosionSound();
AudioClipPtr MakeCountdownBeep();
AudioClipPtr MakeCountdownGo();
AudioClipPtr MakeButtonClick();
AudioClipPtr MakeThunderSound();

}  // namespace brontor
