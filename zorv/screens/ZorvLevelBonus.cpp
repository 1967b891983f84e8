/*
 * Shows a bonus as a horizontal bar with a "+" number beside it. Create builds the parts and runs
 * Init, which looks up the label and the group; after that, Set passes on the fill and the value
 * and decides whether the whole is faded.
 */
#include "zorv/screens/ZorvLevelBonus.h"

#include "foundation/SoundPlayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

void ZorvLevelBonus::Init() {
  _label = Object()->GetComponentInChildren<Label>(true);
  _group = Object()->GetComponentInChildren<CanvasGroup>(true);
}

void ZorvLevelBonus::Set(float fill, int32_t value) {
  SetFill(fill);
  SetValue(value);
  // Faded only when both are at zero: a value of 0 with a fill of 0.3 is drawn in full.
  if (_group) _group->SetAlpha(value == 0 && fill <= 0 ? FadedAlpha : 1.f);
}

void ZorvLevelBonus::SetFill(float fill) {
  if (_fill) _fill->SetFillAmount(fill);
}

void ZorvLevelBonus::SetValue(int32_t value) {
  // An unchanged value stops here, so a moving bar does not replay the sound.
  if (value == _value) return;
  _value = value;
  if (_label) _label->SetText("+" + std::to_string(value));
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot("bubble", 1, SoundPlayer::PitchLevel::High);
}

ZorvLevelBonus* ZorvLevelBonus::Create(SceneObject* parent) {
  SceneObject* root = SceneObject::Create("LevelBonus", parent);
  root->GetOrAddComponent<RectTransform>()->SetSizeDelta({360, 64});
  root->AddComponent<CanvasGroup>();
  auto* bonus = root->AddComponent<ZorvLevelBonus>();
  DefaultControls::CreateImage(root, "Back", {360, 40}, {0.1f, 0.1f, 0.14f, 0.9f});
  Image* fill = DefaultControls::CreateImage(root, "Fill", {352, 32}, {0.96f, 0.8f, 0.28f, 1});
  fill->SetType(ImageType::Filled);
  fill->SetFillMethod(FillMethod::Horizontal);
  fill->SetFillAmount(0);
  bonus->_fill = fill;
  Label* label = DefaultControls::CreateLabel(root, "Value", "", 36, {160, 56});
  label->SetAlignment(TextAnchor::MiddleLeft);
  RectTransform::Get(label->Object())->SetAnchoredPosition({260, 0});
  // Init searches the children, so it must follow their creation.
  bonus->Init();
  return bonus;
}
