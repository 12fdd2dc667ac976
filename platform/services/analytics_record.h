#pragma once

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/services/analytics.h"

namespace brontor {

// An event as one JSON object: kind, id, value (null when there is none), and the fields of
// its kind (status; or flow, currency, amount, itemType). The record's lines and the automation
// channel's `events` answer both use it.
nlohmann::json EventJson(const AnalyticsEvent& event);

// The desktop's analytics service: every event becomes one line of JSON (EventJson and the
// wall-clock "time" in UTC) appended to a file in the data folder, flushed at once so a killed
// game keeps what it sent. The file is bounded: when the next line would take it past maxBytes
// it becomes `<path>.1` (replacing the older one) and a fresh file starts, so the record never
// holds more than twice maxBytes. Events also stay in memory for the channel, as the recording
// service keeps them.
class AnalyticsRecord : public RecordingAnalytics {
 public:
  static constexpr uint64_t kDefaultMaxBytes = 256 * 1024;
  // An empty path keeps the events in memory only.
  explicit AnalyticsRecord(std::string path, uint64_t maxBytes = kDefaultMaxBytes);

  void Send(const AnalyticsEvent& event) override;
  const std::string& Path() const { return path_; }

 private:
  bool Open();
  void Rotate();

  std::string path_;
  uint64_t maxBytes_;
  uint64_t bytes_ = 0;
  std::ofstream out_;
  bool failed_ = false;
};

}  // namespace brontor
