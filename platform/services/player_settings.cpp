#include "platform/services/player_settings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"

namespace brontor {
namespace {

// A key holding text reads as this, which lies outside every range the settings take.
constexpr int kNotAnInt = -2147483647 - 1;

int Percent(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 100)); }

}  // namespace

PlayerSettings::PlayerSettings(Preferences* store, GraphicsQuality defaultQuality) : store_(store) {
  Read(defaultQuality);
}

void PlayerSettings::Read(GraphicsQuality defaultQuality) {
  values_.quality = defaultQuality;
  if (!store_) return;
  auto readPercent = [this](const char* key, float& into) {
    if (!store_->HasKey(key)) return;
    const int v = store_->GetInt(key, kNotAnInt);
    if (v >= 0 && v <= 100) {
      into = static_cast<float>(v) / 100;
      return;
    }
    Log::Warning(std::string("settings: the preference \"") + key + "\" must be a whole percent from 0 to 100; keeping " +
                 std::to_string(Percent(into)));
  };
  auto readSwitch = [this](const char* key, bool& into) {
    if (!store_->HasKey(key)) return;
    const int v = store_->GetInt(key, kNotAnInt);
    if (v == 0 || v == 1) {
      into = v == 1;
      return;
    }
    Log::Warning(std::string("settings: the preference \"") + key + "\" must be 0 or 1; keeping " + (into ? "1" : "0"));
  };
  readPercent(kMusicVolumeKey, values_.musicVolume);
  readPercent(kEffectsVolumeKey, values_.effectsVolume);
  readSwitch(kVibrationKey, values_.vibration);
  readSwitch(kReduceMotionKey, values_.reduceMotion);
  readSwitch(kReduceFlashingKey, values_.reduceFlashing);
  readSwitch(kLargeTextKey, values_.largeText);
  if (store_->HasKey(kQualityKey)) {
    if (auto q = GraphicsQualityNamed(store_->GetString(kQualityKey)))
      values_.quality = *q;
    else
      Log::Warning(std::string("settings: the preference \"") + kQualityKey +
                   "\" must be one of \"auto\", \"low\", \"medium\", \"high\"; keeping " +
                   GraphicsQualityName(values_.quality));
  }
}

// A slider dragged across a value it already holds writes nothing; a choice the player makes
// is written even where it matches the default, so that it stays theirs.
void PlayerSettings::StoreInt(const char* key, int value) {
  ++revision_;
  if (store_ && (!store_->HasKey(key) || store_->GetInt(key, kNotAnInt) != value)) store_->SetInt(key, value);
  if (onChange) onChange(values_);
}

void PlayerSettings::StoreString(const char* key, const char* value) {
  ++revision_;
  if (store_ && (!store_->HasKey(key) || store_->GetString(key) != value)) store_->SetString(key, value);
  if (onChange) onChange(values_);
}

void PlayerSettings::SetMusicVolume(float volume) {
  const int percent = Percent(std::isfinite(volume) ? volume : 1.0f);
  values_.musicVolume = static_cast<float>(percent) / 100;
  StoreInt(kMusicVolumeKey, percent);
}

void PlayerSettings::SetEffectsVolume(float volume) {
  const int percent = Percent(std::isfinite(volume) ? volume : 1.0f);
  values_.effectsVolume = static_cast<float>(percent) / 100;
  StoreInt(kEffectsVolumeKey, percent);
}

void PlayerSettings::SetQuality(GraphicsQuality quality) {
  values_.quality = quality;
  StoreString(kQualityKey, GraphicsQualityName(quality));
}

void PlayerSettings::SetVibration(bool on) {
  values_.vibration = on;
  StoreInt(kVibrationKey, on ? 1 : 0);
}

void PlayerSettings::SetReduceMotion(bool on) {
  values_.reduceMotion = on;
  StoreInt(kReduceMotionKey, on ? 1 : 0);
}

void PlayerSettings::SetReduceFlashing(bool on) {
  values_.reduceFlashing = on;
  StoreInt(kReduceFlashingKey, on ? 1 : 0);
}

void PlayerSettings::SetLargeText(bool on) {
  values_.largeText = on;
  StoreInt(kLargeTextKey, on ? 1 : 0);
}

const PlayerSettingsValues& PlayerSettingsOf(const Engine& engine) {
  static const PlayerSettingsValues kDefaults;
  const auto* settings = engine.GetService<PlayerSettings>();
  return settings ? settings->Values() : kDefaults;
}

}  // namespace brontor
