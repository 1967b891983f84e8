/*
 * Builds and drives the name, bars and effect icons that follow a unit's state. InitInGameStatus
 * binds a display to a unit and subscribes it to the effect events; from then on stats reach the
 * bars through UpdateStatsData and effects reach the icons through AddEffect. The Unit reference
 * is the shared state: UpdateHP drops it on death, which silences the effect handlers and also
 * marks a column slot as free. The slot manager hands out such free slots or builds new ones, and
 * the caller then has to run InitInGameStatus on the display it gets. The updater supplies one
 * flicker colour per frame to the registered displays.
 */
#include "arena/client/battle/hud/InGameStatus.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <cmath>

#include "arena/client/battle/units/Shaddow.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/battle/effects/UnitEffectManager.h"
#include "arena/client/battle/hud/UnitPortrait.h"
#include "arena/client/data/SpritePool.h"
#include "arena/data/LobbyContent.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "arena/client/battle/BattleMediator.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "arena/client/kit/menu/MenuTexts.h"

using namespace platform;

namespace {
constexpr const char* kLevelColour = "#ffd200ff";
constexpr float kIconSize = 56;
constexpr float kBarHeight = 18;

// The catalogue is keyed by the effect's number written as decimal text. Null means that no
// catalogue is loaded or that it has no such entry.
const EffectData* FindEffect(EffectName name) {
  if (!LobbyContent::TitleEffectCatalog) return nullptr;
  return LobbyContent::TitleEffectCatalog->Find(std::to_string(static_cast<int32_t>(name)));
}

// Resizes the bar and its direct children to the same width and leaves each one's height alone, so
// the parts of the bar stay aligned.
void SetBarWidth(const Ref<StatBar>& bar, float width) {
  if (!bar) return;
  RectTransform* box = RectTransform::Get(bar->Object());
  box->SetSizeDelta({width, box->SizeDelta().y});
  for (SceneObject* child : bar->Object()->Children()) {
    RectTransform* part = RectTransform::Get(child);
    part->SetSizeDelta({width, part->SizeDelta().y});
  }
}

// One effect's picture with its stack count, in the row of effects.
InGameEffectIcon* BuildEffectIcon(SceneObject* row) {
  Image* image = DefaultControls::CreateImage(row, "EffectIcon", {kIconSize, kIconSize});
  image->SetRaycastTarget(false);
  Label* stack = DefaultControls::CreateLabel(image->Object(), "Stack", "", 26, {kIconSize, kIconSize});
  stack->SetAlignment(TextAnchor::LowerRight);
  stack->SetBold(true);
  stack->SetRaycastTarget(false);
  return image->Object()->AddComponent<InGameEffectIcon>();
}
}  // namespace

// --- Icon ------------------------------------------------------------------------------------

void InGameEffectIcon::Initialize() {
  // The references are looked up on the first call only. The rest of the method runs on every call
  // and returns the icon to its empty, hidden state.
  if (!_initialised) {
    _initialised = true;
    if (!Image)
      if (auto* image = Object()->GetComponent<platform::Image>()) Image = Ref<platform::Image>(image);
    if (Image) ImageColor = Image->GetColor();
    if (!StackTxt)
      if (auto* label = Object()->GetComponentInChildren<Label>(true)) StackTxt = Ref<Label>(label);
  }
  // An icon without effect data is what AddEffect takes as free, so this line is what releases the
  // icon for reuse.
  effectData.reset();
  if (Image) Image->SetSprite(SpritePool::QuestionMark());
  IsActive = false;
  // -1 differs from a real count, so the next UpdateStackCount gets past its equality check and
  // writes the text afresh.
  StackCount = -1;
  if (StackTxt) StackTxt->Object()->SetActive(false);
  Object()->SetActive(false);
}

void InGameEffectIcon::SetEffectData(const ::EffectData& effect) {
  effectData = effect;
  if (Image) Image->SetSprite(SpritePool::GetSpellSprite(effect.sprite_id));
}

