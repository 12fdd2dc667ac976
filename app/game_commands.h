#pragma once

namespace brontor {

class AutomationChannel;
class GameHost;

// The channel's commands and state fields that know the game: the run, the car, the user
// interface, screenshots.
void AddGameCommands(AutomationChannel& channel, GameHost& host);

}  // namespace brontor
