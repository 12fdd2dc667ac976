#include "game/audio/music_on_off.h"

#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/services/analytics.h"
#include "platform/ui/image.h"

namespace brontor {

void MusicOnOff::Start() { ShowPicture(); }

void MusicOnOff::OnMusicButton() {
  const bool turningOn = AudioListener::soundOff;
  if (auto* analytics = GetEngine().GetService<Analytics>()) analytics->DesignEvent("MusicButtonClicked", turningOn ? 1.0f : 0.0f);
  AudioListener::soundOff = !turningOn;
  ShowPicture();
}

void MusicOnOff::ShowPicture() {
  if (auto* image = GetObject().GetComponent<Image>()) image->sprite = AudioListener::soundOff ? musicOff : musicOn;
}

}  // namespace brontor
