#include "platform/web/browser_files.h"

extern "C" const char* brontor_files_root();

namespace brontor {

std::string BrowserDataFolder() { return brontor_files_root(); }

}  // namespace brontor
