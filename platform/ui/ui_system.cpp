#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/selectable.h"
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
  for (const Canvas* canvas : ui.ShownCanvases(engine))
    VisitShown(canvas->GetObject(), LayoutCanvas(*canvas, ui.ScreenWidth(), ui.ScreenHeight(), ui.SafeArea()), fn);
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
  Input* input = FindInput(engine);
  if (!input) return;
  Vec2 pos = input->PointerPosition();
  if (input->PointerDown()) {
    Selectable* s = SelectableAt(engine, pos);
    pressed_ = (s && s->IsPressable()) ? s : nullptr;
    if (pressed_) pressed_->SetPressedLook(true);
  } else if (input->PointerHeld() && pressed_) {
    pressed_->SetPressedLook(SelectableAt(engine, pos) == pressed_.Get());
  }
  if (input->PointerUp() && pressed_) {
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
    info.fontSize = t->FittedFontSize({layout.rect.w / scale, layout.rect.h / scale}) * scale;
  }
  if (const auto* img = o.GetComponent<Image>(); img && img->IsFilled()) info.fill = Clamp01(img->fillAmount);
  if (const auto* s = o.GetComponent<Selectable>()) info.interactable = s->Interactable();
  return info;
}

}  // namespace

std::vector<UiElementInfo> UiSystem::Describe(Engine& engine) const {
  FindInput(engine);
  std::vector<UiElementInfo> out;
  auto collect = [&](const Object& o, const UiLayout& layout) { out.push_back(DescribeAt(o, layout)); };
  VisitCanvases(*this, engine, collect);
  return out;
}

std::optional<UiElementInfo> UiSystem::Describe(const Object& object) const {
  FindInput(object.GetEngine());
  auto layout = ComputeLayout(object, ScreenWidth(), ScreenHeight(), insets_);
  if (!layout) return std::nullopt;
  return DescribeAt(object, *layout);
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

}  // namespace brontor
