#pragma once
// The narrator's rolling panel: the whole paragraph rises from one viewport height below until it
// stands in the middle of the viewport; the lobby backdrop is hidden while it shows.
#include "arena/client/kit/cinematics/CinematicTextDisplay.h"

namespace platform {
class RectTransform;
}

class CinematicRollingNarrationViewer : public CinematicTextDisplay {
 public:
  platform::Ref<platform::SceneObject> Content;  // the text's parent, scrolled as a whole
  float ContentHeight = 0, ContentTop = 0, ContentBot = 0;
  bool IsPositioned = false;
  platform::Ref<platform::RectTransform> ParentRect;  // the viewport

  void Init(CinematicViewer* viewer) override;
  void ShowText(const std::string& line) override;

 protected:
  void Tick() override;
  void OnShown() override;
  void OnHidden() override;
};
