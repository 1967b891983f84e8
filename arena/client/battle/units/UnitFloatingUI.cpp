#include "arena/client/battle/units/UnitFloatingUI.h"

#include "arena/client/battle/camera/BattleCameraMediator.h"
#include "arena/client/battle/camera/BattleCameraView.h"
#include "arena/client/battle/hud/InGameStatus.h"
#include "arena/client/battle/units/Movable.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/battle/hud/UnitTargetBox.h"
#include "arena/client/kit/popups/SpeechBubble.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {
// Where the display floats over the unit's feet, in world units.
constexpr float kHeadHeight = 2.6f;
// The display's reference pixels are drawn larger than the canvas's own, to read at phone size.
constexpr float kStatusScale = 3;
// The width a name over a unit may take, in the status's own units: a little under the distance
// between two units standing side by side.
constexpr float kFieldNameWidth = 190;
// The fighter's line, above its status display, drawn at the display's scale. The bubble itself
// turns with the unit; the holder keeps the scale.
void BuildBubble(SceneObject* head) {
  SceneObject* holder = SceneObject::Create("Bubble", head);
  RectTransform::Get(holder)->SetAnchoredPosition({0, 1.15f * UnitFloatingUI::PIXELS_PER_UNIT});
  holder->SetLocalScale({kStatusScale, kStatusScale});
  SceneObject* bubbleObject = SceneObject::Create("BattleSpeachBubble", holder);
  auto* bubble = bubbleObject->AddComponent<BattleSpeachBubble>();
  Image* back = DefaultControls::CreateImage(bubbleObject, "TextBubble", {360, 64}, {1, 1, 1, 0.95f});
  back->SetRaycastTarget(false);
  Label* text = DefaultControls::CreateLabel(back->Object(), "Text", "", 26, {340, 60});
  RectTransform::Get(text->Object())->Stretch();
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetColor({0.1f, 0.1f, 0.15f, 1});
  text->SetRichText(true);
  text->SetWordWrap(true);
  text->SetAutoSize(true, 12, 26);
  text->SetRaycastTarget(false);
  bubble->_text = Ref<Label>(text);
}

}  // namespace

UnitFloatingUI* UnitFloatingUI::Create(SceneObject* figure) {
  Canvas* canvas = DefaultControls::CreateCanvas("UnitFloatingUI", 5, figure);
  canvas->SetRenderMode(RenderMode::WorldSpace);
  canvas->SetReferencePixelsPerUnit(PIXELS_PER_UNIT);
  SceneObject* root = canvas->Object();
  root->SetLocalPosition({0, 0, 0});
  RectTransform::Get(root)->SetSizeDelta({0, 0});
  // The tap area over the body: seen by the pointer, not by the player.
  Button* tap = DefaultControls::CreateButton(root, "UnitButton", "", {440, 760});
  if (SceneObject* text = tap->Object()->FindChild("Text")) SceneObject::Destroy(text);
  static_cast<Image*>(tap->TargetGraphic())->SetColor({1, 1, 1, 0});
  tap->Object()->AddComponent<TapArea>();
  RectTransform::Get(tap->Object())->SetAnchoredPosition({0, 380});
  InGameStatus* status = InGameStatus::Create(root, "InGameStatus");
  RectTransform::Get(status->Object())->SetAnchoredPosition({0, kHeadHeight * PIXELS_PER_UNIT});
  status->Object()->SetLocalScale({kStatusScale, kStatusScale});
  // Over the field the name keeps within a unit's width, as neighbours stand close: a long name
  // (as languages spell them) goes to a second line and then shrinks, never over the next one's.
  if (Label* name = status->_name.Get()) {
    name->SetWordWrap(true);
    name->SetAutoSize(true, 14, 34);
    RectTransform* box = RectTransform::Get(name->Object());
    box->SetSizeDelta({kFieldNameWidth, 84});
    box->SetAnchoredPosition({0, 78});
  }
  SceneObject* head = SceneObject::Create("SpeachBubbleParent", root);
  RectTransform::Get(head)->SetAnchoredPosition({0, (kHeadHeight - 0.35f) * PIXELS_PER_UNIT});
  BuildBubble(head);
  auto* floating = root->AddComponent<UnitFloatingUI>();
  floating->UnitButton = Ref<Button>(tap);
  floating->SpeachBubbleParent = Ref<SceneObject>(head);
  tap->onClick.Add(floating, [floating] { floating->OnUnitPressed(); });
  return floating;
}

void UnitFloatingUI::Init(::Unit* unit) {
  Unit = Ref<::Unit>(unit);
  if (!unit) return;
  if (auto* status = Object()->GetComponentInChildren<InGameStatus>(true)) unit->AddStatusBar(status);
  if (auto* bubble = Object()->GetComponentInChildren<BattleSpeachBubble>(true)) {
    SpeachBubble = Ref<BattleSpeachBubble>(bubble);
    bubble->Init(nullptr);
  }
  if (auto* canvas = Object()->GetComponent<Canvas>()) {
    canvas->SetReferencePixelsPerUnit(PIXELS_PER_UNIT);
    // Drawn through the battle camera, whichever camera the scenes below call main.
    if (BattleCameraMediator* mediator = BattleCameraMediator::Instance())
      if (BattleCameraView* view = mediator->View(); view && view->_camera) canvas->SetWorldCamera(view->_camera.Get());
  }
  InitialPosition = Object()->LocalPosition();
  UnitInitialPosition = unit->Position();
}

void UnitFloatingUI::LateTick() {
  ::Unit* unit = Unit.Get();
  if (!unit) return;
  Vector3 at = unit->Position();
  if (unit->IsGrabbed() || unit->IsAnimating() || unit->IsFreefalling)
    if (auto* body = unit->Object()->GetComponentInChildren<Animatable>(true)) {
      const Vector3 b = body->Position();
      at = {b.x, b.y, at.z};
    }
  const Vector3 own = Object()->Position();
  Object()->SetPosition({at.x + InitialPosition.x, at.y + InitialPosition.y, own.z});
}

void UnitFloatingUI::OnUnitPressed() {
  ::Unit* unit = Unit.Get();
  if (!unit) return;
  if (unit->IsUI) unit->PlayTakeDamageAnimation();
  else unit->OnSelect();
}

void UnitFloatingUI::UpdateDialog(const std::string& dialog) {
  if (dialog.empty()) return;
  const std::string line = GameStringPool::ConvertNameString(dialog);
  if (!SpeachBubble || !Unit) return;
  if (Unit->SoundManager) Unit->SoundManager->PlaySpeachSound();
  if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlayOneShot("bubble", 0.8f);
  SpeachBubble->SetDirection(Unit->Direction() == DirectionType::Right ? kit::DirectionType::Right : kit::DirectionType::Left);
  SpeachBubble->Show(line);
}

Vector3 UnitFloatingUI::HeadPosition() const {
  return SpeachBubbleParent ? SpeachBubbleParent->Position() : Object()->Position();
}
