/*
 * Switches the listed objects off while Loading reports true and on again afterwards, acting only
 * when that changes.
 */
#include "foundation/HideOnLoad.h"

void HideOnLoad::OnFirstFrame() {
  IsVisible = !(Loading && Loading());
  Object()->SetActive(IsVisible);
}

void HideOnLoad::Tick() {
  bool loading = (Loading && Loading());
  if (IsVisible != loading) return;  // visible means not loading: nothing changed
  IsVisible = !loading;
  for (auto& o : _objectsToHide)
    if (o) o->SetActive(IsVisible);
}
