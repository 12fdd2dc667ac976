#pragma once

namespace brontor {

class Engine;
class Object;

// The finish line for a road of 2, 3 or 4 lanes: the line and its arch, the trigger tagged
// "FinishLine" (child 0), and the celebration the crossing shows (hidden children: confetti,
// a balloon arch and two waving flags).
Object* FinishLineTemplate(Engine& engine, int lanes);

}  // namespace brontor
