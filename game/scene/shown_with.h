#pragma once

#include <vector>

#include "platform/core/component.h"

namespace brontor {

// Shows other objects exactly while its own object is shown, in the same step: a card's dim
// backdrop comes and goes with the card, so no frame has the one without the other.
class ShownWith : public ComponentT<ShownWith> {
 public:
  std::vector<Ref<Object>> Followers;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowFollowers(bool shown);
};

}  // namespace brontor
