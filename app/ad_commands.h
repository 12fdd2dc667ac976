#pragma once

namespace brontor {

class AutomationChannel;
class GameHost;

// The channel's view of the simulated ad service: the `ads` command and `state.ads`.
void AddAdCommands(AutomationChannel& channel, GameHost& host);

}  // namespace brontor
