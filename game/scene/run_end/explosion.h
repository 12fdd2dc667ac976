#pragma once

namespace brontor {

class Engine;
class Object;

// The wreck's explosion: a fireball, a cloud of smoke and the bang. It plays in game time, so
// the slow motion slows it and the freeze after it holds it in mid-air.
Object* ExplosionTemplate(Engine& engine);

}  // namespace brontor
