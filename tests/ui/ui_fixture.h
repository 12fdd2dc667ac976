#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace brontor {

// An engine with input and the user interface wired as the app wires them, and a canvas.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    Log::SetQuiet(true);
    engine.AddSystem(&input);
    engine.AddSystem(&ui);
    engine.RegisterService<Input>(&input);
    engine.RegisterService<UiSystem>(&ui);
    SetScreen(1080, 1920);
    canvasObject = engine.CreateObject("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
  }

  void SetScreen(int w, int h) { input.SetScreenSize(w, h); }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0f / 30.0f);
  }
  void Tap(Vec2 p) {
    input.Press(0, p);
    Frame();
    input.Release(0, p);
    Frame();
  }

  // An element anchored at one point of its parent, its centre at position (canvas units).
  Object* Element(const std::string& name, Object* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    Object* o = engine.CreateObject(name, parent ? parent : canvasObject);
    o->AddComponent<RectTransform>()->SetAnchored(anchor, position, size);
    return o;
  }
  Image* Panel(const std::string& name, Object* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    return Element(name, parent, anchor, position, size)->AddComponent<Image>();
  }
  UiRect Rect(const Object* o) const {
    auto r = ScreenRect(*o, ui.ScreenWidth(), ui.ScreenHeight(), ui.SafeArea());
    EXPECT_TRUE(r.has_value());
    return r.value_or(UiRect{});
  }

  Engine engine;
  Input input;
  UiSystem ui{&input};
  Object* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace brontor
