// Writes the game's icon as PNG files, one per size: brontor_icon FOLDER SIZE... makes
// FOLDER/SIZExSIZE.png (and for a size written "mNNN", the maskable one a phone cuts its own
// shape from, as FOLDER/maskable-NNNxNNN.png). The install and the page take them from here.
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
    const bool maskable = argv[i][0] == 'm';
    const std::string digits = argv[i] + (maskable ? 1 : 0);
    const int size = std::atoi(digits.c_str());
    const std::string path =
        std::string(argv[1]) + "/" + (maskable ? "maskable-" : "") + digits + "x" + digits + ".png";
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "brontor_icon: no icon of size %s\n", argv[i]);
      return 1;
    }
    const brontor::ImagePtr icon = maskable ? brontor::PaintMaskableAppIcon(size) : brontor::PaintAppIcon(size);
    if (!brontor::WritePng(*icon, path)) {
      std::fprintf(stderr, "brontor_icon: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
