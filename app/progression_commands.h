#pragma once

namespace brontor {

class AutomationChannel;
class GameHost;

// The channel's view of progression: the wall clock the daily reward reads (`clock`) and the
// garage's state.
void AddProgressionCommands(AutomationChannel& channel, GameHost& host);

}  // namespace brontor
