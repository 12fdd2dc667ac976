#include "platform/render/lightning_flash.h"

#include "platform/core/engine.h"

namespace brontor {

namespace {
// Brightness keys of one strike: (seconds, brightness), straight lines between them.
struct Key {
  float t, v;
};
constexpr Key kFlicker[] = {{0.0f, 0.0f},  {0.03f, 1.0f},  {0.09f, 0.25f}, {0.14f, 0.9f}, {0.2f, 0.35f},
                            {0.32f, 0.7f}, {0.42f, 0.15f}, {0.8f, 0.0f}};
// The gentle strike: up over half a second and down over a second, one flash however it is
// drawn.
constexpr Key kSwell[] = {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.5f, 0.0f}};

template <size_t n>
float Along(const Key (&keys)[n], float t) {
  if (t <= 0 || t >= keys[n - 1].t) return 0;
  for (size_t i = 1; i < n; ++i)
    if (t < keys[i].t) return Lerp(keys[i - 1].v, keys[i].v, (t - keys[i - 1].t) / (keys[i].t - keys[i - 1].t));
  return 0;
}
constexpr int kBoltSteps = 14;
}  // namespace

float LightningFlash::Brightness() const { return gentle ? Along(kSwell, elapsed_) : Along(kFlicker, elapsed_); }

void LightningFlash::Strike() {
  elapsed_ = 0;
  BuildBolt();
}

void LightningFlash::BuildBolt() {
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  bolt_.clear();
  Vec3 p{u(rng_) * distance * 0.22f, height, distance};
  // Down past the eye line, so the bolt meets the horizon rather than ending in the air.
  float step = (height + 15) / kBoltSteps;
  for (int i = 0; i < kBoltSteps; ++i) {
    Vec3 next = p + Vec3{u(rng_) * step * 0.8f, -step, u(rng_) * step * 0.3f};
    bolt_.push_back(p);
    bolt_.push_back(next);
    // A short fork now and then.
    if (i > 2 && u(rng_) > 0.55f) {
      bolt_.push_back(next);
      bolt_.push_back(next + Vec3{u(rng_) * step * 1.6f, -step * 0.9f, 0});
    }
    p = next;
  }
}

void LightningFlash::Update() { Advance(GetEngine().time.deltaTime); }

}  // namespace brontor
