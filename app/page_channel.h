#pragma once

#include "app/game_host.h"

namespace brontor {

// The automation channel in the page: the page's script gets Module.request(line), a promise of
// the answer to one request line, so the same drivers that feed the desktop's standard input can
// drive the browser build. A request that stored a file answers only once the browser has it on
// disk, and a store the browser refused turns the answer into a failure.
void OpenPageChannel(GameHost& host);

}  // namespace brontor
