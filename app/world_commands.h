#pragma once

namespace brontor {

class AutomationChannel;
class GameHost;

// The channel's view of the world: `state.world` with the sky step, rain, lightning, music and
// the listener's two silences.
void AddWorldCommands(AutomationChannel& channel, GameHost& host);

}  // namespace brontor
