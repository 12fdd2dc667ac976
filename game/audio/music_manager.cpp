#include "game/audio/music_manager.h"

#include <string>

#include "game/state/global_variables.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"

namespace brontor {

namespace {

// The last level of each band and its track; levels past the table draw any track.
struct Band {
  int lastLevel;
  int track;
};
constexpr Band kBands[] = {{8, 0}, {24, 1}, {30, 2}, {40, 3}};

}  // namespace

int MusicManager::TrackForLevel(int level, int trackCount) {
  int track = -1;
  for (const Band& band : kBands)
    if (level <= band.lastLevel) {
      track = band.track;
      break;
    }
  if (track < 0) track = Random::Range(0, trackCount);
  return track < trackCount ? track : -1;
}

void MusicManager::Start() {
  const int count = static_cast<int>(Bgms.size());
  const int track = TrackForLevel(GlobalVariables::level, count);
  auto* source = GetObject().GetComponent<AudioSource>();
  if (track < 0 || !source || !Bgms[static_cast<size_t>(track)]) {
    Log::Warning("MusicManager: no track for level " + std::to_string(GlobalVariables::level) + " among " +
                 std::to_string(count));
    return;
  }
  playing_ = track;
  source->clip = Bgms[static_cast<size_t>(track)];
  source->Play();
}

}  // namespace brontor
