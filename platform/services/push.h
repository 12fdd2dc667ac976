#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/service_callbacks.h"

namespace brontor {

// What the push service tells the game about a notification the player opened.
struct PushOpenedResult {
  std::string notificationId;
  std::string title;
};

// How a notification that arrives while the game is in front is shown.
enum class InFocusDisplay { None, InAppAlert, Notification };

// The push-notification service. Opened notifications reach the handler on the game thread,
// through the service callbacks, and only once initialisation has finished; one opened before
// that (the tap that launched the game) waits for it. Every implementation counts the calls.
class PushService {
 public:
  using OpenedHandler = std::function<void(const PushOpenedResult&)>;
  struct Record {
    int initStarts = 0;
    int handlersSet = 0;
    int initEnds = 0;
    int opened = 0;  // notifications handed to the handler
    InFocusDisplay inFocus = InFocusDisplay::InAppAlert;
    std::string appId;
  };

  explicit PushService(ServiceCallbacks& callbacks) : callbacks_(callbacks) {}
  virtual ~PushService() = default;

  void StartInit(const std::string& appId);
  void SetNotificationOpenedHandler(OpenedHandler handler);
  void EndInit();
  void SetInFocusDisplaying(InFocusDisplay mode);
  bool Started() const { return record_.initStarts > 0; }
  bool Initialised() const { return record_.initEnds > 0; }
  const Record& GetRecord() const { return record_; }

  // The player opened a notification. Safe from any thread.
  void DeliverOpened(PushOpenedResult result);

 protected:
  // Hooks for the log lines of the desktop stand-in.
  virtual void Note(const std::string& line) {}

 private:
  void Receive(PushOpenedResult result);
  void Flush();

  ServiceCallbacks& callbacks_;
  OpenedHandler handler_;
  std::vector<PushOpenedResult> waiting_;
  Record record_;
};

// The desktop has no push service: this stand-in logs what the game asks of it, and the
// automation channel's `notify` opens a notification as a phone would.
class DesktopPush final : public PushService {
 public:
  using PushService::PushService;

 protected:
  void Note(const std::string& line) override;
};

// Tests: the same, silent.
class NullPush final : public PushService {
 public:
  using PushService::PushService;
};

}  // namespace brontor
