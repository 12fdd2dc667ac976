#pragma once

namespace brontor {

class AutomationChannel;
class GameHost;

// The channel's view of the screen: `state.camera`, where the main camera is drawn, and
// `project`, where it shows a point of the world.
void AddViewCommands(AutomationChannel& channel, GameHost& host);

}  // namespace brontor
