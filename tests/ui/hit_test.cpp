#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/ui/ui_fixture.h"

namespace brontor {
namespace {

// A panel with a nested button, a label, a hidden panel, a switched-off image and an image that
// lets hits through; a second canvas drawn above the first.
class HitTest : public UiFixture {
 protected:
  HitTest() {
    panel = Panel("Panel", nullptr, {0.5f, 0.5f}, {0, 0}, {600, 600});  // 240..840 x 660..1260
    inner = Panel("Inner", &panel->GetObject(), {0.5f, 0.5f}, {0, 0}, {200, 200});  // 440..640 x 860..1060
    label = Element("Label", nullptr, {0.5f, 1}, {0, -100}, {400, 100})->AddComponent<Text>();  // y 50..150
    label->text = "Score";
    hidden = Panel("Hidden", nullptr, {0, 0}, {150, 150}, {200, 200});  // 50..250 x 1670..1870
    hidden->GetObject().SetActive(false);
    off = Panel("Off", nullptr, {1, 0}, {-150, 150}, {200, 200});  // 830..1030 x 1670..1870
    off->SetEnabled(false);
    glass = Panel("Glass", nullptr, {1, 1}, {-150, -150}, {200, 200});  // 830..1030 x 50..250
    glass->raycastTarget = false;
    Object* topCanvasObject = engine.CreateObject("Overlay");
    topCanvas = topCanvasObject->AddComponent<Canvas>();
    topCanvas->sortOrder = 5;
    Object* cover = engine.CreateObject("Cover", topCanvasObject);
    cover->AddComponent<RectTransform>()->SetAnchored({0.5f, 0.5f}, {0, 0}, {100, 100});  // 490..590
    overlay = cover->AddComponent<Image>();
  }
  Image* panel;
  Image* inner;
  Text* label;
  Image* hidden;
  Image* off;
  Image* glass;
  Canvas* topCanvas;
  Image* overlay;
};

TEST_F(HitTest, OnlyShownHitTargetsCatchThePointer) {
  struct Case {
    Vec2 point;
    Graphic* top;
  };
  const Case cases[] = {
      {{300, 700}, panel}, {{450, 870}, inner}, {{540, 960}, overlay}, {{540, 100}, nullptr},
      {{100, 1700}, nullptr}, {{900, 1700}, nullptr}, {{900, 100}, nullptr}, {{10, 10}, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui.HitAt(engine, c.point), c.top) << c.point.x << "," << c.point.y;
    EXPECT_EQ(ui.IsPointerOverUi(engine, c.point), c.top != nullptr) << c.point.x << "," << c.point.y;
  }
  // Switching things on changes the answers; hiding a parent hides its children.
  label->raycastTarget = true;
  hidden->GetObject().SetActive(true);
  off->SetEnabled(true);
  EXPECT_EQ(ui.HitAt(engine, {540, 100}), label);
  EXPECT_EQ(ui.HitAt(engine, {100, 1700}), hidden);
  EXPECT_EQ(ui.HitAt(engine, {900, 1700}), off);
  panel->GetObject().SetActive(false);
  EXPECT_FALSE(ui.IsPointerOverUi(engine, {450, 870}));
  topCanvas->GetObject().SetActive(false);
  EXPECT_FALSE(ui.IsPointerOverUi(engine, {540, 960}));
}

// A press at a button's centre goes to whatever is on top there: its own label or picture lets
// it through, a card over it takes it.
TEST_F(HitTest, AButtonUnderAnotherElementIsCoveredByIt) {
  Image* under = Panel("Under", nullptr, {0, 0}, {400, 400}, {200, 200});  // 300..500 x 1420..1620
  under->GetObject().AddComponent<Button>();
  Text* caption = Element("Caption", &under->GetObject(), {0.5f, 0.5f}, {0, 0}, {200, 80})->AddComponent<Text>();
  caption->text = "Go";
  EXPECT_EQ(ui.CoverOf(under->GetObject()), nullptr);
  Image* card = Panel("Card", nullptr, {0, 0}, {400, 400}, {300, 300});
  EXPECT_EQ(ui.CoverOf(under->GetObject()), &card->GetObject());
  card->raycastTarget = false;
  EXPECT_EQ(ui.CoverOf(under->GetObject()), nullptr);
  // The inner panel, a child of the button's object, counts as the button's.
  panel->GetObject().AddComponent<Button>();
  EXPECT_EQ(ui.CoverOf(panel->GetObject()), &overlay->GetObject()) << "the overlay canvas is on top";
  topCanvas->GetObject().SetActive(false);
  EXPECT_EQ(ui.CoverOf(panel->GetObject()), nullptr);
}

TEST_F(HitTest, HitsFollowTheWindowSize) {
  SetScreen(540, 960);
  EXPECT_EQ(ui.HitAt(engine, {225, 435}), inner);
  EXPECT_EQ(ui.HitAt(engine, {450, 870}), nullptr);
}

TEST_F(HitTest, DescribeListsShownObjectsWithRectsAndHits) {
  auto all = ui.Describe(engine);
  auto find = [&](const std::string& path) -> const UiElementInfo* {
    for (const auto& e : all)
      if (e.path == path) return &e;
    return nullptr;
  };
  EXPECT_EQ(find("Canvas/Hidden"), nullptr);
  const UiElementInfo* in = find("Canvas/Panel/Inner");
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(in->rect, (UiRect{440, 860, 200, 200}));
  EXPECT_TRUE(in->hit);
  const UiElementInfo* l = find("Canvas/Label");
  ASSERT_NE(l, nullptr);
  EXPECT_FALSE(l->hit);
  EXPECT_EQ(l->text, "Score");
  EXPECT_FALSE(l->fill.has_value());
  EXPECT_FALSE(l->interactable.has_value());
  // Overlay canvas (sort order 5) comes after the base canvas.
  EXPECT_EQ(all.back().path, "Overlay/Cover");
  auto one = ui.Describe(hidden->GetObject());
  ASSERT_TRUE(one.has_value());
  EXPECT_EQ(one->rect, (UiRect{50, 1670, 200, 200}));
}

}  // namespace
}  // namespace brontor
