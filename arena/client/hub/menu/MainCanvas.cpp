/*
 * Claims the shared instance, remembers the canvas on the same object and passes language changes
 * on to the texts beneath it.
 */
#include "arena/client/hub/menu/MainCanvas.h"

#include "platform/ui/Canvas.h"

void MainCanvas::Initialise() {
  s_instance.Claim(this);
  // Stays null when the object has no canvas, so later uses test it first.
  Canvas = Object()->GetComponent<platform::Canvas>();
  Option::LanguageChanged.Add(this, [this] { OnLanguageUpdated(); });
}

platform::Camera* MainCanvas::WorldCamera() {
  MainCanvas* canvas = Instance();
  return canvas && canvas->Canvas ? canvas->Canvas->WorldCamera() : nullptr;
}

void MainCanvas::OnLanguageUpdated() {
  for (TextUpdater* updater : Object()->GetComponentsInChildren<TextUpdater>(true)) updater->Refresh();
}

void MainCanvas::SetVisible(bool visible) {
  if (Canvas) Canvas->SetEnabled(visible);
}
