#include "platform/services/share.h"

#include <fstream>
#include <iterator>

#include "platform/core/log.h"

namespace brontor {
namespace {

// A screenshot is well under this; anything bigger is not attached.
constexpr std::streamsize kMaxPictureBytes = 32 << 20;

std::vector<uint8_t> ReadPicture(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const std::streamsize size = in.tellg();
  if (size <= 0 || size > kMaxPictureBytes) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), size);
  if (in.gcount() != size) return {};
  return bytes;
}

}  // namespace

void ShareService::Share(const ShareRequest& request) {
  SharedItem item{request, ReadPicture(request.file)};
  if (item.picture.empty()) Log::Warning("share: no picture at " + request.file + "; sharing the text alone");
  ++count_;
  if (shared_.size() >= kKept) shared_.pop_front();
  shared_.push_back(std::move(item));
  Present(shared_.back());
}

}  // namespace brontor
