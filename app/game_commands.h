#pragma once

namespace brontor {

class AutomationChannel;
class GameHost;

// The channel's commands and state fields that know the game: the run, the car, the user
// interface, screenshots.
void AddGameCommands(AutomationChannel& channel, GameHost& host);

// Starts the host; on failure prints the one line saying why and returns false.
bool StartOrExplain(GameHost& host);

}  // namespace brontor
