#include "game/audio/countdown_pop.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace brontor {

void CountdownPop::OnEnable() {
  shown_.clear();
  counted_ = false;
}

void CountdownPop::Update() {
  const Text* label = GetObject().GetComponent<Text>();
  if (!label) return;
  if (label->text != shown_) {
    shown_ = label->text;
    age_ = 0;
    counted_ = true;
    if (auto* source = GetObject().GetComponent<AudioSource>()) {
      source->clip = beep;
      source->Play();
    }
  }
  age_ += GetEngine().time.unscaledDeltaTime;
  float k = std::max(0.0f, 1 - age_ / popSeconds);
  float s = 1 + popScale * k * k;
  GetTransform().SetLocalScale({s, s, 1});
}

void CountdownPop::OnDisable() {
  if (counted_ && goSource) {
    goSource->clip = go;
    goSource->Play();
  }
  counted_ = false;
}

}  // namespace brontor
