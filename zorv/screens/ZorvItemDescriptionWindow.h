#pragma once
// The shop's item detail window: picture, title, description and buy buttons for gold and for
// gems, each behind a confirmation.
#include <memory>
#include <optional>

#include "platform/base/Event.h"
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
  // The shop's overlay listens: a purchase with stock left, and the window closing by any road.
  platform::Event<> Purchased;
  platform::Event<> Closed;

  void ShowItemDescription(const ZorvItemData& item);
  void TryToPurchaseItem();
  void TryToPurchaseItemGems();
  void OnConfirm();
  void OnConfirmGems();
  void Close();

 protected:
  void OnHidden() override;

 private:
  bool _buttonsBound = false;
  ZorvItemData* Stock();
  void Bought(ZorvItemData& entry, bool gems);
};

void RegisterZorvItemDescriptionTemplate(const char* path);
