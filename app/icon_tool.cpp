// Writes the game's icon as PNG files, one per size: brontor_icon FOLDER SIZE... makes
// FOLDER/SIZExSIZE.png. The install takes them from here.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/scene/sprites/app_icon.h"
#include "platform/ui/image_file.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: brontor_icon FOLDER SIZE...\n");
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    const std::string path = std::string(argv[1]) + "/" + argv[i] + "x" + argv[i] + ".png";
    if (size < 16 || size > 1024 || !brontor::WritePng(*brontor::PaintAppIcon(size), path)) {
      std::fprintf(stderr, "brontor_icon: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
