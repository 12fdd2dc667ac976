#include "platform/services/push.h"

#include "platform/core/log.h"

namespace brontor {

void PushService::StartInit(const std::string& appId) {
  ++record_.initStarts;
  record_.appId = appId;
  Note(appId.empty() ? "push: starting (no app id is set)" : "push: starting with app id " + appId);
}

void PushService::SetNotificationOpenedHandler(OpenedHandler handler) {
  ++record_.handlersSet;
  handler_ = std::move(handler);
}

void PushService::EndInit() {
  ++record_.initEnds;
  Note("push: ready");
  Flush();
}

void PushService::SetInFocusDisplaying(InFocusDisplay mode) {
  record_.inFocus = mode;
  if (mode == InFocusDisplay::Notification) Note("push: notifications that arrive during play show as system notifications");
}

void PushService::DeliverOpened(PushOpenedResult result) {
  callbacks_.Post([this, result = std::move(result)]() mutable { Receive(std::move(result)); });
}

// On the game thread.
void PushService::Receive(PushOpenedResult result) {
  Note("push: notification opened");
  waiting_.push_back(std::move(result));
  Flush();
}

void PushService::Flush() {
  if (!Initialised() || !handler_) return;
  std::vector<PushOpenedResult> ready;
  ready.swap(waiting_);
  for (const PushOpenedResult& result : ready) {
    ++record_.opened;
    handler_(result);
  }
}

void DesktopPush::Note(const std::string& line) { Log::Info(line); }

}  // namespace brontor