void InGameEffectIcon::SetEffect(const ::EffectData& effect, int32_t length, int32_t stack) {
  // The data has to be set first, because UpdateLength returns at once on an icon without it.
  SetEffectData(effect);
  UpdateLength(length, stack);
  UpdateColor(Color::White());
  Object()->SetActive(true);
}

void InGameEffectIcon::UpdateLength(int32_t length, int32_t stackQty) {
  if (!effectData) return;
  EffectLength = length;
  UpdateStackCount(stackQty);
  // From two turns up the icon is steady, and white is restored so that it doesn't keep a
  // half-faded flicker colour. At one turn or less IsActive hands the colour to the updater: a
  // length going 3, 2, 1 starts to flicker at 1. Reaching 0 here doesn't remove the icon;
  // AddEffect with length 0 or DeleteEffect does that.
  if (length > 1) {
    UpdateColor(Color::White());
    IsActive = false;
  } else {
    IsActive = true;
  }
}

void InGameEffectIcon::UpdateStackCount(int32_t newStack) {
  if (!StackTxt) {
    Log::Debug("An effect icon without its stack text");
    return;
  }
  if (newStack == StackCount) return;
  StackCount = newStack;
  // A single stack shows no number; the label appears from 2 upwards.
  StackTxt->SetText(newStack > 1 ? std::to_string(newStack) : std::string());
  StackTxt->Object()->SetActive(newStack > 1);
}

// --- Display ---------------------------------------------------------------------------------

InGameStatus* InGameStatus::Create(SceneObject* parent, const char* name) {
  SceneObject* root = SceneObject::Create(name, parent);
  RectTransform::Get(root)->SetSizeDelta({bar_max_size, 160});
  auto* status = root->AddComponent<InGameStatus>();
  Label* title = DefaultControls::CreateLabel(root, "Name", "", 34, {520, 44});
  title->SetAlignment(TextAnchor::MiddleCenter);
  title->SetBold(true);
  title->SetRaycastTarget(false);
  RectTransform::Get(title->Object())->SetAnchoredPosition({0, 58});
  status->_name = Ref<Label>(title);
  const struct {
    const char* name;
    Color fill;
    Ref<StatBar>* into;
  } bars[] = {{"Health", {0.85f, 0.15f, 0.15f, 1}, &status->_hpBar},
              {"Mana", {0.2f, 0.45f, 0.95f, 1}, &status->_mpBar},
              {"Stamina", {0.95f, 0.75f, 0.15f, 1}, &status->_spBar},
              {"Hunger", {0.55f, 0.35f, 0.15f, 1}, &status->_hungerBar}};
  float y = 28;
  for (const auto& bar : bars) {
    StatBar* made = StatBar::Create(root, bar.name, {bar_min_size, kBarHeight}, bar.fill);
    RectTransform::Get(made->Object())->SetAnchoredPosition({0, y});
    // Each bar sits 22 below the one before, its height of 18 plus a gap of 4, which gives 28, 6,
    // -16 and -38.
    y -= kBarHeight + 4;
    *bar.into = Ref<StatBar>(made);
  }
  SceneObject* row = SceneObject::Create("Effects", root);
  RectTransform::Get(row)->SetAnchoredPosition({0, -64});
  // Six icons of 56 with 4 each for spacing make 360, the same as bar_max_size.
  RectTransform::Get(row)->SetSizeDelta({ICONS_MADE * (kIconSize + 4), kIconSize});
  auto* layout = row->AddComponent<HorizontalLayoutGroup>();
  layout->SetChildControlSize(false, false);
  layout->SetChildForceExpand(false, false);
  layout->SetSpacing(4);
  layout->SetChildAlignment(TextAnchor::MiddleCenter);
  // One icon is enough here. InitInGameStatus takes it as the template and fills the row up to
  // ICONS_MADE.
  BuildEffectIcon(row);
  status->_effects = Ref<SceneObject>(row);
  Label* dead = DefaultControls::CreateLabel(root, "Dead", "X", 90, {120, 120});
  dead->SetColor({0.9f, 0.1f, 0.1f, 1});
  dead->SetAlignment(TextAnchor::MiddleCenter);
  dead->SetRaycastTarget(false);
  dead->Object()->SetActive(false);
  status->_deadX = Ref<SceneObject>(dead->Object());
  return status;
}

