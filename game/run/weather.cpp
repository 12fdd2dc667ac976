#include <string>

#include "game/run/game_controller.h"
#include "game/run/sky_steps.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/light.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_settings.h"

namespace brontor {

namespace {

constexpr float kFirstFlashAfterMin = 12.0f;
constexpr float kFirstFlashAfterMax = 20.0f;
// Thunder follows the flash by this many game seconds; the flash shows for kFlashShown in all.
constexpr float kThunderDelay = 1.0f;
constexpr float kFlashShown = 5.5f;

// The sun stands this high in every sky; its bearing turns with the sky, so shadows always fall
// away from the sun the player sees.
constexpr float kSunPitch = 48;

ParticleEmitter* Rain(const Ref<Object>& rain) { return rain ? rain->GetComponent<ParticleEmitter>() : nullptr; }

}  // namespace

std::array<Color, GameController::kSkySteps> GameController::SkyboxColors() {
  std::array<Color, kSkySteps> colors{};
  auto steps = SkySteps();
  for (size_t i = 0; i < colors.size() && i < steps.size(); ++i) colors[i] = steps[i].tint;
  return colors;
}

void GameController::SetSkybox() {
  // A counter set from outside (the launch roll) could hold any value: start the cycle again.
  if (skyCounter > kSkySteps - 1 || skyCounter < 0) skyCounter = 0;
  if (auto* sky = GetEngine().GetService<RenderSettings>()) {
    sky->SetSkyTint(skyboxColors[static_cast<size_t>(skyCounter)]);
    const float rotation = static_cast<float>(Random::Range(0, 360));
    sky->SetSkyRotation(rotation);
    sky->UpdateEnvironmentLighting();
    // A sky turned by r shows its sun at bearing r (clockwise from straight ahead); the light
    // shines from there.
    if (directionalLight) directionalLight->GetTransform().SetLocalEulerAngles({kSunPitch, rotation + 180, 0});
  }
  RainControl();
  skyCounter += 1;
}

void GameController::RainControl() {
  Log::Debug("Sky counter is :" + std::to_string(skyCounter));
  if (Lightning) StopCoroutine(Lightning);
  Lightning = {};
  const SkyStep& step = SkySteps()[static_cast<size_t>(skyCounter)];
  if (step.lightning) Lightning = StartCoroutine(CreateLightning());
  if (RainPrefab) {
    RainPrefab->SetActive(step.rain > 0);
    if (ParticleEmitter* rain = Rain(RainPrefab); rain && step.rain > 0) rain->SetIntensity(step.rain);
  }
  if (step.shadowStrength && directionalLight) directionalLight->SetShadowStrength(*step.shadowStrength);
}

Routine GameController::CreateLightning() {
  while (true) {
    co_await WaitForSeconds(Random::Range(kFirstFlashAfterMin, kFirstFlashAfterMax));
    if (Lightnings) Lightnings->SetActive(true);
    co_await WaitForSeconds(kThunderDelay);
    if (Lightnings)
      if (auto* thunder = Lightnings->GetComponent<AudioSource>()) thunder->Play();
    co_await WaitForSeconds(kFlashShown - kThunderDelay);
    if (Lightnings) Lightnings->SetActive(false);
  }
}

float GameController::RainIntensity() const {
  ParticleEmitter* rain = Rain(RainPrefab);
  return rain && RainPrefab->ActiveInHierarchy() ? rain->intensity : 0.0f;
}

}  // namespace brontor
