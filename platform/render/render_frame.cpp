#include "platform/render/render_frame.h"

#include "platform/render/sky_dome.h"

namespace brontor {

void SplitOverlayRuns(const DrawList2D& list, std::vector<OverlayRun>& runs) {
  runs.clear();
  for (uint32_t i = 0; i < list.quads.size(); ++i) {
    const ImageData* img = list.quads[i].image;
    if (runs.empty() || (img && runs.back().image && img != runs.back().image)) {
      runs.push_back({i, 0, img});
    } else if (img && !runs.back().image) {
      runs.back().image = img;
    }
    ++runs.back().count;
  }
}

int RenderFrame::OverlayRuns() const {
  std::vector<OverlayRun> runs;
  SplitOverlayRuns(overlay, runs);
  return int(runs.size());
}

int RenderFrame::PlannedDrawCalls() const {
  int calls = int(shadowBatches.size() + batches.size());
  if (hasCamera) calls += 1;  // sky
  if (!effects.empty()) calls += 1;
  return calls + OverlayRuns();
}

uint64_t RenderFrame::PlannedTriangles() const {
  uint64_t t = 0;
  for (auto& b : batches) t += b.mesh->TriangleCount() * b.instanceCount;
  for (auto& b : shadowBatches) t += b.mesh->CasterIndexCount() / 3 * b.instanceCount;
  if (hasCamera) t += SkyDomeMesh()->TriangleCount();
  return t + effects.size() / 3 + overlay.quads.size() * 2;
}

void RenderFrame::Clear() {
  hasCamera = hasLight = false;
  flash = 0;
  instances.clear();
  batches.clear();
  shadowInstances.clear();
  shadowBatches.clear();
  effects.clear();
  overlay.Clear();
}

}  // namespace brontor
