/*
 * Writes the two ends of a range as readable text.
 */
#include "game/state/field_ranges.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace brontor {

std::string RangeText(double lo, double hi) {
  auto number = [](double v) {
    // A whole 3.0 prints as 3; the 1e15 limit keeps the cast within int64_t.
    return v == std::trunc(v) && std::fabs(v) < 1e15 ? nlohmann::json(static_cast<int64_t>(v)).dump()
                                                     : nlohmann::json(v).dump();
  };
  return "from " + number(lo) + " to " + number(hi);
}

}  // namespace brontor
