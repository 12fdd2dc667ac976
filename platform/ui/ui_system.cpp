#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/switch.h"
#include "platform/ui/sprite_painter.h"
#include "platform/ui/text.h"

namespace brontor {

namespace {

// Visits the shown objects under a canvas depth first in child order, parents before children,
// which is drawing order: later objects are in front.
template <class Fn>
void VisitShown(const Object& o, const UiLayout& layout, Fn& fn) {
  fn(o, layout);
  for (const Object* child : o.Children())
    if (child->ActiveInHierarchy()) VisitShown(*child, LayoutChild(layout, *child), fn);
}

template <class Fn>
void VisitCanvases(const UiSystem& ui, const Engine& engine, Fn&& fn) {
  for (const Canvas* canvas : ui.ShownCanvases(engine)) {
    UiLayout layout = LayoutCanvas(*canvas, ui.ScreenWidth(), ui.ScreenHeight(), ui.SafeArea());
    layout.textScale = ui.TextScale();
    VisitShown(canvas->GetObject(), layout, fn);
  }
}

Vec2 Centre(const UiRect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// A rounded ring, white so that its tint colours it, in the game's dark rim.
ImagePtr DefaultFocusRing() {
  static const ImagePtr ring = [] {
    SpritePainter p(64, 64);
    auto outer = shape::RoundedRect(3, 3, 58, 58, 22);
    auto inner = shape::RoundedRect(14, 14, 36, 36, 12);
    p.FillOutlined(shape::Subtract(outer, inner), Paint::Solid(Color::White()), Color::FromRgb8(0x1b, 0x1b, 0x2f), 3);
    return p.Finish();
  }();
  return ring;
}

bool CatchesHits(const Graphic& g) { return g.raycastTarget && g.IsActiveAndEnabled(); }

bool Contains(const UiLayout& layout, Vec2 screenPx) {
  Vec2 local = layout.toScreen.IsIdentity() ? screenPx : layout.toScreen.Inverse().Apply(screenPx);
  return layout.rect.Contains(local);
}

void Emit(const Quad2D& q, const Affine2& m, Vec2 offset, DrawList2D& out) {
  Quad2D t = q;
  for (int i = 0; i < 4; ++i) {
    Vec2 p = m.Apply({q.px[i] + offset.x, q.py[i] + offset.y});
    t.px[i] = p.x;
    t.py[i] = p.y;
  }
  out.quads.push_back(t);
}

// One graphic's quads, with the rim of an outline behind them when it has one.
void DrawGraphic(const Graphic& g, const UiLayout& layout, DrawList2D& scratch, DrawList2D& out) {
  scratch.Clear();
  g.Populate(layout, scratch);
  if (scratch.quads.empty()) return;
  const auto* outline = g.GetObject().GetComponent<Outline>();
  if (outline && outline->Enabled()) {
    float dx = outline->effectDistance.x * layout.scale, dy = -outline->effectDistance.y * layout.scale;
    for (Vec2 offset : {Vec2{dx, dy}, Vec2{dx, -dy}, Vec2{-dx, dy}, Vec2{-dx, -dy}})
      for (const Quad2D& q : scratch.quads) {
        Quad2D rim = q;
        rim.color = outline->effectColor;
        if (outline->useGraphicAlpha) rim.color.a *= q.color.a;
        Emit(rim, layout.toScreen, offset, out);
      }
  }
  for (const Quad2D& q : scratch.quads) Emit(q, layout.toScreen, {}, out);
  for (const ImagePtr& img : scratch.images)
    if (std::find(out.images.begin(), out.images.end(), img) == out.images.end()) out.images.push_back(img);
}

}  // namespace

void UiSystem::SetScreenSize(int width, int height) {
  width_ = width;
  height_ = height;
}

float UiSystem::ScreenWidth() const { return float(width_ > 0 ? width_ : input_ ? input_->ScreenWidth() : 1080); }
float UiSystem::ScreenHeight() const { return float(height_ > 0 ? height_ : input_ ? input_->ScreenHeight() : 1920); }

Input* UiSystem::FindInput(Engine& engine) const {
  if (!input_) input_ = engine.GetService<Input>();
  if (input_ && !probeSet_ && engine_) {
    probeSet_ = true;
    // Asked between frames, when a key arrives; it reads as no once this system is gone.
    Ref<UiSystem> self(const_cast<UiSystem*>(this));
    input_->SetNavigationProbe([self] { return self && self->engine_ && self->HasFocusTargets(*self->engine_); });
  }
  return input_;
}

std::vector<const Canvas*> UiSystem::ShownCanvases(const Engine& engine) const {
  std::vector<const Canvas*> out;
  for (const Canvas* c : Canvas::Shown()) {
    const Object& o = c->GetObject();
    if (&o.GetEngine() != &engine || !c->IsActiveAndEnabled() || (o.Parent() && FindRootCanvas(*o.Parent()))) continue;
    out.push_back(c);
  }
  // Ties keep the order in which the canvases were shown.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

void UiSystem::BeginFrame(Engine& engine) {
  engine_ = &engine;
  Input* input = FindInput(engine);
  if (!input) return;
  Vec2 pos = input->PointerPosition();
  if (input->PointerDown()) {
    // A player who touches the screen has no use for the keys' mark.
    focusShown_ = false;
    Selectable* s = SelectableAt(engine, pos);
    pressed_ = (s && s->IsPressable()) ? s : nullptr;
    if (pressed_) pressed_->SetPressedLook(true);
    DragSlider(pos);
  } else if (input->PointerHeld() && pressed_) {
    // A slider keeps the finger that took it, wherever the finger goes.
    if (dynamic_cast<Slider*>(pressed_.Get())) DragSlider(pos);
    else pressed_->SetPressedLook(SelectableAt(engine, pos) == pressed_.Get());
  }
  if (input->PointerUp() && pressed_) {
    // Where the finger left a slider is where it stays.
    if (dynamic_cast<Slider*>(pressed_.Get())) DragSlider(pos);
    Selectable* s = pressed_.Get();
    s->SetPressedLook(false);
    pressed_.Reset();
    if (SelectableAt(engine, pos) == s && s->IsPressable()) s->Press();
  }
}

void UiSystem::BuildDrawList(Engine& engine, DrawList2D& out) const {
  out.Clear();
  auto draw = [&](const Object& o, const UiLayout& layout) {
    graphics_.clear();
    o.GetComponents(graphics_);
    for (const Graphic* g : graphics_)
      if (g->Enabled()) DrawGraphic(*g, layout, scratch_, out);
  };
  VisitCanvases(*this, engine, draw);
  DrawFocus(engine, out);
}

Graphic* UiSystem::HitAt(Engine& engine, Vec2 screenPx) const {
  Graphic* top = nullptr;
  std::vector<Graphic*> graphics;
  auto test = [&](const Object& o, const UiLayout& layout) {
    graphics.clear();
    o.GetComponents(graphics);
    for (Graphic* g : graphics)
      if (CatchesHits(*g) && Contains(layout, screenPx)) top = g;
  };
  VisitCanvases(*this, engine, test);
  return top;
}

bool UiSystem::IsPointerOverUi(Engine& engine, Vec2 screenPx) const { return HitAt(engine, screenPx) != nullptr; }

bool UiSystem::IsPointerOverUi(Engine& engine) const {
  Input* input = FindInput(engine);
  return input && IsPointerOverUi(engine, input->PointerPosition());
}

Selectable* UiSystem::SelectableAt(Engine& engine, Vec2 screenPx) const {
  Graphic* g = HitAt(engine, screenPx);
  // The press goes to the nearest object, from the hit one upwards, that handles presses.
  for (const Object* o = g ? &g->GetObject() : nullptr; o; o = o->Parent()) {
    std::vector<Selectable*> found;
    o->GetComponents(found);
    for (Selectable* s : found)
      if (s->IsActiveAndEnabled()) return s;
  }
  return nullptr;
}

namespace {

UiElementInfo DescribeAt(const Object& o, const UiLayout& layout) {
  UiElementInfo info;
  info.object = const_cast<Object*>(&o);
  info.path = o.Path();
  info.rect = TransformBounds(layout.toScreen, layout.rect);
  std::vector<Graphic*> graphics;
  o.GetComponents(graphics);
  for (const Graphic* g : graphics) {
    info.hit = info.hit || CatchesHits(*g);
    if (!info.color) info.color = g->color;
  }
  if (const auto* t = o.GetComponent<Text>()) {
    info.text = t->text;
    const float scale = layout.scale > 0 ? layout.scale : 1;
    const Text::Fit fit = t->FitIn({layout.rect.w / scale, layout.rect.h / scale}, layout.textScale);
    info.fontSize = fit.size * scale;
    if (fit.measured) {
      info.textSize = fit.extent * scale;
      info.textCut = fit.cut;
    }
  }
  if (const auto* img = o.GetComponent<Image>(); img && img->IsFilled()) info.fill = Clamp01(img->fillAmount);
  if (const auto* s = o.GetComponent<Selectable>()) info.interactable = s->Interactable();
  if (const auto* slider = o.GetComponent<Slider>()) info.value = slider->Value();
  if (const auto* sw = o.GetComponent<Switch>()) info.on = sw->IsOn();
  return info;
}

}  // namespace

std::vector<UiElementInfo> UiSystem::Describe(Engine& engine) const {
  FindInput(engine);
  std::vector<UiElementInfo> out;
  const Selectable* focused = Focused();
  auto collect = [&](const Object& o, const UiLayout& layout) {
    out.push_back(DescribeAt(o, layout));
    out.back().focused = focused && &focused->GetObject() == &o;
  };
  VisitCanvases(*this, engine, collect);
  return out;
}

std::optional<UiElementInfo> UiSystem::Describe(const Object& object) const {
  FindInput(object.GetEngine());
  auto layout = ComputeLayout(object, ScreenWidth(), ScreenHeight(), insets_);
  if (!layout) return std::nullopt;
  layout->textScale = textScale_;
  UiElementInfo info = DescribeAt(object, *layout);
  const Selectable* focused = Focused();
  info.focused = focused && &focused->GetObject() == &object;
  return info;
}

const Object* UiSystem::CoverOf(const Object& object) const {
  FindInput(object.GetEngine());
  auto layout = ComputeLayout(object, ScreenWidth(), ScreenHeight());
  if (!layout) return nullptr;
  const UiRect r = TransformBounds(layout->toScreen, layout->rect);
  const Graphic* top = HitAt(object.GetEngine(), {r.x + r.w / 2, r.y + r.h / 2});
  if (!top) return nullptr;
  for (const Object* o = &top->GetObject(); o; o = o->Parent())
    if (o == &object) return nullptr;
  return &top->GetObject();
}

bool UiSystem::Click(Object& object, std::string* error, bool force) {
  Selectable* s = object.GetComponent<Selectable>();
  if (!s) {
    if (error) *error = object.Path() + " has no button";
    return false;
  }
  if (!force && s->IsPressable()) {
    if (const Object* cover = CoverOf(object)) {
      if (error) *error = object.Path() + " is covered at its centre by " + cover->Path();
      return false;
    }
  }
  if (!s->Press(error)) return false;
  if (onPress) onPress(object);
  return true;
}

void UiSystem::DragSlider(Vec2 screenPx) const {
  auto* slider = dynamic_cast<Slider*>(pressed_.Get());
  if (!slider) return;
  auto layout = ComputeLayout(slider->GetObject(), ScreenWidth(), ScreenHeight(), insets_);
  if (!layout || layout->rect.w <= 0) return;
  const Vec2 local = layout->toScreen.IsIdentity() ? screenPx : layout->toScreen.Inverse().Apply(screenPx);
  slider->SetValue((local.x - layout->rect.x) / layout->rect.w);
}

bool UiSystem::Uncovered(Engine& engine, const Object& object, const UiRect& rect) const {
  const Graphic* top = HitAt(engine, Centre(rect));
  if (!top) return true;
  for (const Object* o = &top->GetObject(); o; o = o->Parent())
    if (o == &object) return true;
  return false;
}

std::vector<UiSystem::Target> UiSystem::FocusTargets(Engine& engine) const {
  std::vector<Target> out;
  std::vector<Selectable*> found;
  auto collect = [&](const Object& o, const UiLayout& layout) {
    found.clear();
    o.GetComponents(found);
    for (Selectable* s : found)
      if (s->focusable && s->IsPressable()) out.push_back({s, TransformBounds(layout.toScreen, layout.rect)});
  };
  VisitCanvases(*this, engine, collect);
  std::erase_if(out, [&](const Target& t) { return !Uncovered(engine, t.selectable->GetObject(), t.rect); });
  return out;
}

bool UiSystem::HasFocusTargets(Engine& engine) const { return !FocusTargets(engine).empty(); }

bool UiSystem::Reachable(Engine& engine, const Selectable& s) const {
  if (!s.focusable || !s.IsPressable()) return false;
  auto rect = ScreenRect(s.GetObject(), ScreenWidth(), ScreenHeight(), insets_);
  return rect && Uncovered(engine, s.GetObject(), *rect);
}

Selectable* UiSystem::Focused() const {
  Selectable* s = focused_.Get();
  return focusShown_ && s && s->IsPressable() ? s : nullptr;
}

Selectable* UiSystem::Refocus(Engine& engine, const std::vector<Target>& targets) {
  auto isTarget = [&](const Selectable* s) {
    return std::any_of(targets.begin(), targets.end(), [&](const Target& t) { return t.selectable == s; });
  };
  for (size_t i = coveredFocus_.size(); i-- > 0;) {
    Selectable* s = coveredFocus_[i].Get();
    if (!s || !isTarget(s)) continue;
    coveredFocus_.resize(i);
    return s;
  }
  // The first in reading order: top to bottom, then left to right.
  const Target* first = nullptr;
  for (const Target& t : targets)
    if (!first || t.rect.y < first->rect.y - 1 || (std::fabs(t.rect.y - first->rect.y) <= 1 && t.rect.x < first->rect.x))
      first = &t;
  return first ? first->selectable : nullptr;
}

namespace {

Vec2 Direction(NavKey key) {
  switch (key) {
    case NavKey::Up: return {0, -1};
    case NavKey::Down: return {0, 1};
    case NavKey::Left: return {-1, 0};
    default: return {1, 0};
  }
}

bool Overlap(float a0, float a1, float b0, float b1) { return a0 < b1 && b0 < a1; }

// The control the focus goes to from `from` that way. Left and right keep to the controls
// beside it (their rects share some height with its), so a row's end stops them; up and down
// take the nearest control within 45 degrees of straight, or else the nearest that way at all,
// so they reach a card's last button wherever it stands.
Selectable* Neighbour(const std::vector<UiSystem::Target>& targets, const UiSystem::Target& from, NavKey key) {
  const bool across = key == NavKey::Left || key == NavKey::Right;
  const Vec2 origin = Centre(from.rect), dir = Direction(key);
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  bool bestInCone = false;
  for (const UiSystem::Target& t : targets) {
    if (t.selectable == from.selectable) continue;
    const Vec2 d = Centre(t.rect) - origin;
    const float along = d.x * dir.x + d.y * dir.y;
    const float aside = std::fabs(d.x * dir.y) + std::fabs(d.y * dir.x);
    if (along < 1) continue;
    if (across && !Overlap(t.rect.y, t.rect.y + t.rect.h, from.rect.y, from.rect.y + from.rect.h)) continue;
    const bool inCone = aside <= along;
    const float score = along + 2 * aside;
    if ((inCone && !bestInCone) || (inCone == bestInCone && score < bestScore)) {
      best = t.selectable;
      bestScore = score;
      bestInCone = inCone;
    }
  }
  return best;
}

}  // namespace

void UiSystem::Navigate(Engine& engine, NavKey key) {
  engine_ = &engine;
  const std::vector<Target> targets = FocusTargets(engine);
  Selectable* focused = focused_.Get();
  const Target* current = nullptr;
  for (const Target& t : targets)
    if (t.selectable == focused) current = &t;
  const bool wasShown = focusShown_;
  focusShown_ = true;
  switch (key) {
    case NavKey::Up:
    case NavKey::Down:
    case NavKey::Left:
    case NavKey::Right: {
      if (!current) {
        focused_ = Refocus(engine, targets);
        return;
      }
      // A key after a touch shows the mark where it was.
      if (!wasShown) return;
      auto* slider = dynamic_cast<Slider*>(focused);
      if (slider && (key == NavKey::Left || key == NavKey::Right)) {
        slider->Step(key == NavKey::Right ? 1 : -1);
        return;
      }
      if (Selectable* next = Neighbour(targets, *current, key)) focused_ = next;
      return;
    }
    case NavKey::Submit: {
      if (current && wasShown) {
        Click(focused->GetObject());
        return;
      }
      Input* input = FindInput(engine);
      const Vec2 middle{ScreenWidth() / 2, ScreenHeight() / 2};
      if (input && (targets.empty() || !IsPointerOverUi(engine, middle))) {
        focusShown_ = wasShown;
        input->Press(kKeyTapFinger, middle);
        input->Release(kKeyTapFinger, middle);
        return;
      }
      focused_ = Refocus(engine, targets);
      return;
    }
    case NavKey::Back: {
      // The topmost card's back or close: the last one drawn that a finger could reach.
      Selectable* back = nullptr;
      std::vector<Selectable*> found;
      auto collect = [&](const Object& o, const UiLayout& layout) {
        found.clear();
        o.GetComponents(found);
        for (Selectable* s : found)
          if (s->pressedByBack && s->IsPressable() && Uncovered(engine, o, TransformBounds(layout.toScreen, layout.rect)))
            back = s;
      };
      VisitCanvases(*this, engine, collect);
      if (back) {
        // The card that comes up next takes the focus.
        Click(back->GetObject());
      } else {
        // Nothing to go back to: the mark goes, and Submit taps the screen again.
        focusShown_ = false;
      }
      return;
    }
  }
}

void UiSystem::EndFrame(Engine& engine) {
  engine_ = &engine;
  if (!focusShown_) return;
  Selectable* focused = focused_.Get();
  if (focused && Reachable(engine, *focused)) return;
  // Covered by a card that just came up: it gets the focus back when the card goes.
  if (focused && focused->IsPressable() && focused->focusable) {
    if (coveredFocus_.size() >= 8) coveredFocus_.erase(coveredFocus_.begin());
    coveredFocus_.emplace_back(focused);
  }
  focused_ = Refocus(engine, FocusTargets(engine));
  // Nothing to take it (a run being driven): the arrow keys steer again.
  if (!focused_) focusShown_ = false;
}

void UiSystem::DrawFocus(Engine& engine, DrawList2D& out) const {
  const Selectable* focused = Focused();
  if (!focused || !Reachable(engine, *focused)) return;
  auto layout = ComputeLayout(focused->GetObject(), ScreenWidth(), ScreenHeight(), insets_);
  if (!layout) return;
  const float margin = focusMargin * layout->scale;
  UiRect r = TransformBounds(layout->toScreen, layout->rect);
  r = {r.x - margin, r.y - margin, r.w + 2 * margin, r.h + 2 * margin};
  const ImagePtr ring = focusRing ? focusRing : DefaultFocusRing();
  const SliceBorder border = focusRing ? focusRingBorder : SliceBorder{24, 24, 24, 24};
  AddSlicedQuads(out, r, ring, border, 1, layout->scale, focusColor);
  if (std::find(out.images.begin(), out.images.end(), ring) == out.images.end()) out.images.push_back(ring);
}

}  // namespace brontor
