/*
 * Keeps the first stage slot it finds as an inactive template and destroys the others.
 */
#include "arena/client/world/story/ArenaPanel.h"

#include "platform/ui/RectTransform.h"

using namespace platform;

void ArenaPanel::Init() {
  if (ArenaStageSlot* slot = Object()->GetComponentInChildren<ArenaStageSlot>(true)) {
    SlotPrefab = slot->Object();
    SlotParent = slot->Object()->Parent();
    slot->Object()->SetActive(false);
  }
  Clear();
}

void ArenaPanel::Clear() {
  std::vector<ArenaStageSlot*> slots = Object()->GetComponentsInChildren<ArenaStageSlot>(true);
  // The slots were gathered into a list first, so destroying them cannot upset the walk.
  for (auto it = slots.rbegin(); it != slots.rend(); ++it)
    if ((*it)->Object() != SlotPrefab.Get()) SceneObject::Destroy((*it)->Object());
}

void ArenaPanel::OnShown() {
  // Keeps x and puts the panel at y -1000 whenever it is shown.
  if (RectTransform* rt = RectTransform::Get(Object())) rt->SetAnchoredPosition({rt->AnchoredPosition().x, -1000});
}
