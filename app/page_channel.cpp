#include "app/page_channel.h"

#include <emscripten.h>

#include <memory>
#include <string>

#include "app/automation.h"
#include "app/game_commands.h"

extern "C" void brontor_channel_open();  // page/page_channel.js

namespace brontor {
namespace {
std::unique_ptr<AutomationChannel>& Channel() {
  static std::unique_ptr<AutomationChannel> channel;
  return channel;
}
}  // namespace

void OpenPageChannel(GameHost& host) {
  Channel() = std::make_unique<AutomationChannel>(host);
  AddGameCommands(*Channel(), host);
  brontor_channel_open();
}

}  // namespace brontor

// The answer stays valid until the next request.
extern "C" EMSCRIPTEN_KEEPALIVE const char* brontor_request(const char* line) {
  static std::string answer;
  answer = brontor::Channel()->HandleLine(line ? line : "");
  return answer.c_str();
}
