/*
 * Shows a unit either as a layered body or as a flat picture, switching between two children that
 * share the same frame. Create builds both children, Init finds them again by type and by
 * position, and UpdateDefaultData picks the one to show from the unit's type. Transformations go
 * to the body alone.
 */
#include "arena/client/battle/hud/UnitPortrait.h"

#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/body/CharacterImageFigure.h"
#include "arena/data/LobbyContent.h"
#include "foundation/records/UnitNameType.h"
#include "platform/base/Log.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

UnitPortrait* UnitPortrait::Create(SceneObject* parent, float size) {
  Image* frame = DefaultControls::CreateImage(parent, "UnitPortrait", {size, size}, {0.1f, 0.1f, 0.14f, 0.9f});
  frame->SetRaycastTarget(false);
  SceneObject* root = frame->Object();
  ::CharacterBodyManager* body = CreateCharacterImageFigure(root, "Body", size);
  // A portrait stands on no stage and eats nothing.
  for (const char* light : {"SpotLightBottom", "SpotLightTop", "ConsumedItem"})
    if (SceneObject* o = body->Object()->FindChild(light)) o->SetActive(false);
  // The picture has to be the second child of the frame, because Init looks it up by index 1. It
  // is a tenth smaller than the frame: a size of 100 gives a picture of 90. It starts hidden until
  // UpdateDefaultData chooses it.
  Image* picture = DefaultControls::CreateImage(root, "Picture", {size * 0.9f, size * 0.9f});
  picture->SetRaycastTarget(false);
  picture->Object()->SetActive(false);
  return root->AddComponent<UnitPortrait>();
}

// Can be called repeatedly: a reference that is already set is kept, and the body is initialised
// just once. With fewer than two children the picture stays unset, and the other methods allow for
// that.
void UnitPortrait::Init() {
  if (!CharacterBodyManager)
    if (auto* body = Object()->GetComponentInChildren<::CharacterBodyManager>(true)) CharacterBodyManager = Ref<::CharacterBodyManager>(body);
  if (!ImgPortrait && Object()->ChildCount() > 1)
    if (auto* image = Object()->GetChild(1)->GetComponent<Image>()) ImgPortrait = Ref<Image>(image);
  if (CharacterBodyManager && !CharacterBodyManager->IsInitialised()) CharacterBodyManager->Init(0, nullptr);
}

void UnitPortrait::UpdateDefaultData(const ::BattleCharacterDefaultData& data) {
  Init();
  // Only fighters are sent with a look; every other unit shows its catalogue picture.
  const auto type = static_cast<::UnitNameType>(data.Type);
  // These three types get the body; any other value, including one unknown to the enum, gets the
  // picture.
  const bool hasLook =
      type == ::UnitNameType::Player || type == ::UnitNameType::VarrinAI || type == ::UnitNameType::PlayerAI;
  if (ImgPortrait) ImgPortrait->Object()->SetActive(!hasLook);
  if (CharacterBodyManager) {
    CharacterBodyManager->Object()->SetActive(hasLook);
    if (hasLook) CharacterBodyManager->UpdateAppearance(&data.AppearanceData, true);
  }
  // With a body on show the catalogue is not consulted, so a fighter without a unit record logs no
  // warning.
  if (hasLook || !ImgPortrait) return;
  // A type the unit table lacks shows the pool's picture for a missing sprite.
  const GameUnitData* record = LobbyTitleData::Get().GetGameUnitData(data.Type);
  if (!record) platform::Log::Warning("No unit record for type " + std::to_string(data.Type) + "; its portrait is the stand-in");
  ImgPortrait->SetSprite(SpritePool::GetUnitPortrait(record ? record->SpriteID : std::string()));
}

// Unlike UpdateDefaultData this does not call Init, so effects passed before the body reference is
// set are dropped.
void UnitPortrait::UpdateUnitTransformations(const std::vector<::EffectName>& effects) {
  if (CharacterBodyManager) CharacterBodyManager->UpdateUnitTransformations(effects);
}
