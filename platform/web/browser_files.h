#pragma once

#include <string>

namespace brontor {

// The page's data folder. Its files are loaded from the browser's IndexedDB before the game
// starts, and every change to them is written back as it happens (browser_files.js).
std::string BrowserDataFolder();

}  // namespace brontor
