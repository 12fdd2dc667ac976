#pragma once

namespace brontor::bench {

// The window figures are measured on an X server of the report's own, at a phone's screen size,
// so that they neither depend on nor disturb the desktop the report is run from: the report
// runs itself again under `xvfb-run -a`. Returns only inside that server, or when there is none
// to be had (the window figures then say they are missing).
void RunOnAPrivateDisplay(int argc, char** argv);

}  // namespace brontor::bench
