#pragma once

namespace brontor {

class Engine;
class GameController;
struct Hud;
struct PlayerCarParts;

// The world around the road: the weather the run controller switches (rain over the camera,
// the lightning and its thunder, the sun's shadows), the level's music and the music button,
// and the feel of speed on the chase camera.
void BuildWorld(Engine& engine, GameController& gc, const PlayerCarParts& car, const Hud& hud);

}  // namespace brontor
