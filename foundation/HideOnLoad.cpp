#include "foundation/HideOnLoad.h"

#include "arena/client/shell/PopUpSubHandler.h"

namespace {
bool Loading() { return PopUpSubHandler::Instance() && PopUpSubHandler::Instance()->IsLoading(); }
}  // namespace

void HideOnLoad::OnFirstFrame() {
  IsVisible = !Loading();
  Object()->SetActive(IsVisible);
}

void HideOnLoad::Tick() {
  bool loading = Loading();
  if (IsVisible != loading) return;  // visible means not loading: nothing changed
  IsVisible = !loading;
  for (auto& o : _objectsToHide)
    if (o) o->SetActive(IsVisible);
}
