#pragma once

#include <cstdint>
#include <functional>

#include "platform/services/settings.h"

namespace brontor {

class Engine;
class Preferences;

// What the player chose for sound, picture, comfort and haptics. None of it changes a rule: each
// effect reads it where it acts (the mixer the volumes, the camera rig the motion, the sky the
// flashing, the UI kit the text size, the haptics the vibration), so a run plays the same
// whatever the player chose.
struct PlayerSettingsValues {
  // 0 (silent) to 1 (full), in steps of a hundredth.
  float musicVolume = 1;
  float effectsVolume = 1;
  GraphicsQuality quality = GraphicsQuality::Auto;
  bool vibration = true;
  // No camera shake or kick, no screen flashes.
  bool reduceMotion = false;
  // Lightning flashes seldom and dimly.
  bool reduceFlashing = false;
  // Labels at 1.25 times their size.
  bool largeText = false;

  bool operator==(const PlayerSettingsValues&) const = default;
};

// The player's settings, kept in the preference store: every change is stored at once and in
// force at once. Registered with the engine as a service by the app.
class PlayerSettings {
 public:
  // The store's keys. Volumes are whole percents, switches 0 or 1, the quality its name.
  static constexpr const char* kMusicVolumeKey = "MusicVolume";
  static constexpr const char* kEffectsVolumeKey = "EffectsVolume";
  static constexpr const char* kQualityKey = "GraphicsQuality";
  static constexpr const char* kVibrationKey = "Vibration";
  static constexpr const char* kReduceMotionKey = "ReduceMotion";
  static constexpr const char* kReduceFlashingKey = "ReduceFlashing";
  static constexpr const char* kLargeTextKey = "LargeText";

  // Reads the store at once (none: defaults, kept in memory only). An entry the game cannot use
  // logs one line naming it and reads as its default. A player who never chose a quality gets
  // the one the settings file names.
  explicit PlayerSettings(Preferences* store, GraphicsQuality defaultQuality = GraphicsQuality::Auto);

  const PlayerSettingsValues& Values() const { return values_; }
  // Counts every change, so that an effect holding what it made of the settings can tell it
  // should look again.
  uint64_t Revision() const { return revision_; }

  // Told of every change once it is made and stored: the app puts it in force where the game's
  // components do not read it themselves (the mixer, the renderer, the text size).
  std::function<void(const PlayerSettingsValues&)> onChange;

  // Volumes outside 0-1 are brought inside; each setter stores at once.
  void SetMusicVolume(float volume);
  void SetEffectsVolume(float volume);
  void SetQuality(GraphicsQuality quality);
  void SetVibration(bool on);
  void SetReduceMotion(bool on);
  void SetReduceFlashing(bool on);
  void SetLargeText(bool on);

 private:
  void Read(GraphicsQuality defaultQuality);
  void StoreInt(const char* key, int value);
  void StoreString(const char* key, const char* value);

  Preferences* store_;
  PlayerSettingsValues values_;
  uint64_t revision_ = 0;
};

// The settings of the engine's player, or the defaults where the app registered none (tests
// that build a few components on their own).
const PlayerSettingsValues& PlayerSettingsOf(const Engine& engine);

}  // namespace brontor
