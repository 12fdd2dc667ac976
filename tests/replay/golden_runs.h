#pragma once

#include <string>
#include <vector>

namespace brontor::test {

// The golden recordings the suite plays back, each a short run that a change to the rules would
// play another way: what each is named, and where it lies in the source tree.
struct GoldenRun {
  const char* name;
  const char* about;
};
inline const std::vector<GoldenRun> kGoldenRuns = {
    {"smash", "a level-3 run of smashes, up to the level-complete screen"},
    {"continue", "a game over with a continue taken, then a second one declined, up to the final panel"},
    {"gift", "level 5 to its finish, with the full gift box opened and its car collected"},
};

inline std::string GoldenPath(const std::string& folder, const GoldenRun& run) {
  return folder + "/" + run.name + ".replay";
}

}  // namespace brontor::test
