#include "platform/serviceui/PurchaseDialog.h"

#include "platform/core/World.h"
#include "platform/render/RichText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {
namespace {

constexpr Color kBackdrop{0, 0, 0, 0.6f};
constexpr Color kBox{0.16f, 0.17f, 0.21f, 1};
constexpr Color kText{0.95f, 0.95f, 0.97f, 1};
constexpr Vector2 kBoxSize{720, 380};
constexpr Vector2 kButtonSize{280, 90};

Label* Line(SceneObject* parent, const std::string& name, const std::string& text, float size, float y) {
  // Store listings are outside text: shown as written, never as markup.
  Label* l = DefaultControls::CreateLabel(parent, name, RichText::Escape(text), size, {kBoxSize.x - 60, size * 1.6f});
  l->SetAlignment(TextAnchor::MiddleCenter);
  l->SetWordWrap(false);
  l->SetColor(kText);
  l->SetRaycastTarget(false);
  RectTransform::Get(l->Object())->SetAnchoredPosition({0, y});
  return l;
}

}  // namespace

PurchaseDialog* PurchaseDialog::Show(const std::string& title, const std::string& price, Answer answer) {
  Canvas* canvas = DefaultControls::CreateCanvas("Purchase Dialog", kSortingOrder);
  SceneObject* root = canvas->Object();
  World::Get().KeepAlive(root);
  // The backdrop is a raycast target: the game under it takes no press while the dialog is open.
  DefaultControls::CreatePanel(root, "Backdrop", kBackdrop);
  SceneObject* box = DefaultControls::CreateImage(root, "Box", kBoxSize, kBox)->Object();

  auto* d = root->AddComponent<PurchaseDialog>();
  d->_answer = std::move(answer);
  d->_titleText = title;
  d->_priceText = price;
  Line(box, "Title", title, 44, 110);
  Line(box, "Price", price, 40, 30);
  Button* buy = DefaultControls::CreateButton(box, "Buy", "Buy", kButtonSize);
  RectTransform::Get(buy->Object())->SetAnchoredPosition({-170, -110});
  Button* cancel = DefaultControls::CreateButton(box, "Cancel", "Cancel", kButtonSize);
  RectTransform::Get(cancel->Object())->SetAnchoredPosition({170, -110});
  // Bound to the dialog: a press after it is gone calls nothing.
  buy->onClick.Add(d, [d] { d->Reply(true); });
  cancel->onClick.Add(d, [d] { d->Reply(false); });
  d->_buy = buy;
  d->_cancel = cancel;
  return d;
}

void PurchaseDialog::Close(const Ref<PurchaseDialog>& dialog) {
  PurchaseDialog* d = dialog.Get();
  if (!d) return;
  d->_answer = nullptr;
  d->Object()->SetActive(false);
  SceneObject::Destroy(d->Object());
}

void PurchaseDialog::Reply(bool buy) {
  // Once only: a second press in the frame before the dialog goes changes nothing.
  Answer answer = std::move(_answer);
  _answer = nullptr;
  if (!answer) return;
  Object()->SetActive(false);
  SceneObject::Destroy(Object());
  answer(buy);
}

void PurchaseDialog::OnDestroyed() {
  Answer answer = std::move(_answer);
  _answer = nullptr;
  if (answer) answer(false);
}

}  // namespace platform
