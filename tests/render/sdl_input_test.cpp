/*
 * Checks how SdlInputMapper turns SDL events into the engine's touches and tilt. A test pushes
 * events, then calls Frame, which drains the queue through the mapper and starts one input frame,
 * and only then looks at the input. Expected positions follow from the sizes given in SetUp: mouse
 * coordinates double, while finger coordinates are fractions of the screen, so 0.25 across is 0.25
 * * 1080 = 270.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/sdl/sdl_input.h"

namespace brontor {
namespace {

// Events go through SDL's own queue (pushed, then polled) as they would from a device.
class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Drops whatever is already queued, so that the mapper sees only the events a test pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    mapper.SetSizes(540, 960, 1080, 1920);  // a high-density screen: twice the pixels
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  }
  void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union whose motion and button members keep x and y at different offsets, so
    // the member filled must match the type.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y;
    } else {
      e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT;
    }
    Push(e);
  }
  void Key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    Push(e);
  }
  // One pump of the window loop and one engine frame of input.
  void Frame() {
    mapper.BeginPump(input);
    SDL_Event e;
    while (SDL_PollEvent(&e)) mapper.HandleEvent(e, input);
    mapper.EndPump(input);
    // Comes after the pump, so that the events just handled show in this frame's touches.
    input.BeginFrame(engine);
  }
  const Touch* Find(int finger) const {
    for (auto& t : input.Touches())
      if (t.fingerId == finger) return &t;
    return nullptr;
  }

  Engine engine;
  Input input;
  SdlInputMapper mapper;
};

TEST_F(SdlInputTest, TouchPhasesFollowTheFingerInDrawablePixels) {
  Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  const Touch* t = &input.Touches()[0];
  EXPECT_EQ(t->phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(t->position.x, 270);
  EXPECT_FLOAT_EQ(t->position.y, 960);
  EXPECT_EQ(input.ScreenWidth(), 1080);
  // The id is copied out because the touch list changes with each frame; later checks look the
  // finger up again.
  int id = t->fingerId;

  Frame();
  EXPECT_EQ(Find(id)->phase, TouchPhase::Stationary);

  Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
  Frame();
  EXPECT_EQ(Find(id)->phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(Find(id)->deltaPosition.x, 270);

  // A second finger lands while the first lifts.
  Finger(SDL_FINGERDOWN, 8, 0.9f, 0.1f);
  // A lifted finger stays listed as Ended for one frame, hence two touches now and one after the
  // next Frame.
  Finger(SDL_FINGERUP, 7, 0.5f, 0.6f);
  Frame();
  EXPECT_EQ(Find(id)->phase, TouchPhase::Ended);
  EXPECT_EQ(input.TouchCount(), 2);
  Frame();
  EXPECT_EQ(input.TouchCount(), 1);
  EXPECT_NE(input.Touches()[0].fingerId, 0) << "screen fingers never take the mouse's finger 0";
}

TEST_F(SdlInputTest, MouseDragIsFingerZeroScaledToDrawablePixels) {
  Mouse(SDL_MOUSEMOTION, 10, 10);  // hovering is not a touch
  Frame();
  EXPECT_EQ(input.TouchCount(), 0);
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
  Frame();
  ASSERT_NE(Find(0), nullptr);
  EXPECT_EQ(Find(0)->phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(Find(0)->position.x, 200);
  EXPECT_FLOAT_EQ(Find(0)->position.y, 400);
  EXPECT_TRUE(input.PointerDown());
  Mouse(SDL_MOUSEMOTION, 150, 200);
  Frame();
  EXPECT_EQ(Find(0)->phase, TouchPhase::Moved);
  Mouse(SDL_MOUSEBUTTONUP, 160, 210);
  Frame();
  EXPECT_EQ(Find(0)->phase, TouchPhase::Ended);
  // The release brings its own position, 160 * 2 = 320, not that of the last motion at 150.
  EXPECT_FLOAT_EQ(Find(0)->position.x, 320);
  EXPECT_TRUE(input.PointerUp());
}

TEST_F(SdlInputTest, ArrowKeysSwipeFromTheCentreOverTwoFrames) {
  struct Case {
    SDL_Keycode key;
    float dx;
  } cases[] = {{SDLK_LEFT, -200}, {SDLK_RIGHT, 200}};
  for (auto c : cases) {
    Key(SDL_KEYDOWN, c.key);
    Frame();
    const Touch* t = Find(SdlInputMapper::kSwipeFinger);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(t->position.x, 540);
    EXPECT_FLOAT_EQ(t->position.y, 960);
    Key(SDL_KEYUP, c.key);
    // The whole swipe takes two frames: Began at the centre, then Ended 200 pixels to the side, at
    // x 340 for the left key. By the third frame the touch is gone.
    Frame();
    t = Find(SdlInputMapper::kSwipeFinger);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(t->position.x - 540, c.dx);
    Frame();
    EXPECT_EQ(input.TouchCount(), 0);
  }
}

TEST_F(SdlInputTest, HeldTiltKeysSetSidewaysAcceleration) {
  Frame();
  EXPECT_FLOAT_EQ(input.Acceleration().x, 0);
  Key(SDL_KEYDOWN, SDLK_d);
  Frame();
  EXPECT_NEAR(input.Acceleration().x, 0.35f, 1e-6);
  // One key goes up and the other down within the same pump; the tilt must follow the key still
  // held.
  Key(SDL_KEYUP, SDLK_d);
  Key(SDL_KEYDOWN, SDLK_a);
  Frame();
  EXPECT_NEAR(input.Acceleration().x, -0.35f, 1e-6);
  Key(SDL_KEYUP, SDLK_a);
  Frame();
  EXPECT_FLOAT_EQ(input.Acceleration().x, 0);
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(SdlInputTest, ATiltSetFromOutsideHoldsUntilTheKeysSaySomething) {
  Frame();
  input.SetAcceleration({-0.8f, 0, -1});  // as the automation channel's tilt does
  Frame();
  Frame();
  // Frames without key events must not write a zero over the outside value. Once a key has been
  // used, its release gives 0, not the earlier -0.8.
  EXPECT_FLOAT_EQ(input.Acceleration().x, -0.8f);
  Key(SDL_KEYDOWN, SDLK_d);
  Frame();
  EXPECT_NEAR(input.Acceleration().x, 0.35f, 1e-6);
  Key(SDL_KEYUP, SDLK_d);
  Frame();
  EXPECT_FLOAT_EQ(input.Acceleration().x, 0);
}

}  // namespace
}  // namespace brontor
