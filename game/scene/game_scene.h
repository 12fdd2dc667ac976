#pragma once

namespace brontor {

class Engine;

// Engine settings the game relies on: the per-class execution order and the physics step.
void ConfigureGameEngine(Engine& engine);

// Builds the one game scene; the engine calls it at every load and reload.
void BuildGameScene(Engine& engine);

}  // namespace brontor
