#pragma once

#include <ostream>
#include <string>

namespace brontor {

// `brontor save show`: prints the three records of a data folder as one JSON object, for
// players and support. Only reads; a missing file is listed as missing, a damaged one as
// damaged with the reason (also one line on `err`), and the others are still shown.
// Returns 0 when every present file was read, 1 when any was damaged.
int SaveShow(const std::string& dataDir, std::ostream& out, std::ostream& err);

}  // namespace brontor
