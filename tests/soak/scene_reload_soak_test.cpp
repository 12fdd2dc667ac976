// The game scene loaded again and again in one process, as between levels, with a run started
// in each: the scene is rebuilt to the same size every time and the heap stays flat.
// BRONTOR_RELOADS sets how many (./dev soak: 1000).
#include <cstdio>

#include "tests/soak/soak_support.h"
#include "tests/spine/spine_fixture.h"

namespace brontor {
namespace {

using SceneReloadSoak = SpineTest;

TEST_F(SceneReloadSoak, ReloadsKeepTheSceneAndTheHeapFlat) {
  const int reloads = test::SoakCount("BRONTOR_RELOADS", 100);
  // Caches that fill once per process (fonts, painted sprites, pools) have filled by then.
  const int warmUp = std::min(20, reloads / 2);
  size_t objectsAfterLoad = 0, heapAfterWarmUp = 0, peakHeap = 0;
  for (int i = 1; i <= reloads; ++i) {
    Ask({{"cmd", "reload"}});
    const size_t objects = GetEngine().LiveObjectCount();
    // From the second on: the first run made the objects that live for the whole launch (ads).
    if (i == 2) objectsAfterLoad = objects;
    if (i > 2) {
      ASSERT_EQ(objects, objectsAfterLoad) << "reload " << i << " built a different scene";
    }
    StartRun();
    Step(30);
    // A driver collects the analytics events; held for it, they would grow by a few per level.
    host_->GetAnalytics().Drain();
    if (i == warmUp) heapAfterWarmUp = test::HeapInUse();
    peakHeap = std::max(peakHeap, test::HeapInUse());
  }
  Ask({{"cmd", "reload"}});
  const size_t heapAtEnd = test::HeapInUse();
  std::printf("scene reload soak: %d reloads, %zu objects per scene, peak %zu live; heap %.2f MB after %d, %+.1f kB "
              "at the end, peak %.2f MB; peak resident %.1f MB\n",
              reloads, objectsAfterLoad, host_->PeakObjectCount(), heapAfterWarmUp / 1e6, warmUp,
              (static_cast<double>(heapAtEnd) - static_cast<double>(heapAfterWarmUp)) / 1e3, peakHeap / 1e6,
              test::PeakResidentKb() / 1e3);
  // Flat: what the later reloads add is noise, far below one scene's worth per reload.
  EXPECT_LT(static_cast<double>(heapAtEnd), heapAfterWarmUp + 256.0 * 1024 + 64.0 * (reloads - warmUp));
}

}  // namespace
}  // namespace brontor
