// Prints how long each game sound takes to make and writes them all as WAV files to listen to:
//   measure_game_sounds [folder]   (default /tmp/brontor_sounds)
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/scene/sounds/jingles.h"
#include "game/scene/sounds/music_tracks.h"
#include "game/scene/sounds/game_sounds.h"
#include "platform/audio/sequencer.h"
#include "platform/audio/wav_file.h"

using namespace brontor;

// Uses the steady clock, so a change of the system time cannot distort the result. Only the time
// is returned; whatever f produces has to leave through its captures.
template <class F>
double Milliseconds(F&& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "/tmp/brontor_sounds";
  // Creates missing parent folders too, and an existing folder is not an error.
  std::filesystem::create_directories(folder);
  for (int i = 0; i < kMusicTrackCount; ++i) {
    AudioClipPtr clip;
    const double ms = Milliseconds([&] { clip = RenderSong(MusicTrack(i), 22050); });
    std::printf("track %d %-16s %5.1f s  %6.2f ms\n", i, clip->name.c_str(), clip->Length(), ms);
  }
  // This is the first call of GetGameSounds in main, so whatever it builds on first use falls
  // inside the measured time.
  const double all = Milliseconds([] { GetGameSounds(); });
  std::printf("all sounds and music: %.2f ms\n", all);
  // The clip's name becomes the file name, so two clips with one name would share a path.
  for (const AudioClipPtr& c : GetGameSounds().Effects()) WriteWav(folder + "/" + c->name + ".wav", *c);
  for (const AudioClipPtr& c : GetGameSounds().bgms) WriteWav(folder + "/" + c->name + ".wav", *c);
  return 0;
}
