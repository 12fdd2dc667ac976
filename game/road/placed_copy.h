#pragma once

namespace brontor {

class Object;

// The whole placed copy an object belongs to: its highest ancestor (or itself) that the game
// copied from a template. Copies may stand under a road section or a crossing road, which are
// part of the scene and must never go with them; an object that is no copy is its own.
Object* PlacedCopyRoot(Object& object);

}  // namespace brontor
