#pragma once

#include <functional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace brontor {

struct Hud;
class Button;
class ConsentManager;
struct Color;

// The services' part of the scene: the consent dialog, the rating prompt, the share sheet, the
// start screen's consent, rate and share buttons, and the attribution service's configuration.
void BuildServicePanels(Engine& engine, const Hud& hud);

// The consent dialog's two panels and its manager (consent_dialog.cpp).
ConsentManager* BuildConsentDialog(Engine& engine, Object* canvas);

// A round share button under parent that runs the scene's share sequence (its component sits on
// an object of its own that is always shown).
Object* AddShareButton(Engine& engine, Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                       Vec2 pivot);

// Shared by the services' panels: a text button that looks like a link.
Object* LinkButton(Engine& engine, Object* parent, const std::string& name, Vec2 position, const std::string& label,
                   std::function<void()> onClick);
// A card's wide button at height y above its centre.
Button* CardButton(Engine& engine, Object* card, const std::string& name, float y, Vec2 size, Color color,
                   const std::string& label, std::function<void()> onClick = nullptr);

// A button listener that calls a component's handler while the component lives.
template <class T>
std::function<void()> Call(T* component, void (T::*handler)()) {
  return [ref = Ref<T>(component), handler] {
    if (ref) (ref.Get()->*handler)();
  };
}

}  // namespace brontor