void InGameStatus::InitInGameStatus(::Unit* unit) {
  // UpdateHP frees a display as soon as its unit dies, so a new unit can arrive while the old
  // three-second wait is still running. Ending the wait here, and clearing _isDead below, keeps
  // the earlier death from hiding the newcomer.
  _hidingLeft = -1;
  if (!unit) return;
  Object()->SetActive(true);
  _isDead = false;
  if (_deadX) _deadX->SetActive(false);
  const Vector3 here = Object()->Position();
  if (Shaddow* shadow = unit->Object()->GetComponentInChildren<Shaddow>(true)) {
    const Vector3 s = shadow->Position();
    // Only x and y count towards the distance. AdjustPosition later scales it to move the display
    // away from or towards the shadow.
    InitialDistanceFromShaddow = std::hypot(here.x - s.x, here.y - s.y);
  }
  InitialY = Object()->LocalPosition().y;
  Unit = Ref<::Unit>(unit);
  CharacterId = unit->CharacterId;
  // The list is rebuilt from the row's children further down, so icons left from an earlier unit
  // are gathered again rather than listed twice.
  Icons.clear();
  if (!UnitPortrait)
    if (auto* portrait = Object()->GetComponentInChildren<::UnitPortrait>(true)) UnitPortrait = Ref<::UnitPortrait>(portrait);
  if (UnitPortrait) {
    UnitPortrait->Init();
    UnitPortrait->UpdateDefaultData(unit->DefaultData());
    IsOnUnit = true;
  }
  if (_hungerBar) _hungerBar->Object()->SetActive(false);
  const auto type = static_cast<::UnitNameType>(unit->DefaultData().Type);
  // This has to be set before CreateUnitName, since ShowName reads it to choose the lettering.
  SmallCapsName = static_cast<int32_t>(type) >= 500;
  // The screen-edge columns keep their wide bars.
  if (!IsOnUnit && !isOnScreen) {
    // Types from 500 up get bars 360 wide, others 100.
    const float width = static_cast<int32_t>(type) >= 500 ? bar_max_size : bar_min_size;
    for (const Ref<StatBar>* bar : {&_hpBar, &_mpBar, &_spBar}) SetBarWidth(*bar, width);
  }
  CreateUnitName(unit);
  UpdateBarVisibility(type);
  if (_effects) {
    // On the first run the row holds one icon and five more are added. On a later run it already
    // has six or more, so nothing is made. The new icons are created with isInit true because the
    // loop below puts every icon of the row into Icons; adding them in both places would duplicate
    // them.
    if (_effects->ChildCount() <= 5 && _effects->ChildCount() > 0) {
      EffectIconTemplate = Ref<SceneObject>(_effects->GetChild(0));
      while (_effects->ChildCount() < static_cast<size_t>(ICONS_MADE)) CreateEffectIcon(true);
    }
    for (SceneObject* child : _effects->Children())
      if (auto* icon = child->GetComponent<InGameEffectIcon>()) {
        icon->Initialize();
        Icons.emplace_back(icon);
      }
  }
  if (InGameStatusUpdater* updater = InGameStatusUpdater::Instance()) updater->Register(this);
  // The unit's effect holder refreshes the icons; a clear of all effects empties them.
  UnitEffectManager::OnStatusBarEffect.RemoveAll(this);
  // The event is shared by all units, so the handler compares the sender with its own unit. Old
  // handlers are removed first, because a display can be initialised again and would otherwise
  // react twice. After death Unit is empty and no sender matches.
  UnitEffectManager::OnStatusBarEffect.Add(this, [this](::Unit& u, EffectName effect, int32_t length, int32_t stack) {
    if (&u == Unit.Get()) AddEffect(effect, length, stack);
  });
  ::Unit::Seams::OnClearAllEffects.RemoveAll(this);
  ::Unit::Seams::OnClearAllEffects.Add(this, [this](::Unit& u, bool) {
    if (&u == Unit.Get()) DeleteAllEffects();
  });
}

