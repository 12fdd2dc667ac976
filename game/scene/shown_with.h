#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.h"

namespace brontor {

// Shows other objects exactly while its own object is shown, in the same step: a card's dim
// backdrop comes and goes with the card, so no frame has the one without the other. Opposites
// go the other way: hidden while it is shown, shown again when it goes. OnShown runs each time
// it is shown, before anything draws it.
class ShownWith : public ComponentT<ShownWith> {
 public:
  std::vector<Ref<Object>> Followers;
  std::vector<Ref<Object>> Opposites;
  std::function<void()> OnShown;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowFollowers(bool shown);
};

}  // namespace brontor
