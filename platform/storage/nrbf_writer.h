#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/storage/date_time.h"

namespace brontor::nrbf {

// A two-dimensional float table stored row by row (System.Single[,]).
struct SingleMatrix {
  std::span<const float> values;
  int32_t rows = 0;
  int32_t columns = 0;
};

// One member of a serialisable class, in declaration order. Scalars stand inside the class
// record; arrays follow it as records of their own, referenced by id, as BinaryFormatter does.
struct Member {
  using Value = std::variant<bool, int32_t, float, DateTime, std::span<const int32_t>, std::span<const bool>, SingleMatrix>;
  std::string_view name;
  Value value;
};

// Appends one complete stream whose root is an object of `className` (no namespace) from the
// library `libraryName` (its full name), laid out byte for byte as .NET's BinaryFormatter does.
void WriteClassStream(std::vector<uint8_t>& out, std::string_view libraryName, std::string_view className,
                      std::span<const Member> members);

}  // namespace brontor::nrbf