InGameEffectIcon* InGameStatus::CreateEffectIcon(bool isInit) {
  if (!_effects || !EffectIconTemplate) return nullptr;
  // The template's look, built the same way.
  InGameEffectIcon* icon = BuildEffectIcon(_effects.Get());
  // During initialisation the caller collects the icon itself; otherwise it has to be reset and
  // listed here, or AddEffect and DeleteEffect would not find it later.
  if (!isInit) {
    icon->Initialize();
    Icons.emplace_back(icon);
  }
  return icon;
}

void InGameStatus::CreateUnitName(::Unit* unit) {
  if (!unit) return;
  ShowName(unit->UnitDisplayName(), unit->Level(), static_cast<::UnitNameType>(unit->DefaultData().Type));
}

void InGameStatus::ShowName(const std::string& displayName, int32_t level, ::UnitNameType type) {
  if (!_name) return;
  const std::string name = SmallCapsName ? "<smallcaps>" + displayName + "</smallcaps>" : displayName;
  const std::string lv = kit::LevelText(level);
  // With a separate level label the name stands alone. Create leaves _lvl unset, so its displays
  // put the coloured level behind the name, except for Dark_Champion, which shows no level there.
  if (_lvl) {
    _name->SetText(name);
    _lvl->SetText(FormatText("<color={0}>{1}</color>", {kLevelColour, lv}));
  } else if (type == ::UnitNameType::Dark_Champion) {
    _name->SetText(FormatText("{0}", {name}));
  } else {
    _name->SetText(FormatText("{0} <color={1}>{2}</color>", {name, kLevelColour, lv}));
  }
}

void InGameStatus::UpdateBarVisibility(::UnitNameType nameType) {
  if (_hpBar) _hpBar->SetIsVisible(true);
  // Just these two types show mana and stamina. The hunger bar isn't touched here;
  // InitInGameStatus switches its object off and SetUI switches it on.
  const bool fighter = nameType == ::UnitNameType::Player || nameType == ::UnitNameType::VarrinAI;
  if (_mpBar) _mpBar->SetIsVisible(fighter);
  if (_spBar) _spBar->SetIsVisible(fighter);
}

// Call this after InitInGameStatus, which would hide the hunger bar again and could hide mana and
// stamina as well.
void InGameStatus::SetUI() {
  IsUI = true;
  for (const Ref<StatBar>* bar : {&_mpBar, &_hpBar, &_spBar, &_hungerBar})
    if (*bar) (*bar)->SetIsVisible(true);
  if (_hungerBar) _hungerBar->Object()->SetActive(true);
  if (_name) _name->Object()->SetActive(true);
  if (_lvl) _lvl->Object()->SetActive(false);
  if (_effects) _effects->SetActive(false);
  const Vector3 p = Object()->LocalPosition();
  Object()->SetLocalPosition({0, 60, p.z});
}

void InGameStatus::UpdateStatsData(const BattleCharacterStats& stats) {
  UpdateHP(stats.H, stats.HM);
  if (_mpBar) _mpBar->UpdateStatBar(stats.M, stats.MM);
  if (_spBar) _spBar->UpdateStatBar(stats.S, stats.SM);
}

