#pragma once

namespace brontor {

class Engine;
class TutorialScript;
struct Hud;
struct RoadTemplates;

// The guided first run's part of the scene: the prepared stretch TutorialGameObjects with its
// five triggers, the lane lesson's gesture picture, the arrow to the level progress bar, and
// the caption's look. Wires them into the run start.
void BuildGuidedRun(Engine& engine, TutorialScript& runStart, const Hud& hud, const RoadTemplates& templates);

}  // namespace brontor
