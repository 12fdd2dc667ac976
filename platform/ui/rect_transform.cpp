#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <vector>

#include "platform/core/object.h"
#include "platform/ui/canvas.h"

namespace brontor {

void RectTransform::SetAnchored(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt) {
  anchorMin = anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
  pivot = pivotAt;
}

void RectTransform::SetStretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  sizeDelta = {-(left + right), -(bottom + top)};
  anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

Vec2 RectTransform::SizeIn(Vec2 parentSize) const {
  return {(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
          (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
}

namespace {

// The object's own scale and turn about its pivot, in its parent's frame.
Affine2 LocalPose(const Object& o, Vec2 pivotPoint) {
  Vec3 s = o.transform.LocalScale();
  Quat q = o.transform.LocalRotation();
  bool turned = !(q == Quat::Identity());
  if (s.x == 1 && s.y == 1 && !turned) return {};
  Affine2 m = Affine2::Scale(s.x, s.y);
  if (turned) m = Affine2::Rotate(o.transform.LocalEulerAngles().z) * m;
  return Affine2::Translate(pivotPoint) * m * Affine2::Translate({-pivotPoint.x, -pivotPoint.y});
}

// What of a child's rect stays clear of the insets its parent keeps clear of. Only the edges the
// parent keeps in clip it, so that with no insets anywhere the two are one.
UiRect ClearPart(const UiRect& rect, const UiLayout& parent) {
  const UiRect& p = parent.rect;
  const UiRect& s = parent.safe;
  float left = rect.x, top = rect.y, right = rect.x + rect.w, bottom = rect.y + rect.h;
  if (s.x > p.x) left = std::max(left, s.x);
  if (s.y > p.y) top = std::max(top, s.y);
  if (s.x + s.w < p.x + p.w) right = std::min(right, s.x + s.w);
  if (s.y + s.h < p.y + p.h) bottom = std::min(bottom, s.y + s.h);
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

}  // namespace

UiLayout LayoutChild(const UiLayout& parent, const Object& child) {
  UiLayout out = parent;
  const auto* rt = child.GetComponent<RectTransform>();
  if (!rt) {
    out.toScreen = parent.toScreen * LocalPose(child, {parent.rect.x + parent.rect.w * 0.5f, parent.rect.y + parent.rect.h * 0.5f});
    return out;
  }
  const UiRect& p = rt->extendsUnderInsets ? parent.rect : parent.safe;
  float s = parent.scale;
  // Work with y up from the parent's bottom edge, as the anchors do.
  Vec2 offMin{rt->anchoredPosition.x - rt->sizeDelta.x * rt->pivot.x, rt->anchoredPosition.y - rt->sizeDelta.y * rt->pivot.y};
  Vec2 offMax{offMin.x + rt->sizeDelta.x, offMin.y + rt->sizeDelta.y};
  // Offsets are measured from the anchor point when both anchors meet; from each anchor otherwise.
  float left = rt->anchorMin.x * p.w + offMin.x * s;
  float right = rt->anchorMax.x * p.w + offMax.x * s;
  float bottomUp = rt->anchorMin.y * p.h + offMin.y * s;
  float topUp = rt->anchorMax.y * p.h + offMax.y * s;
  out.rect = {p.x + left, p.y + p.h - topUp, right - left, topUp - bottomUp};
  out.safe = rt->extendsUnderInsets ? ClearPart(out.rect, parent) : out.rect;
  Vec2 pivotPoint{out.rect.x + rt->pivot.x * out.rect.w, out.rect.y + (1 - rt->pivot.y) * out.rect.h};
  out.toScreen = parent.toScreen * LocalPose(child, pivotPoint);
  return out;
}

UiLayout LayoutCanvas(const Canvas& canvas, float screenWidth, float screenHeight, const UiInsets& insets) {
  UiLayout out;
  out.rect = {0, 0, screenWidth, screenHeight};
  out.safe = out.rect;
  if (canvas.keepsToSafeArea && !(insets == UiInsets{}))
    out.safe = {insets.left, insets.top, std::max(1.0f, screenWidth - insets.left - insets.right),
                std::max(1.0f, screenHeight - insets.top - insets.bottom)};
  out.scale = canvas.ScaleFactor(out.safe.w, out.safe.h);
  out.canvas = &canvas;
  return out;
}

const Canvas* FindRootCanvas(const Object& object) {
  const Canvas* root = nullptr;
  for (const Object* o = &object; o; o = o->Parent())
    if (const auto* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

std::optional<UiLayout> ComputeLayout(const Object& object, float screenWidth, float screenHeight,
                                      const UiInsets& insets) {
  const Canvas* canvas = FindRootCanvas(object);
  if (!canvas) return std::nullopt;
  std::vector<const Object*> chain;
  for (const Object* o = &object; o != &canvas->GetObject(); o = o->Parent()) chain.push_back(o);
  UiLayout layout = LayoutCanvas(*canvas, screenWidth, screenHeight, insets);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) layout = LayoutChild(layout, **it);
  return layout;
}

std::optional<UiRect> ScreenRect(const Object& object, float screenWidth, float screenHeight,
                                 const UiInsets& insets) {
  auto layout = ComputeLayout(object, screenWidth, screenHeight, insets);
  if (!layout) return std::nullopt;
  return TransformBounds(layout->toScreen, layout->rect);
}

}  // namespace brontor
