#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brontor {

// One analytics event as the game sends it. Design events carry an id and maybe a number;
// progression events a status and the level as text; resource events a flow, a currency,
// an amount, an item type and an item id.
struct AnalyticsEvent {
  enum class Kind { Design, Progression, Resource };
  Kind kind = Kind::Design;
  std::string id;  // design: the event id; progression: the level text; resource: the item id
  std::optional<float> value;
  std::string status;    // progression: "start", "complete", "fail"
  std::string flow;      // resource: "source" or "sink"
  std::string currency;  // resource: "Coins" or "Diamond"
  float amount = 0;      // resource
  std::string itemType;  // resource: "Pickup"
};

const char* KindName(AnalyticsEvent::Kind kind);

// The analytics service. The desktop build keeps a record of the events in the data folder; a
// phone build forwards them to the vendor SDK. Nothing is sent anywhere from a desktop.
class Analytics {
 public:
  virtual ~Analytics() = default;
  // Starts the service; later calls do nothing. The ad gateway starts it once per launch.
  void Initialize();
  bool Started() const { return started_; }
  void DesignEvent(const std::string& id);
  void DesignEvent(const std::string& id, float value);
  void ProgressionEvent(const std::string& status, const std::string& level);
  void ResourceEvent(const std::string& flow, const std::string& currency, float amount, const std::string& itemType,
                     const std::string& itemId);
  virtual void Send(const AnalyticsEvent& event) = 0;

 protected:
  virtual void OnInitialize() {}

 private:
  bool started_ = false;
};

// Keeps every event until drained: the desktop build and the automation channel use it.
class RecordingAnalytics : public Analytics {
 public:
  explicit RecordingAnalytics(bool logEvents = false) : log_(logEvents) {}
  void Send(const AnalyticsEvent& event) override;
  std::vector<AnalyticsEvent> Drain();
  const std::vector<AnalyticsEvent>& Pending() const { return events_; }

 private:
  std::vector<AnalyticsEvent> events_;
  bool log_;
};

}  // namespace brontor
