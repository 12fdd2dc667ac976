#include "game/audio/disable_score_text.h"

#include "platform/core/engine.h"

namespace brontor {

void DisableScoreText::DisableText() { GetEngine().Destroy(&GetObject()); }

}  // namespace brontor
