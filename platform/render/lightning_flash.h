#pragma once

#include <random>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brontor {

// A lightning strike: while its object is shown, the sky and the scene flicker bright and a
// jagged bolt hangs in the distance. Showing the object again strikes again.
class LightningFlash : public ComponentT<LightningFlash> {
 public:
  // Peak brightness added to the sky and the ambient light.
  float strength = 0.85f;
  // For a player who asked for less flashing: one soft swell a strike in place of the flicker,
  // at this share of the strength.
  bool gentle = false;
  float gentleShare = 0.35f;
  // For a player who asked for no flashes at all: nothing brightens and no bolt shows (the
  // thunder still rolls).
  bool unlit = false;
  // How far ahead of the camera the bolt strikes, and how high it starts.
  float distance = 260;
  float height = 75;

  // Brightness now, 0..1 before strength.
  float Brightness() const;
  // What the strike adds to the sky and the ambient light now.
  float Flash() const { return unlit ? 0 : Brightness() * strength * (gentle ? gentleShare : 1); }
  float Elapsed() const { return elapsed_; }
  // The bolt as line segments (pairs of points) relative to the camera, in camera-yaw space:
  // x across the view, y up, z ahead.
  const std::vector<Vec3>& BoltSegments() const { return bolt_; }
  bool BoltVisible() const { return !unlit && Brightness() > 0.25f; }

  // Starts a new strike from the beginning.
  void Strike();
  void Advance(float dt) { elapsed_ += dt; }

  void OnEnable() override { Strike(); }
  void Update() override;

 private:
  void BuildBolt();

  float elapsed_ = 1e6f;
  std::vector<Vec3> bolt_;
  std::minstd_rand rng_{0xb017};
};

}  // namespace brontor
