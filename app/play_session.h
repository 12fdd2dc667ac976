#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/services/replay_library.h"
#include "platform/services/wall_clock.h"

namespace brontor {

class Engine;

// Whether this build's window can show a replay inside the running game. The browser's loop,
// which the browser steps a frame at a time, cannot yet, so there the start screen never offers it.
#ifdef __EMSCRIPTEN__
inline constexpr bool kWatchInWindow = false;
#else
inline constexpr bool kWatchInWindow = true;
#endif

// Every launch is either recorded or a recording played back. The game host hands its session
// the few places where play meets the outside, besides the input (which the session hooks into
// itself): the wall clock, the start and end of every frame, and what tools do between frames.
class PlaySession : public ReplayLibrary {
 public:
  // What reaches a frame from outside the input; the kinds of its marks.
  enum MarkKind : uint8_t { kFocus = 1, kPress = 2, kRequest = 3 };

  ~PlaySession() override = default;

  // The wall clock play reads.
  virtual WallClock& Clock() = 0;
  // The real seconds the next frame runs for (a replay gives the recorded ones, and hands the
  // game what came before that frame here).
  virtual float BeforeFrame(float realSeconds) = 0;
  virtual void AfterFrame() = 0;
  // A button pressed by a tool or the autopilot, not through the pointer.
  virtual void Pressed(Object& button) {}
  // A request of the automation channel, carried out.
  virtual void Requested(const std::string& command, const std::string& line) {}
  // The launch ends: a recording keeps what it has.
  virtual void Close() {}
  // The window's loop asks whether the player asked to watch (and so clears the request).
  virtual bool TakeWatchRequest() { return false; }
};

// Where a scene object stands: its place among the roots, then among its parent's children, in
// turn ("3/0/5"). A replayed scene is built the same way, so the same place is the same object.
std::string PlaceOf(const Object& object);
Object* AtPlace(Engine& engine, const std::string& place);

}  // namespace brontor
