#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace brontor {

// The gameplay tips the end-of-run screens show, one drawn at random each time.
class TipText : public ComponentT<TipText> {
 public:
  std::vector<std::string> tips = {
      "Avoid colliding with Bus/truck",    "Collect diamonds to unlock cars", "Smash using nitro gives more points",
      "Use coins to upgrade your vehicle", "Collect fuel at regular interval", "Use home button to access garage",
      "Change control type from menu",     "Colliding with Tank kills you",   "Some cars give more smash points",
  };

  // Uniform over the list; empty when the list is.
  std::string GetTip() const;
};

}  // namespace brontor
