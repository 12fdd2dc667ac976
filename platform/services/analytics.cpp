#include "platform/services/analytics.h"

#include "platform/core/log.h"

namespace brontor {

const char* KindName(AnalyticsEvent::Kind kind) {
  switch (kind) {
    case AnalyticsEvent::Kind::Design: return "design";
    case AnalyticsEvent::Kind::Progression: return "progression";
    case AnalyticsEvent::Kind::Resource: return "resource";
  }
  return "design";
}

void Analytics::Initialize() {
  if (started_) return;
  started_ = true;
  OnInitialize();
}

void Analytics::DesignEvent(const std::string& id) {
  AnalyticsEvent e;
  e.id = id;
  Send(e);
}

void Analytics::DesignEvent(const std::string& id, float value) {
  AnalyticsEvent e;
  e.id = id;
  e.value = value;
  Send(e);
}

void Analytics::ProgressionEvent(const std::string& status, const std::string& level) {
  AnalyticsEvent e;
  e.kind = AnalyticsEvent::Kind::Progression;
  e.id = level;
  e.status = status;
  Send(e);
}

void Analytics::ResourceEvent(const std::string& flow, const std::string& currency, float amount,
                              const std::string& itemType, const std::string& itemId) {
  AnalyticsEvent e;
  e.kind = AnalyticsEvent::Kind::Resource;
  e.id = itemId;
  e.flow = flow;
  e.currency = currency;
  e.amount = amount;
  e.itemType = itemType;
  Send(e);
}

void RecordingAnalytics::Send(const AnalyticsEvent& event) {
  // Bounded so a long unattended session cannot grow without end.
  constexpr size_t kMaxKept = 10000;
  if (events_.size() >= kMaxKept) events_.erase(events_.begin());
  events_.push_back(event);
  if (log_) Log::Info(std::string("analytics ") + KindName(event.kind) + " " + event.status + " " + event.id);
}

std::vector<AnalyticsEvent> RecordingAnalytics::Drain() {
  std::vector<AnalyticsEvent> out;
  out.swap(events_);
  return out;
}

}  // namespace brontor
