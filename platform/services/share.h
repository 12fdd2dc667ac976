#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace brontor {

// What the game hands the system's share sheet: a file to attach, a subject and a text.
struct ShareRequest {
  std::string file;
  std::string subject;
  std::string text;
};

// One share as the sheet got it. The picture is the file's bytes at the moment of sharing
// (empty when there was no file), so a later share that replaces the file cannot change it.
struct SharedItem {
  ShareRequest request;
  std::vector<uint8_t> picture;
};

// The system's share sheet. Every implementation keeps the most recent shares.
class ShareService {
 public:
  static constexpr size_t kKept = 4;
  virtual ~ShareService() = default;
  void Share(const ShareRequest& request);
  const std::deque<SharedItem>& Shared() const { return shared_; }
  // Shares since launch, including those no longer kept.
  int ShareCount() const { return count_; }

 protected:
  virtual void Present(const SharedItem& item) = 0;

 private:
  std::deque<SharedItem> shared_;
  int count_ = 0;
};

// Tests: records, shows nothing.
class NullShare final : public ShareService {
 protected:
  void Present(const SharedItem& item) override {}
};

}  // namespace brontor
