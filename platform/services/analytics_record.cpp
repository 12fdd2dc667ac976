#include "platform/services/analytics_record.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <ctime>

#include "platform/core/log.h"

namespace brontor {
namespace {

using Json = nlohmann::json;

// The shortest text that reads back as this float, so 0.1f is written 0.1.
Json ShortFloat(float value) {
  if (!std::isfinite(value)) return nullptr;
  char text[32];
  *std::to_chars(text, text + sizeof(text) - 1, value).ptr = '\0';
  return std::strtod(text, nullptr);
}

std::string UtcNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  const size_t n = std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%S", &utc);
  std::snprintf(text + n, sizeof(text) - n, ".%03dZ", static_cast<int>(millis));
  return text;
}

}  // namespace

Json EventJson(const AnalyticsEvent& event) {
  Json j{{"kind", KindName(event.kind)}, {"id", event.id}};
  j["value"] = event.value ? ShortFloat(*event.value) : Json(nullptr);
  if (event.kind == AnalyticsEvent::Kind::Progression) j["status"] = event.status;
  if (event.kind == AnalyticsEvent::Kind::Resource) {
    j["flow"] = event.flow;
    j["currency"] = event.currency;
    j["amount"] = ShortFloat(event.amount);
    j["itemType"] = event.itemType;
  }
  return j;
}

AnalyticsRecord::AnalyticsRecord(std::string path, uint64_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}

bool AnalyticsRecord::Open() {
  if (out_.is_open()) return true;
  if (failed_ || path_.empty()) return false;
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  const auto size = std::filesystem::file_size(path_, ec);
  bytes_ = ec ? 0 : size;
  out_.open(path_, std::ios::binary | std::ios::app);
  if (!out_) {
    // Said once: the game goes on, the events stay in memory only.
    failed_ = true;
    Log::Warning("analytics: cannot write the record " + path_ + "; events are kept in memory only");
  }
  return !failed_;
}

void AnalyticsRecord::Rotate() {
  out_.close();
  std::error_code ec;
  std::filesystem::rename(path_, path_ + ".1", ec);
  if (ec) std::filesystem::remove(path_, ec);
  bytes_ = 0;
}

void AnalyticsRecord::Send(const AnalyticsEvent& event) {
  RecordingAnalytics::Send(event);
  Json line = EventJson(event);
  line["time"] = UtcNow();
  const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
  if (!Open()) return;
  if (bytes_ > 0 && bytes_ + text.size() > maxBytes_) {
    Rotate();
    if (!Open()) return;
  }
  out_ << text;
  out_.flush();
  bytes_ += text.size();
}

}  // namespace brontor
