#pragma once
// A drop-down: a caption showing the chosen option; a press opens the list of options over
// everything else (a press outside it closes it); choosing one sets the value.
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace platform {

struct DropdownOption {
  std::string text;
  SpritePtr image;
};

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  // The new value whenever it changes.
  Event<int> onValueChanged;

  const std::vector<DropdownOption>& Options() const { return _options; }
  void SetOptions(std::vector<DropdownOption> options);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();

  int Value() const { return _value; }
  // Clamped to the options; runs the handlers when it changes.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);

  Label* CaptionText() const { return _caption.Get(); }
  void SetCaptionText(Label* label) { _caption = label, RefreshShownValue(); }
  Image* CaptionImage() const { return _captionImage.Get(); }
  void SetCaptionImage(Image* image) { _captionImage = image, RefreshShownValue(); }
  // Rows shown before the list scrolls.
  int VisibleRows() const { return _visibleRows; }
  void SetVisibleRows(int rows) { _visibleRows = rows < 1 ? 1 : rows; }
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(_list); }
  // The open list's object (tests, styling), or null.
  SceneObject* List() const { return _list.Get(); }

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnHidden() override;
  void OnDestroyed() override { Hide(); }

 private:
  void Set(int value, bool notify);
  std::vector<DropdownOption> _options;
  int _value = 0;
  int _visibleRows = 6;
  Ref<Label> _caption;
  Ref<Image> _captionImage;
  Ref<SceneObject> _list;
  Ref<SceneObject> _blocker;
};

}  // namespace platform