void InGameStatus::UpdateHP(float current, float total) {
  // Zero counts as dead, which is how KillInGameStatus works: it passes 0 for both values.
  _isDead = current <= 0;
  if (_deadX) _deadX->SetActive(_isDead);
  if (_isDead) {
    // Dropping the unit makes Refresh and the effect handlers do nothing and lets the slot manager
    // give this display to another unit at once. Resurrect is what puts the same unit back.
    Unit = Ref<::Unit>();
    if (SceneObject* parent = Object()->Parent())
      if (auto* slot = parent->GetComponent<InGameStatusSlot>()) slot->OnGameStatusDisappear();
    if (_hpBar) {
      _hpBar->UpdateStatBar(0, total);
      _hpBar->Kill();
    }
    // The display stays for three seconds with its dead marker before Tick hides it. One that
    // isn't visible needs no wait.
    if (Object()->ActiveInHierarchy()) _hidingLeft = 3;
    return;
  }
  // Health above zero cancels a pending hide.
  _hidingLeft = -1;
  if (_hpBar) _hpBar->UpdateStatBar(current, total);
}

void InGameStatus::Tick() {
  // A negative value means that no wait is running, so living units leave here each frame.
  if (_hidingLeft < 0) return;
  _hidingLeft -= Time::DeltaTime();
  if (_hidingLeft > 0) return;
  _hidingLeft = -1;
  if (!_isDead) return;
  SceneObject* parent = Object()->Parent();
  // The parent is switched off, not just this object, so that a column slot disappears with its
  // background.
  if (parent) parent->SetActive(false);
  _isDead = false;
  if (_deadX && parent)
    if (auto* slot = parent->GetComponent<InGameStatusSlot>()) slot->OnGameStatusDisappear();
}

// Restores the reference that UpdateHP dropped and stops the hide. The dead marker and the health
// bar follow with the next UpdateHP.
void InGameStatus::Resurrect(::Unit* unit) {
  Unit = Ref<::Unit>(unit);
  _isDead = false;
  _hidingLeft = -1;
}

void InGameStatus::Refresh() {
  // The unit's last stats record is what the server last told of it.
  if (!Unit || !Unit->Stats) return;
  UpdateStatsData(*Unit->Stats);
}

void InGameStatus::SetHunger(float ratio) {
  if (_hungerBar) _hungerBar->SetValue(ratio);
}

void InGameStatus::AddEffect(EffectName effectName, int32_t length, int32_t stackQty) {
  // A length of 0 is the request to remove the effect. For other lengths an icon already showing
  // it is updated, then the first empty icon is used, and only when none is left is a new one
  // built.
  if (length == 0) return DeleteEffect(effectName);
  const EffectData* effect = FindEffect(effectName);
  if (!effect) {
    Log::Debug(FormatText("<color=red>Error: Effect not found in TitleData ({0})</color>",
                          {std::to_string(static_cast<int32_t>(effectName))}));
    return;
  }
  for (Ref<InGameEffectIcon>& icon : Icons)
    if (icon && icon->Shows(effect->effectName)) {
      icon->UpdateLength(length, stackQty);
      return;
    }
  InGameEffectIcon* free = nullptr;
  for (Ref<InGameEffectIcon>& icon : Icons)
    if (icon && !icon->effectData) {
      free = icon.Get();
      break;
    }
  // A seventh effect at the same time takes this path and makes the row longer than ICONS_MADE;
  // DeleteEffect and DeleteAllEffects shrink it again.
  if (!free) free = CreateEffectIcon(false);
  if (!free) return;
  free->SetEffect(*effect, length, stackQty);
  // Icons are reused, so the object may sit anywhere in the row. Moving it to the end keeps
  // effects in order of arrival: with A and B shown, removing A and adding C gives B, C.
  free->Object()->SetAsLastSibling();
}

