#include "platform/ui/button.h"

namespace brontor {

void Button::OnClick() {
  // A listener may add listeners or hide the button; run the ones present at the click.
  auto listeners = onClick;
  for (auto& listener : listeners)
    if (listener) listener();
}

}  // namespace brontor
