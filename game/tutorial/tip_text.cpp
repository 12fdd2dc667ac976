#include "game/tutorial/tip_text.h"

#include "platform/core/random.h"

namespace brontor {

std::string TipText::GetTip() const {
  if (tips.empty()) return {};
  return tips[static_cast<size_t>(Random::Range(0, static_cast<int>(tips.size())))];
}

}  // namespace brontor