void InGameStatus::DeleteEffect(EffectName effectName) {
  const EffectData* effect = FindEffect(effectName);
  // An effect missing from the catalogue can't have an icon, because AddEffect refuses it too.
  if (!effect) return;
  for (auto it = Icons.begin(); it != Icons.end(); ++it) {
    InGameEffectIcon* icon = it->Get();
    if (!icon || !icon->Shows(effect->effectName)) continue;
    icon->Initialize();
    icon->Object()->SetAsLastSibling();
    // As the icon was just moved to the end, its index tells the row's length. Index 5 means six
    // icons, and it stays as an empty spare; index 6 means a seventh, which is destroyed. The loop
    // must not go on after the erase, which invalidates the iterator.
    if (icon->Object()->SiblingIndex() >= static_cast<size_t>(ICONS_MADE)) {
      SceneObject::Destroy(icon->Object());
      Icons.erase(it);
    }
    return;
  }
}

void InGameStatus::DeleteAllEffects() {
  // All icons are emptied first, so it doesn't matter which ones the loop below removes as
  // surplus.
  for (Ref<InGameEffectIcon>& icon : Icons)
    if (icon) icon->Initialize();
  while (Icons.size() > static_cast<size_t>(ICONS_MADE)) {
    if (Icons.back()) SceneObject::Destroy(Icons.back()->Object());
    Icons.pop_back();
  }
}

void InGameStatus::UpdateTurnCount() {
  // Counts one turn off each shown effect. Empty icons are unaffected, since UpdateLength ignores
  // an icon without data.
  for (Ref<InGameEffectIcon>& icon : Icons)
    if (icon) icon->UpdateTurnCount();
}

void InGameStatus::UpdateInGameIcons(Color color) {
  // Icons with more than one turn left are skipped and keep their steady white.
  for (Ref<InGameEffectIcon>& icon : Icons)
    if (icon && icon->IsActive) icon->UpdateColor(color);
}

void InGameStatus::UpdateUnitTransformations(const std::vector<EffectName>& effects) {
  if (UnitPortrait) UnitPortrait->UpdateUnitTransformations(effects);
}

void InGameStatus::UpdateDefaultData(const BattleCharacterDefaultData& data) {
  if (UnitPortrait) UnitPortrait->UpdateDefaultData(data);
}

void InGameStatus::AdjustPosition(float ratio) {
  if (isOnScreen) return;
  const Vector3 p = Object()->LocalPosition();
  // The height is worked out from the stored starting values, so repeated calls don't add up. With
  // a distance of 100 and InitialY 200, ratio 1 gives 200 and ratio 1.5 gives 150 - 100 + 200 =
  // 250.
  Object()->SetLocalPosition({p.x, InitialDistanceFromShaddow * ratio - InitialDistanceFromShaddow + InitialY, p.z});
}

int32_t InGameStatus::ShownIcons() const {
  int32_t shown = 0;
  for (const Ref<InGameEffectIcon>& icon : Icons)
    if (icon && icon->Object()->ActiveSelf()) ++shown;
  return shown;
}

void InGameStatus::OnDestroyed() { _hidingLeft = -1; }

// --- Columns ---------------------------------------------------------------------------------

void InGameStatusSlot::Init() {
  Object()->SetActive(false);
  if (!InGameStatus)
    if (auto* status = Object()->GetComponentInChildren<::InGameStatus>(true)) InGameStatus = Ref<::InGameStatus>(status);
  // InitInGameStatus must find this flag already set, or it may narrow the column's bars;
  // AdjustPosition also relies on it to leave the display in place.
  if (InGameStatus) InGameStatus->isOnScreen = true;
}

void InGameStatusSlot::Move() {
  if (_slotType == SlotType::Left) Object()->SetAsFirstSibling();
  else Object()->SetAsLastSibling();
}

