#include "game/audio/temp_script.h"

#include "platform/ui/text.h"

namespace brontor {

void TempScript::Start() {
  if (temptext) temptext->text = kMarker1;
  if (temptext2) temptext2->text = kMarker2;
}

}  // namespace brontor
