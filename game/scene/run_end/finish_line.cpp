#include "game/scene/run_end/finish_line.h"

#include <cmath>
#include <string>

#include "game/scene/models/model_registry.h"
#include "game/scene/models/road_layout.h"
#include "platform/core/animator.h"
#include "platform/core/engine.h"
#include "platform/modeling/model_builder.h"
#include "platform/modeling/palette.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"

namespace brontor {
namespace {

namespace p = palette;

// Where the finish line's posts stand: just outside the kerbs, as its model draws them.
constexpr float kPostOutset = 2.0f;
constexpr float kArchTop = 12.8f;
constexpr float kFlagOutset = 5.5f;
constexpr float kFlagPoleHeight = 9.0f;

const RoadLayout& LayoutFor(int lanes) {
  for (const RoadLayout& layout : kRoadLayouts)
    if (layout.lanes == lanes) return layout;
  return kRoadLayouts[0];
}

// A half ring of balloons from post to post, over the arch.
MeshPtr BuildBalloonArch(const RoadLayout& layout) {
  ModelBuilder b("BalloonArch" + std::to_string(layout.lanes));
  const float left = layout.LeftEdge() - kPostOutset, right = layout.RightEdge() + kPostOutset;
  const float mid = (left + right) / 2, radius = (right - left) / 2;
  const Color colours[] = {p::kRed, p::kYellow, p::kBlue, p::kGreen, p::kWhite};
  constexpr int kBalloons = 23;
  for (int i = 0; i < kBalloons; ++i) {
    const float a = kPi * static_cast<float>(i) / (kBalloons - 1);
    Vec3 at{mid - radius * std::cos(a), kArchTop + 0.5f * radius * std::sin(a), 0};
    b.Cylinder(0.95f, 0.95f, 1.7f, 8, colours[i % 5], Placement::At(at));
  }
  return b.Build();
}

MeshPtr BuildFlagPole() {
  ModelBuilder b("FlagPole");
  b.Cylinder(0.16f, 0.16f, kFlagPoleHeight, 6, p::kGrey, Placement::At({0, kFlagPoleHeight / 2, 0}));
  b.Cylinder(0.3f, 0.0f, 0.5f, 6, p::kYellow, Placement::At({0, kFlagPoleHeight + 0.25f, 0}));
  return b.Build();
}

// A chequered flag hanging from its pole towards +x.
MeshPtr BuildFlagCloth() {
  ModelBuilder b("FlagCloth");
  constexpr float kSquare = 0.8f;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col)
      b.Box({kSquare, kSquare, 0.08f}, (row + col) % 2 ? p::kBlack : p::kWhite,
            Placement::At({kSquare * (col + 0.5f), -kSquare * (row + 0.5f), 0}));
  return b.Build();
}

template <class Build>
MeshPtr Cached(MeshPtr& slot, Build build) {
  if (!slot) slot = build();
  return slot;
}

void AddConfetti(Engine& e, Object* line, const RoadLayout& layout) {
  Object* confetti = e.CreateObject("Confetti", line);
  const float left = layout.LeftEdge() - kPostOutset, right = layout.RightEdge() + kPostOutset;
  const Vec3 spots[] = {{left, 12, 0}, {right, 12, 0}, {(left + right) / 2, 14, 0}};
  for (const Vec3& spot : spots) {
    Object* burst = e.CreateObject("Burst", confetti);
    burst->transform.SetLocalPosition(spot);
    burst->AddComponent<ParticleEmitter>(ParticlePreset::Confetti);
  }
  confetti->SetActive(false);
}

void AddBalloonArch(Engine& e, Object* line, const RoadLayout& layout) {
  static MeshPtr arches[5];
  Object* arch = e.CreateObject("Arch", line);
  arch->AddComponent<MeshRenderer>(Cached(arches[layout.lanes], [&] { return BuildBalloonArch(layout); }));
  auto* bob = arch->AddComponent<Animator>();
  bob->loop = true;
  bob->duration = 1.6f;
  bob->pose = [](Object& o, float t) { o.transform.SetLocalPosition({0, 0.35f * std::sin(t / 1.6f * 2 * kPi), 0}); };
  arch->SetActive(false);
}

void AddFlag(Engine& e, Object* flags, const char* name, float x, float facing, float phase) {
  static MeshPtr pole, cloth;
  Object* flag = e.CreateObject(name, flags);
  flag->transform.SetLocalPosition({x, 0, 0});
  flag->transform.SetLocalEulerAngles({0, facing, 0});
  flag->AddComponent<MeshRenderer>(Cached(pole, BuildFlagPole));
  Object* sheet = e.CreateObject("Cloth", flag);
  sheet->transform.SetLocalPosition({0, kFlagPoleHeight - 0.2f, 0});
  sheet->AddComponent<MeshRenderer>(Cached(cloth, BuildFlagCloth));
  auto* wave = sheet->AddComponent<Animator>();
  wave->loop = true;
  wave->duration = 0.7f;
  wave->pose = [phase](Object& o, float t) {
    o.transform.SetLocalEulerAngles({0, 28 * std::sin(t / 0.7f * 2 * kPi + phase), 6 * std::sin(t / 0.35f * 2 * kPi)});
  };
}

void AddFlags(Engine& e, Object* line, const RoadLayout& layout) {
  Object* flags = e.CreateObject("Flags", line);
  // Each flag flies away from the road.
  AddFlag(e, flags, "FlagLeft", layout.LeftEdge() - kFlagOutset, 180, 0);
  AddFlag(e, flags, "FlagRight", layout.RightEdge() + kFlagOutset, 0, 1.3f);
  flags->SetActive(false);
}

}  // namespace

Object* FinishLineTemplate(Engine& engine, int lanes) {
  const RoadLayout& layout = LayoutFor(lanes);
  const std::string name = "FinishLine" + std::to_string(layout.lanes) + "Lane";
  Object* line = engine.CreateTemplate(name);
  line->AddComponent<MeshRenderer>(FindModel(name));
  Object* trigger = engine.CreateObject("Trigger", line);
  trigger->tag = "FinishLine";
  trigger->AddComponent<BoxCollider>(Vec3{60, 12, 4}, Vec3{0, 6, 0}, true);
  AddConfetti(engine, line, layout);
  AddBalloonArch(engine, line, layout);
  AddFlags(engine, line, layout);
  return line;
}

}  // namespace brontor
