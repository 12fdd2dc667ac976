// The engine's tag queries read a per-tag list; these check that the list follows every way an
// object's tag and life can change, against a plain walk over the scene.
#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace brontor {
namespace {

class TagQueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    engine.LoadSceneNow();
  }
  void Frame() { engine.RunFrame(1.0f / 30.0f); }
  // What the queries must answer: active objects with the tag, in creation order.
  std::vector<Object*> Walk(std::string_view tag) const { return Walk(std::span(&tag, 1)); }
  std::vector<Object*> Walk(std::span<const std::string_view> tags) const {
    std::vector<Object*> out;
    for (Object* o : engine.AllObjects())
      for (std::string_view tag : tags)
        if (o->tag == tag && o->ActiveInHierarchy()) out.push_back(o);
    return out;
  }
  Engine engine;
};

// Retags itself as it is removed.
class Retagger : public ComponentT<Retagger> {
 public:
  void OnDestroy() override { GetObject().tag = "Wreck"; }
};

TEST_F(TagQueryTest, ATagSetAfterCreationMovesTheObjectAndKeepsCreationOrder) {
  Object* a = engine.CreateObject("a");
  Object* b = engine.CreateObject("b");
  Object* c = engine.CreateObject("c");
  c->tag = "Truck";
  a->tag = "Truck";
  EXPECT_EQ(engine.FindGameObjectsWithTag("Truck"), (std::vector<Object*>{a, c}));
  EXPECT_EQ(engine.FindWithTag("Truck"), a);
  EXPECT_EQ(engine.FindGameObjectsWithTag("Untagged"), (std::vector<Object*>{b}));
  a->tag = "Tank";
  a->tag = std::string("Truck");  // back again: still first, as it was made first
  b->tag = a->tag;
  EXPECT_EQ(engine.FindGameObjectsWithTag("Truck"), (std::vector<Object*>{a, b, c}));
  EXPECT_EQ(engine.CountWithTag("Tank"), 0);
  EXPECT_EQ(engine.CountWithTag("Untagged"), 0);
  EXPECT_EQ(engine.FindWithTag("NoSuchTag"), nullptr);
}

TEST_F(TagQueryTest, CopiesAreFoundByTheirTemplatesTagAndTemplatesNever) {
  Object* truck = engine.CreateTemplate("Truck");
  truck->tag = "Truck";
  Object* trailer = engine.CreateObject("Trailer", truck);
  trailer->tag = "Truck";
  Object* copy = engine.Instantiate(*truck);
  EXPECT_EQ(engine.FindGameObjectsWithTag("Truck"), (std::vector<Object*>{copy, copy->Child(0)}));
  truck->tag = "Tank";  // the template's tag changes later copies only
  EXPECT_EQ(engine.FindGameObjectsWithTag("Truck"), Walk("Truck"));
  EXPECT_EQ(engine.CountWithTag("Tank"), 0);
  Object* tank = engine.Instantiate(*truck);
  EXPECT_EQ(engine.FindGameObjectsWithTag("Tank"), (std::vector<Object*>{tank}));
}

TEST_F(TagQueryTest, RemovedAndReloadedObjectsAreGoneAndSurvivorsStay) {
  Object* kept = engine.CreateObject("kept");
  kept->tag = "Player";
  engine.DontDestroyOnLoad(kept);
  Object* wreck = engine.CreateObject("wreck");
  wreck->tag = "Player";
  wreck->AddComponent<Retagger>();
  Frame();
  engine.Destroy(wreck);
  Frame();
  EXPECT_EQ(engine.FindGameObjectsWithTag("Player"), (std::vector<Object*>{kept}));
  EXPECT_EQ(engine.CountWithTag("Wreck"), 0);
  Object* gone = engine.CreateObject("gone");
  gone->tag = "Player";
  engine.LoadSceneNow();
  EXPECT_EQ(engine.FindGameObjectsWithTag("Player"), (std::vector<Object*>{kept}));
}

// Random creations, copies, retags, hidings and removals over many frames: the queries always
// answer as the walk does.
TEST_F(TagQueryTest, QueriesAgreeWithAWalkOverTheSceneThroughRandomChanges) {
  const char* kTags[] = {"Untagged", "Truck", "Tank", "Car"};
  Object* tmpl = engine.CreateTemplate("Car");
  tmpl->tag = "Car";
  engine.CreateObject("Wheel", tmpl)->tag = "Tank";
  std::mt19937 rng(7);
  std::vector<Object*> merged;
  auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
  for (int frame = 0; frame < 60; ++frame) {
    for (int op = 0; op < 12; ++op) {
      const auto& all = engine.AllObjects();
      Object* some = all.empty() ? nullptr : all[pick(all.size())];
      switch (pick(6)) {
        case 0: engine.CreateObject("o", some && pick(2) ? some : nullptr); break;
        case 1: engine.Instantiate(*tmpl, some && some->Alive() && pick(2) ? some : nullptr); break;
        case 2:
          if (some && some->Alive()) some->tag = kTags[pick(4)];
          break;
        case 3:
          if (some) some->SetActive(!some->ActiveSelf());
          break;
        case 4:
          if (some) engine.Destroy(some, pick(2) ? 0.0f : 0.1f);
          break;
        default:  // under a root, which cannot be below it
          if (Object* root = all.empty() ? nullptr : all[pick(all.size())]->Root(); some && some->Alive())
            some->SetParent(root->Alive() && pick(2) ? root : nullptr);
          break;
      }
    }
    for (const char* tag : kTags) {
      EXPECT_EQ(engine.FindGameObjectsWithTag(tag), Walk(tag)) << tag << " in frame " << frame;
      EXPECT_EQ(engine.CountWithTag(tag), static_cast<int>(Walk(tag).size()));
    }
    // Several tags at once, their lists merged back into the scene's order.
    constexpr std::string_view kSome[] = {"Car", "Tank", "Truck"};
    engine.FindGameObjectsWithTags(kSome, merged);
    EXPECT_EQ(merged, Walk(kSome)) << "in frame " << frame;
    Frame();
  }
}

}  // namespace
}  // namespace brontor
