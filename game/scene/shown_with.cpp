#include "game/scene/shown_with.h"

#include "platform/core/object.h"

namespace brontor {

void ShownWith::OnEnable() {
  ShowFollowers(true);
  if (OnShown) OnShown();
}
void ShownWith::OnDisable() { ShowFollowers(false); }

void ShownWith::ShowFollowers(bool shown) {
  for (const Ref<Object>& o : Followers)
    if (o) o->SetActive(shown);
  for (const Ref<Object>& o : Opposites)
    if (o) o->SetActive(!shown);
}

}  // namespace brontor
