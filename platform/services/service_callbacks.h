#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/engine.h"

namespace brontor {

// Where outside services hand their results to the game. A service may post from any thread (a
// phone's SDKs call back on their own); the callbacks run on the game thread at one point of
// the frame, right after input is read and before any component runs, in the order they were
// posted. A callback posted while the queue is being delivered runs in the next frame.
//
// Callbacks usually reach scene objects, which a scene reload may have removed in the meantime:
// capture Refs, not raw pointers.
class ServiceCallbacks : public EngineSystem {
 public:
  void Post(std::function<void()> callback);
  // Runs everything posted before this call.
  void Deliver();
  size_t Pending() const;

  void BeginFrame(Engine& engine) override { Deliver(); }

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
  std::vector<std::function<void()>> running_;
};

}  // namespace brontor
