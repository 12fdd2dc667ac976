// libFuzzer entry point for the save files: the reader and the load into the game state; see
// build_and_run.sh.
#include <cstddef>
#include <cstdint>

#include "tests/storage/fuzz/decode_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  brontor::test::DecodeInput(data, size);
  return 0;
}
