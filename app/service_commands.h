#pragma once

namespace brontor {

class AutomationChannel;
class GameHost;

// The channel's `prefs` and `notify` commands and the `services` field of `state`: what the
// outside services were asked (links opened, clipboard, rating prompt, shares, push,
// attribution).
void AddServiceCommands(AutomationChannel& channel, GameHost& host);

}  // namespace brontor
