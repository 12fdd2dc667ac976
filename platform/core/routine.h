#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace brontor {

class Component;
class Engine;

enum class WaitKind : uint8_t { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds };

// Scheduler entry for one running timed sequence (a top-level Routine and whatever it awaits).
struct RoutineState {
  uint64_t id = 0;
  Component* owner = nullptr;
  // Kept here so a wait reads the clock without going through the owner and its object.
  Engine* engine = nullptr;
  std::coroutine_handle<> root;
  std::coroutine_handle<> leaf;
  WaitKind wait = WaitKind::None;
  double until = 0;
  uint64_t frame = 0;
  uint64_t phase = 0;
  bool stopped = false;
  bool running = false;
};

// A timed sequence written as a C++20 coroutine:
//   Routine ContinueGame() { co_await WaitForRealSeconds(1); ...; co_await WaitForSeconds(1.5f); }
// Started with Component::StartCoroutine; one Routine may co_await another.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto& p = h.promise();
        if (p.continuation) {
          p.state->leaf = p.continuation;
          return p.continuation;
        }
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Awaiting a routine runs it inside the caller's sequence until it finishes.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle caller) noexcept {
    handle_.promise().state = caller.promise().state;
    handle_.promise().continuation = caller;
    caller.promise().state->leaf = handle_;
    return handle_;
  }
  void await_resume() const noexcept {}

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Identifies one started sequence so that it can be stopped.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
struct WaitAwaiter {
  WaitKind kind;
  double amount;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame, after the frame steps.
inline detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0}; }
// Resumes at the end of this frame, after drawing.
inline detail::WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0}; }
// Game seconds: scaled by the time scale, so they freeze at time scale 0.
inline detail::WaitAwaiter WaitForSeconds(float seconds) { return {WaitKind::GameSeconds, seconds}; }
// Real seconds: unaffected by the time scale.
inline detail::WaitAwaiter WaitForSecondsRealtime(float seconds) { return {WaitKind::RealSeconds, seconds}; }

}  // namespace brontor
