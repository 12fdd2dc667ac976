#pragma once

#include "platform/core/component.h"
#include "platform/ui/graphic.h"

namespace brontor {

// The music button: switches all of the game's sound off and on, and shows which it is. The
// switch is the listener's sound-off flag, not its pause flag: pausing and resuming a run never
// turns sound back on that the player switched off.
class MusicOnOff : public ComponentT<MusicOnOff> {
 public:
  ImagePtr musicOff;
  ImagePtr musicOn;

  void Start() override;
  void OnMusicButton();

 private:
  void ShowPicture();
};

}  // namespace brontor
