/*
 * Posts callbacks from another thread and checks that the engine's frame runs them on the game
 * thread, in the order posted and before component updates. Watcher and the callbacks write to one
 * shared list, which shows that order.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/services/service_callbacks.h"

namespace brontor {
namespace {

// Notes, in its frame step, what the callbacks have done by then.
class Watcher : public ComponentT<Watcher> {
 public:
  std::vector<std::string>* seen = nullptr;
  void Update() override { seen->push_back("update"); }
};

TEST(ServiceCallbacksTest, PostsFromAnyThreadRunOnTheGameThreadBeforeTheComponents) {
  Engine engine;
  ServiceCallbacks callbacks;
  engine.AddSystem(&callbacks);
  std::vector<std::string> seen;
  engine.CreateObject("Watcher")->AddComponent<Watcher>()->seen = &seen;
  engine.RunFrame(1.0f / 30);
  seen.clear();

  const std::thread::id game = std::this_thread::get_id();
  bool onGameThread = false;
  std::thread sdk([&] {
    callbacks.Post([&] {
      onGameThread = std::this_thread::get_id() == game;
      seen.push_back("first");
      // Posted during delivery: waits for the next frame.
      callbacks.Post([&] { seen.push_back("later"); });
    });
    callbacks.Post([&] { seen.push_back("second"); });
  });
  // Joined before the next frame, so both posts are queued by then and their order is fixed.
  sdk.join();
  EXPECT_TRUE(seen.empty());
  engine.RunFrame(1.0f / 30);
  EXPECT_TRUE(onGameThread);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "update"}));
  engine.RunFrame(1.0f / 30);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "update", "later", "update"}));
  // The callbacks are declared after the engine and so destroyed first; the engine must let go of
  // them before that.
  engine.RemoveSystem(&callbacks);
}

}  // namespace
}  // namespace brontor
