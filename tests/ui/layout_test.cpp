#include <cmath>

#include "tests/ui/ui_fixture.h"

namespace brontor {
namespace {

class LayoutTest : public UiFixture {};

void ExpectRect(const UiRect& got, const UiRect& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 0.01f) << what;
  EXPECT_NEAR(got.y, want.y, 0.01f) << what;
  EXPECT_NEAR(got.w, want.w, 0.01f) << what;
  EXPECT_NEAR(got.h, want.h, 0.01f) << what;
}

TEST_F(LayoutTest, ReferenceLayoutFitsEveryWindow) {
  // A corner label, a centred box, a bottom bar stretched across, a full panel with insets and a
  // child anchored at its parent's right edge.
  Object* corner = Element("Corner", nullptr, {0, 1}, {0, 0}, {200, 100});
  auto* crt = corner->GetComponent<RectTransform>();
  crt->pivot = {0, 1};
  crt->anchoredPosition = {20, -30};
  Object* centre = Element("Centre", nullptr, {0.5f, 0.5f}, {0, 0}, {300, 200});
  Object* bar = Element("Bar", nullptr, {0, 0}, {0, 10}, {-40, 80});
  auto* brt = bar->GetComponent<RectTransform>();
  brt->anchorMax = {1, 0};
  brt->pivot = {0.5f, 0};
  Object* panel = Element("Panel", nullptr, {0, 0}, {}, {});
  panel->GetComponent<RectTransform>()->SetStretch(10, 20, 30, 40);
  Object* side = Element("Side", panel, {1, 0.5f}, {-50, 0}, {100, 60});

  struct Size {
    int w, h;
    float scale;
  };
  const Size sizes[] = {{1080, 1920, 1}, {540, 960, 0.5f}, {1080, 2400, 1}, {720, 1280, 2.0f / 3},
                        {1920, 1080, 0.5625f}, {1440, 2560, 4.0f / 3}, {1000, 1920, 1000.0f / 1080}};
  for (const Size& sz : sizes) {
    SetScreen(sz.w, sz.h);
    float s = sz.scale, W = float(sz.w), H = float(sz.h);
    std::string what = std::to_string(sz.w) + "x" + std::to_string(sz.h);
    EXPECT_NEAR(canvas->ScaleFactor(W, H), s, 1e-5f) << what;
    ExpectRect(Rect(canvasObject), {0, 0, W, H}, what + " canvas");
    ExpectRect(Rect(corner), {20 * s, 30 * s, 200 * s, 100 * s}, what + " corner");
    ExpectRect(Rect(centre), {W / 2 - 150 * s, H / 2 - 100 * s, 300 * s, 200 * s}, what + " centre");
    ExpectRect(Rect(bar), {20 * s, H - 90 * s, W - 40 * s, 80 * s}, what + " bar");
    UiRect p{10 * s, 40 * s, W - 40 * s, H - 60 * s};
    ExpectRect(Rect(panel), p, what + " panel");
    ExpectRect(Rect(side), {p.x + p.w - 100 * s, p.y + p.h / 2 - 30 * s, 100 * s, 60 * s}, what + " side");
  }
}

TEST_F(LayoutTest, MatchModesPickTheAxis) {
  struct Mode {
    CanvasMatch match;
    float weight;
    float scale;  // for a 2160 x 1920 window: width ratio 2, height ratio 1
  };
  const Mode modes[] = {{CanvasMatch::Expand, 0, 1},
                        {CanvasMatch::Shrink, 0, 2},
                        {CanvasMatch::WidthOrHeight, 0, 2},
                        {CanvasMatch::WidthOrHeight, 1, 1},
                        {CanvasMatch::WidthOrHeight, 0.5f, std::sqrt(2.0f)}};
  for (const Mode& m : modes) {
    canvas->match = m.match;
    canvas->matchWidthOrHeight = m.weight;
    EXPECT_NEAR(canvas->ScaleFactor(2160, 1920), m.scale, 1e-5f) << static_cast<int>(m.match) << " " << m.weight;
  }
}

TEST_F(LayoutTest, TransformScaleActsAroundThePivotOnChildrenToo) {
  Object* box = Element("Box", nullptr, {0.5f, 0.5f}, {0, 0}, {200, 100});
  Object* inner = Element("Inner", box, {0, 1}, {0, 0}, {20, 20});
  inner->GetComponent<RectTransform>()->pivot = {0, 1};
  box->transform.SetLocalScale({2, 0.5f, 1});
  ExpectRect(Rect(box), {340, 935, 400, 50}, "box");
  ExpectRect(Rect(inner), {340, 935, 40, 10}, "inner");
  box->transform.SetLocalScale({1, 1, 1});
  box->transform.SetLocalEulerAngles({0, 0, 90});
  ExpectRect(Rect(box), {490, 860, 100, 200}, "turned box");
}

// A phone with a notch and a home indicator: the layout keeps clear of both and scales to what is
// left, backdrops still cover the screen to its edges (and catch the taps there), and a canvas that
// follows the world takes the whole window.
TEST_F(LayoutTest, TheLayoutKeepsClearOfTheSafeAreaInsets) {
  SetScreen(1170, 2532);
  ui.SetSafeArea({0, 141, 0, 102});
  const float s = 1170.0f / 1080;
  Object* corner = Element("Corner", nullptr, {0, 1}, {0, 0}, {200, 100});
  corner->GetComponent<RectTransform>()->pivot = {0, 1};
  Object* bar = Element("Bar", nullptr, {0.5f, 0}, {0, 0}, {1080, 80});
  bar->GetComponent<RectTransform>()->pivot = {0.5f, 0};
  Object* backdrop = Element("Backdrop", nullptr, {0, 0}, {}, {});
  auto* brt = backdrop->GetComponent<RectTransform>();
  brt->SetStretch();
  brt->extendsUnderInsets = true;
  backdrop->AddComponent<Image>();
  Object* card = Element("Card", backdrop, {0.5f, 1}, {0, 0}, {600, 100});
  card->GetComponent<RectTransform>()->pivot = {0.5f, 1};
  Object* worldObject = engine.CreateObject("World");
  worldObject->AddComponent<Canvas>()->keepsToSafeArea = false;
  Object* label = engine.CreateObject("Label", worldObject);
  label->AddComponent<RectTransform>()->SetAnchored({0, 1}, {0, 0}, {100, 100}, {0, 1});

  ExpectRect(Rect(corner), {0, 141, 200 * s, 100 * s}, "corner");
  ExpectRect(Rect(bar), {0, 2532 - 102 - 80 * s, 1170, 80 * s}, "bar");
  ExpectRect(Rect(backdrop), {0, 0, 1170, 2532}, "backdrop");
  ExpectRect(Rect(card), {585 - 300 * s, 141, 600 * s, 100 * s}, "card");
  ExpectRect(Rect(label), {0, 0, 100 * s, 100 * s}, "world label");
  EXPECT_TRUE(ui.IsPointerOverUi(engine, {585, 20})) << "the backdrop catches a tap under the notch";
  // A squat window is fitted by the height left between the insets.
  SetScreen(1080, 1920);
  ui.SetSafeArea({30, 160, 30, 160});
  ExpectRect(Rect(bar), {540 - 540 * 1600.0f / 1920, 1920 - 160 - 80 * 1600.0f / 1920, 1080 * 1600.0f / 1920,
                         80 * 1600.0f / 1920},
             "bar in a squat window");
}

TEST_F(LayoutTest, ObjectsOutsideAnyCanvasHaveNoRect) {
  Object* loose = engine.CreateObject("Loose");
  EXPECT_FALSE(ScreenRect(*loose, 1080, 1920).has_value());
  // A plain object in a canvas fills its parent.
  Object* group = engine.CreateObject("Group", canvasObject);
  ExpectRect(Rect(group), {0, 0, 1080, 1920}, "group");
}

}  // namespace
}  // namespace brontor
