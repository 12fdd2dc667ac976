#include "platform/ui/button.h"
#include "tests/ui/ui_fixture.h"

namespace brontor {
namespace {

class ButtonTest : public UiFixture {
 protected:
  ButtonTest() {
    image = Panel("Play", nullptr, {0.5f, 0.5f}, {0, 0}, {200, 100});  // 440..640 x 910..1010
    button = image->GetObject().AddComponent<Button>();
    button->AddListener([this] { ++clicks; });
  }
  void Drag(Vec2 from, Vec2 to) {
    input.Press(0, from);
    Frame();
    input.Move(0, to);
    Frame();
    input.Release(0, to);
    Frame();
  }
  Image* image;
  Button* button;
  int clicks = 0;
};

TEST_F(ButtonTest, ClickNeedsPressAndReleaseOverTheButton) {
  struct Case {
    const char* what;
    Vec2 from, to;
    int clicks;
  };
  const Case cases[] = {
      {"press and release inside", {450, 920}, {630, 1000}, 1},
      {"press inside, release outside", {540, 960}, {540, 1200}, 0},
      {"press outside, release inside", {540, 1200}, {540, 960}, 0},
  };
  for (const Case& c : cases) {
    clicks = 0;
    Drag(c.from, c.to);
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
  clicks = 0;
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TintShowsPressAndDisabledStates) {
  input.Press(0, {540, 960});
  Frame();
  EXPECT_EQ(image->Tint(), button->pressedColor);
  input.Move(0, {10, 10});
  Frame();
  EXPECT_EQ(image->Tint(), button->normalColor);
  input.Release(0, {10, 10});
  Frame();
  button->SetInteractable(false);
  EXPECT_EQ(image->Tint(), button->disabledColor);
}

TEST_F(ButtonTest, NotInteractableOrHiddenButtonsDoNothing) {
  button->SetInteractable(false);
  Tap({540, 960});
  std::string error;
  EXPECT_FALSE(ui.Click(image->GetObject(), &error));
  EXPECT_EQ(error, "Canvas/Play is not interactable");
  EXPECT_EQ(clicks, 0);
  // Switched off between press and release: the release does nothing either.
  button->SetInteractable(true);
  input.Press(0, {540, 960});
  Frame();
  button->SetInteractable(false);
  input.Release(0, {540, 960});
  Frame();
  EXPECT_EQ(clicks, 0);

  button->SetInteractable(true);
  canvasObject->SetActive(false);
  EXPECT_FALSE(ui.Click(image->GetObject(), &error));
  EXPECT_EQ(error, "Canvas/Play is not shown");
  canvasObject->SetActive(true);
  EXPECT_TRUE(ui.Click(image->GetObject(), &error));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(ui.Click(*canvasObject, &error));
  EXPECT_EQ(error, "Canvas has no button");
}

TEST_F(ButtonTest, ChildGraphicsPressTheButtonAndCoversBlockIt) {
  // A label on the button passes presses up; a panel drawn above it takes them.
  Image* icon = Panel("Icon", &image->GetObject(), {0.5f, 0.5f}, {0, 0}, {50, 50});
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  icon->raycastTarget = false;
  Image* cover = Panel("Cover", nullptr, {0.5f, 0.5f}, {0, 0}, {1000, 1000});
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  cover->GetObject().SetActive(false);
  Tap({540, 960});
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace brontor
