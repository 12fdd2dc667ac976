#pragma once

#include <functional>
#include <vector>

#include "platform/ui/selectable.h"

namespace brontor {

// A push button: a press and a release of the primary pointer over the same button, while it is
// interactable, runs its onClick listeners in the order they were added.
class Button : public ComponentT<Button, Selectable> {
 public:
  std::vector<std::function<void()>> onClick;

  void AddListener(std::function<void()> listener) { onClick.push_back(std::move(listener)); }
  void RemoveAllListeners() { onClick.clear(); }

 protected:
  void OnClick() override;
};

}  // namespace brontor
