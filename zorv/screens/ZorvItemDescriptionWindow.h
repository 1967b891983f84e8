#pragma once
// The shop's item detail window: picture, title, description and buy buttons for gold and for
// gems, each behind a confirmation.
#include <memory>
#include <optional>

#include "zorv/run/records/ZorvItemData.h"
#include "zorv/screens/ZorvWindow.h"

namespace platform {
class Image;
class Label;
class Button;
}  // namespace platform

class ZorvItemDescriptionWindow : public ZorvWindow {
 public:
  platform::Ref<platform::Image> _image;
  platform::Ref<platform::SceneObject> _purchaseButton, _purchaseButtonGems;
  platform::Ref<platform::Label> _title, _description;
  std::optional<ZorvItemData> Item;
  std::shared_ptr<const ZorvItemScriptable> ScriptableItem;

  void ShowItemDescription(const ZorvItemData& item);
  void TryToPurchaseItem();
  void TryToPurchaseItemGems();
  void OnConfirm();
  void OnConfirmGems();
  void Close();

 private:
  bool _buttonsBound = false;
  ZorvItemData* Stock();
  void Bought(ZorvItemData& entry, bool gems);
};

void RegisterZorvItemDescriptionTemplate(const char* path);
