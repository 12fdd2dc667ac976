#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace brontor {

// Picks the level's music when the scene starts and plays it on the audio source of its own
// object. Looping and volume are that source's settings.
class MusicManager : public ComponentT<MusicManager> {
 public:
  // By level band: levels 1-8, 9-24, 25-30, 31-40; above 40 any of them.
  std::vector<AudioClipPtr> Bgms;

  void Start() override;

  // The index of Bgms for a level, given how many tracks there are; -1 when the list is too
  // short to serve it.
  static int TrackForLevel(int level, int trackCount);
  // The track playing since the scene started, or -1.
  int Playing() const { return playing_; }

 private:
  int playing_ = -1;
};

}  // namespace brontor
