#include "platform/services/service_callbacks.h"

namespace brontor {

void ServiceCallbacks::Post(std::function<void()> callback) {
  if (!callback) return;
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(callback));
}

void ServiceCallbacks::Deliver() {
  {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return;
    running_.swap(queue_);
  }
  for (auto& callback : running_) callback();
  running_.clear();
}

size_t ServiceCallbacks::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace brontor