namespace {
constexpr float kPortraitSize = 140;
// 360 for the bars, 140 for the portrait and 50 to spare make 550.
constexpr float kColumnWidth = InGameStatus::bar_max_size + kPortraitSize + 50;

InGameStatusSlot* BuildColumnSlot(SceneObject* column, InGameStatusSlot::SlotType type) {
  SceneObject* slot = SceneObject::Create("Slot", column);
  RectTransform::Get(slot)->SetSizeDelta({kColumnWidth, 170});
  DefaultControls::CreateImage(slot, "Back", {kColumnWidth, 170}, {0.05f, 0.05f, 0.08f, 0.6f})->SetRaycastTarget(false);
  InGameStatus* status = InGameStatus::Create(slot, "InGameStatus");
  // The portrait on the screen's edge, the bars beside it.
  const float side = type == InGameStatusSlot::SlotType::Left ? -1.f : 1.f;
  // In a left slot the display is centred at 75, so its bars run from -105 to 255. The portrait is
  // placed relative to the display at -255, which is -180 in the slot, and covers -250 to -110. A
  // right slot mirrors this.
  RectTransform::Get(status->Object())->SetAnchoredPosition({-side * (kPortraitSize + 10) / 2, 0});
  UnitPortrait* portrait = UnitPortrait::Create(status->Object(), kPortraitSize);
  RectTransform::Get(portrait->Object())->SetAnchoredPosition({side * (InGameStatus::bar_max_size + kPortraitSize + 10) / 2, 0});
  status->UnitPortrait = Ref<UnitPortrait>(portrait);
  if (status->_name) {
    RectTransform::Get(status->_name->Object())->SetSizeDelta({InGameStatus::bar_max_size, 44});
    status->_name->SetAutoSize(true, 18, 34);
  }
  for (const Ref<StatBar>* bar : {&status->_hpBar, &status->_mpBar, &status->_spBar, &status->_hungerBar})
    SetBarWidth(*bar, InGameStatus::bar_max_size);
  auto* made = slot->AddComponent<InGameStatusSlot>();
  made->_slotType = type;
  made->InGameStatus = Ref<InGameStatus>(status);
  return made;
}
}  // namespace

InGameStatusSlotManager* InGameStatusSlotManager::Create(SceneObject* canvas) {
  SceneObject* root = SceneObject::Create("InGameStatusSlotManager", canvas);
  RectTransform::Get(root)->Stretch();
  auto* manager = root->AddComponent<InGameStatusSlotManager>();
  for (int side = 0; side < 2; ++side) {
    SceneObject* column = SceneObject::Create(side == 0 ? "Left" : "Right", root);
    RectTransform* box = RectTransform::Get(column);
    const float x = side == 0 ? 0.f : 1.f;
    box->SetAnchors({x, 1}, {x, 1});
    box->SetSizeDelta({kColumnWidth, 4 * 180});
    // The column is 550 by 720 and positioned by its centre: 295 from the side leaves a margin of
    // 20, and 400 down leaves 40 at the top. Its height fits four slots of 170 with their spacing
    // of 10.
    box->SetAnchoredPosition({(side == 0 ? 1.f : -1.f) * (kColumnWidth / 2 + 20), -4 * 90 - 40});
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    layout->SetChildControlSize(false, false);
    layout->SetChildForceExpand(false, false);
    layout->SetSpacing(10);
    layout->SetChildAlignment(TextAnchor::UpperCenter);
    BuildColumnSlot(column, side == 0 ? InGameStatusSlot::SlotType::Left : InGameStatusSlot::SlotType::Right);
  }
  // Claimed and set up here: the template slots hide before the first frame draws them.
  s_instance.Claim(manager);
  manager->Init();
  return manager;
}

