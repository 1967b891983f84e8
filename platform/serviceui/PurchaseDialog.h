#pragma once
// The local store's confirmation: a small modal dialog with the product's title and price, "Buy"
// and "Cancel". A dimmed full-screen backdrop keeps presses from the game while it is open. The
// dialog answers once; destroyed unanswered (a scene it was not kept from, a reset), it answers
// Cancel. Closing it from code answers nothing.
#include <functional>
#include <string>

#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {

class Button;

class PurchaseDialog : public Component {
 public:
  // Above the game's canvases, below an ad placeholder.
  static constexpr int kSortingOrder = 31000;
  using Answer = std::function<void(bool buy)>;

  // `title` and `price` are shown as plain text.
  static PurchaseDialog* Show(const std::string& title, const std::string& price, Answer answer);
  // Takes the dialog down without an answer (nothing when it is already gone).
  static void Close(const Ref<PurchaseDialog>& dialog);

  Button* BuyButton() const { return _buy.Get(); }
  Button* CancelButton() const { return _cancel.Get(); }
  const std::string& Title() const { return _titleText; }
  const std::string& Price() const { return _priceText; }

 protected:
  void OnDestroyed() override;

 private:
  void Reply(bool buy);

  Answer _answer;
  Ref<Button> _buy;
  Ref<Button> _cancel;
  std::string _titleText;
  std::string _priceText;
};

}  // namespace platform
