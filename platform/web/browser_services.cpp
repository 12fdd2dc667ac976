/*
 * Carries vibration, links and sharing from the game's services to the page's JavaScript.
 * Vibration and links are single calls, while a share is answered later: Present files the item
 * under a number and hands it over, and the page calls the exported function with that number.
 * That call finds the live BrowserShare through a file-level pointer and ends in Settled.
 */
#include "platform/web/browser_services.h"

#include <emscripten.h>

// The page side, in browser_page.js.
extern "C" {
int brontor_page_vibrate(const int* timings, int count);
int brontor_page_open(const char* url);
int brontor_page_can_share_files();
void brontor_page_share(int share, const uint8_t* picture, int bytes, const char* subject, const char* text);
}

namespace brontor {
namespace {
BrowserShare* sharing = nullptr;
}  // namespace

void BrowserHaptics::Vibrate(HapticPattern pattern) {
  const std::vector<int>& timings = HapticTimings(pattern);
  brontor_page_vibrate(timings.data(), static_cast<int>(timings.size()));
}

bool BrowserUrlOpener::OpenInBrowser(const std::string& url, std::string& error) {
  if (brontor_page_open(url.c_str()) != 0) return true;
  error = "the browser blocked the new tab; it opens at the next tap";
  return false;
}

BrowserShare::BrowserShare(DesktopShare& card, ServiceCallbacks& callbacks) : card_(card), callbacks_(callbacks) {
  sharing = this;
}

BrowserShare::~BrowserShare() {
  // A newer instance may have taken the pointer, so only its current holder clears it.
  if (sharing == this) sharing = nullptr;
}

void BrowserShare::Present(const SharedItem& item) {
  if (item.picture.empty() || brontor_page_can_share_files() == 0) {
    card_.ShowCard(item);
    return;
  }
  const int share = ++systemShares_;
  // Stored before the page is called, so the number is already known whenever the answer comes.
  waiting_[share] = item;
  brontor_page_share(share, item.picture.data(), static_cast<int>(item.picture.size()), item.request.subject.c_str(),
                     item.request.text.c_str());
}

void BrowserShare::Settled(int share, bool declined) {
  auto it = waiting_.find(share);
  // An unknown or already answered number is ignored, so a repeated answer cannot show the card
  // twice.
  if (it == waiting_.end()) return;
  SharedItem item = std::move(it->second);
  waiting_.erase(it);
  // The page answers between frames; the card is the scene's, shown on the game's turn.
  if (declined) callbacks_.Post([this, item = std::move(item)] { card_.ShowCard(item); });
}

}  // namespace brontor

extern "C" EMSCRIPTEN_KEEPALIVE void brontor_share_settled(int share, int declined) {
  if (brontor::sharing) brontor::sharing->Settled(share, declined != 0);
}