void InGameStatusSlotManager::Init() {
  if (_initialised) return;
  _initialised = true;
  if (Object()->ChildCount() < 2) {
    Log::Error("The fighters' status columns are missing");
    return;
  }
  // The columns are told apart by position alone, so the left one has to be the first child and
  // the right one the second.
  LeftParent = Ref<SceneObject>(Object()->GetChild(0));
  RightParent = Ref<SceneObject>(Object()->GetChild(1));
  if (auto* slot = LeftParent->GetComponentInChildren<InGameStatusSlot>(true)) LeftSlot = Ref<InGameStatusSlot>(slot);
  if (auto* slot = RightParent->GetComponentInChildren<InGameStatusSlot>(true)) RightSlot = Ref<InGameStatusSlot>(slot);
  if (LeftSlot) LeftSlot->Init();
  if (RightSlot) RightSlot->Init();
}

// Team 0 goes to the left column and other teams to the right. The returned display still has no
// unit, so the caller must run InitInGameStatus on it before asking for the next unit, or the same
// slot is found free again.
InGameStatus* InGameStatusSlotManager::FindInGameStatusForUnit(::Unit* unit) {
  Init();
  if (!unit) return nullptr;
  const bool left = unit->TeamId == 0;
  SceneObject* column = (left ? LeftParent : RightParent).Get();
  InGameStatusSlot* pattern = (left ? LeftSlot : RightSlot).Get();
  if (!column || !pattern) return nullptr;
  InGameStatusSlot* free = nullptr;
  for (SceneObject* child : column->Children()) {
    auto* slot = child->GetComponent<InGameStatusSlot>();
    // A slot is free when its display has no unit or a destroyed one. The template slot starts
    // without a unit, so it is used before any other is built.
    if (slot && slot->InGameStatus && (!slot->InGameStatus->Unit || slot->InGameStatus->Unit->IsDestroyed)) {
      free = slot;
      break;
    }
  }
  if (!free) {
    free = BuildColumnSlot(column, pattern->_slotType);
    // Init hides the new slot and marks its display as on screen; the slot is shown again below
    // once it has its place.
    free->Init();
  }
  free->OnGameStatusAppear();
  free->Object()->SetActive(true);
  // Asked before the mediator lists the new unit as ours, so the player store answers too.
  BattleMediator* mediator = BattleMediator::Instance();
  const bool ours = (mediator && mediator->IsOurUnit(unit)) ||
                    (ShellPort::Get().IsOwnCharacter(unit->CharacterId));
  if (ours) {
    // Our own fighters go to the top of the column and are drawn a tenth larger, overriding the
    // place OnGameStatusAppear gave them.
    free->Object()->SetAsFirstSibling();
    free->Object()->SetLocalScale({1.1f, 1.1f});
  } else {
    // A reused slot may still have the larger scale of an own fighter, so it is set back.
    free->Object()->SetLocalScale({1, 1});
  }
  return free->InGameStatus.Get();
}

void InGameStatusSlotManager::SetVisibility(bool visible) {
  // The columns are switched rather than the slots, so after a cinematic each slot is as shown or
  // hidden as it was before.
  if (LeftParent) LeftParent->SetActive(visible);
  if (RightParent) RightParent->SetActive(visible);
}

// --- Updater ---------------------------------------------------------------------------------

void InGameStatusUpdater::Register(InGameStatus* status) {
  // InitInGameStatus registers on every run, so a display that is already known is not added
  // twice.
  for (const Ref<InGameStatus>& known : _statuses)
    if (known.Get() == status) return;
  _statuses.emplace_back(status);
}

void InGameStatusUpdater::Tick() {
  // At the default speed of 4 one fade in and out takes pi / 4, about 0.79 seconds. The phase is
  // shared, so flickering icons on different displays pulse together.
  _t += FlickerSpeed * Time::DeltaTime();
  const Color flicker{1, 1, 1, std::fabs(std::sin(_t))};
  // Empty references are removed first, because the loop below uses each one without checking it.
  std::erase_if(_statuses, [](const Ref<InGameStatus>& s) { return !s; });
  for (Ref<InGameStatus>& status : _statuses) status->UpdateInGameIcons(flicker);
}
