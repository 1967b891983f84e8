/*
 * Shows the outcome of a finished screen: a title, results that count up one after another, the
 * loot and then the button back to the lobby. The manager's EndScreen slot calls
 * OnMiniGameFinished, which gives each positive result to a row and schedules PlayNext. A row
 * counts in Tick and calls PlayNext again when it reaches its target, so the rows form a chain
 * that ends with the loot and the button. A fresh row with its object off is waiting, a fresh row
 * with its object on is counting, and a row that is not fresh is passed over.
 */
#include "zorv/play/MiniGameEndScreen.h"

#include "foundation/TextUpdater.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/play/ZorvSpritePool.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/ZorvGameManager.h"

using platform::Log;
using platform::SceneObject;

// The duration does not grow evenly with the target: 9 takes 0.3 s, 10 about 0.07 s, 100 about
// 0.67 s, and anything above 100 about 0.33 s.
float MiniGame_EndGameValue::SpeedFor(int32_t target) {
  if (target < 10) return 30;
  if (target <= 100) return 150;
  return 3.f * static_cast<float>(target);
}

// Only stores the result; nothing shows until PlayNext reaches this row and calls Play. The end
// screen is kept so that OnReached can report back to it.
void MiniGame_EndGameValue::SetValue(const MiniGameEndData& result, MiniGame_EndScreen* endScreen) {
  EndScreen = endScreen;
  EndData = result;
  _isFresh = true;
}

void MiniGame_EndGameValue::ClearValue() {
  EndData.reset();
  _isFresh = false;
}

void MiniGame_EndGameValue::Play() {
  if (!EndData) return;
  Object()->SetActive(true);
  // SetNewValue picks the icon and label from _type, so the type has to be in place before that
  // call.
  _type = EndData->Attribute;
  SetNewValue(EndData->Value);
  ZorvSounds::PlayConfirm2();
}

void MiniGame_EndGameValue::SetNewValue(int32_t target) {
  UpdateSprite();
  _speed = SpeedFor(target);
  _currentValue = 0;
  _timer = 0;
  // The target must be set before OnValueChanged runs. With the old target still at 0, the fresh
  // count of 0 would look finished and start the next row at once. A target of 0 really does
  // finish here, without a Tick.
  _targetValue = target;
  OnValueChanged();
}

void MiniGame_EndGameValue::Tick() {
  if (_currentValue == _targetValue) return;
  // The fraction stays in _timer and only whole numbers are shown. At 60 frames per second a
  // target of 5 gains 0.5 per frame, so the number moves every second frame.
  _timer += platform::Time::DeltaTime() * _speed;
  SetCurrentValue(static_cast<int32_t>(_timer));
}

void MiniGame_EndGameValue::SetCurrentValue(int32_t value) {
  // Large targets overshoot on their last step, and the clamp makes the count end exactly on the
  // target, which the equality tests in Tick and OnValueChanged rely on.
  if (value > _targetValue) value = _targetValue;
  if (value == _currentValue) return;
  _currentValue = value;
  OnValueChanged();
  const float now = platform::Time::GameTime();
  // The label follows each change but the click is limited by ClickInterval. Counting to 5 changes
  // the number about every 0.033 s, so roughly every second change clicks. The negative start
  // value of _lastClick lets the first change click straight away.
  if (_lastClick < 0 || now - _lastClick >= ClickInterval) {
    _lastClick = now;
    ++_clicks;
    ZorvSounds::PlayClick();
  }
}

void MiniGame_EndGameValue::OnValueChanged() {
  if (_valueLabel) _valueLabel->SetText("+" + std::to_string(_currentValue));
  if (_currentValue == _targetValue) OnReached();
}

void MiniGame_EndGameValue::OnReached() {
  if (!_isFresh) return;
  // The flag must drop before PlayNext is called. This row is still switched on, and if it were
  // also fresh PlayNext would take it for a counting row and return, leaving the chain stuck. It
  // also keeps a count started by OnButtonPressed on an unused row from advancing the end screen.
  _isFresh = false;
  if (MiniGame_EndScreen* screen = EndScreen.Get()) screen->PlayNext();
}

void MiniGame_EndGameValue::UpdateSprite() {
  using A = ZorvAttribute;
  if (_mainSprite) _mainSprite->SetSprite(ZorvSpritePool::GetAttribute(_type));
  std::string label;
  // EXP and HP come from the string pool, while DMG, ARM and GEM are fixed texts. Types not
  // listed, such as Gold, leave the label empty, and its object is then switched off.
  switch (_type) {
    case A::ExpTotal: label = GameStringPool::GetString(StringValueType::EXP); break;
    case A::Damage: label = "DMG"; break;
    case A::HP:
    case A::HP_Max: label = GameStringPool::GetString(StringValueType::HP); break;
    case A::ARM:
    case A::ARM_Max: label = "ARM"; break;
    case A::Gem: label = "GEM"; break;
    default: break;
  }
  if (_textMiniDescription) {
    _textMiniDescription->SetText(label);
    _textMiniDescription->Object()->SetActive(!label.empty());
  }
  // Without a label the icon takes the middle of its box.
  if (label.empty() && _mainSprite) _mainSprite->Object()->SetLocalPosition({0, 0, 0});
}

void EndGameLootSlot::SetItem(const ZorvItemData& item) {
  if (_icon) {
    const std::string path = item.GetSprite();
    // An empty path and a failed load both end as a null sprite, which switches the icon off while
    // the slot itself still shows.
    platform::SpritePtr sprite = path.empty() ? nullptr : platform::Sprite::TryLoad(path);
    // An item without a picture leaves an empty frame rather than a white square.
    _icon->SetSprite(sprite);
    _icon->Object()->SetActive(sprite != nullptr);
  }
  Object()->SetActive(true);
}

void EndGameLoot::RefreshLoot() {
  auto& run = ZorvGameManager::GameData;
  if (!run || !run->Loot || !run->Loot->Items) {
    Object()->SetActive(false);
    return;
  }
  // The search runs once, because it recognises the template's slots by their being switched on.
  // Later calls start with slots that an earlier call switched off or added, so a second search
  // would miss some of them.
  if (!_slotsKnown) {
    _slotsKnown = true;
    Slots.clear();
    // The row itself is still hidden here; the slots are those switched on in the template.
    for (EndGameLootSlot* slot : Object()->GetComponentsInChildren<EndGameLootSlot>(true))
      if (slot->Object()->ActiveSelf()) Slots.emplace_back(slot);
    if (!Slots.empty()) _template = Slots.front();
  }
  // Hiding the slots first keeps leftovers away: after a showing with three items, a showing with
  // one must not leave the second and third visible.
  for (auto& slot : Slots)
    if (slot) slot->Object()->SetActive(false);
  const std::vector<ZorvItemData>& items = *run->Loot->Items;
  for (size_t i = 0; i < items.size(); ++i) {
    // A missing slot is either past the end of the list or a reference whose object has gone. The
    // first gets appended and the second replaced in place, so slot i keeps matching item i. If no
    // slot can be made, the remaining items are not shown.
    EndGameLootSlot* slot = i < Slots.size() ? Slots[i].Get() : nullptr;
    if (!slot) {
      if (!_template || !MakeSlot) break;
      slot = MakeSlot(_template->Object()->Parent());
      if (!slot) break;
      slot->Object()->SetLocalScale(_template->Object()->LocalScale());
      if (i < Slots.size()) Slots[i] = slot;
      else Slots.emplace_back(slot);
    }
    slot->SetItem(items[i]);
  }
  Object()->SetActive(!items.empty());
  if (!items.empty()) ZorvSounds::PlayConfirm2();
}

void MiniGame_EndScreen::Initialise() {
  s_instance.Claim(this);
  // The manager opens the end screen through this slot; a dead end screen leaves it to the hub.
  MiniGameManager::EndScreen.Set(this, [](MiniGame* screen) {
    if (MiniGame_EndScreen* end = Instance()) end->OnMiniGameFinished(screen);
    else ZorvGameManager::GoToLobby();
  });
}

void MiniGame_EndScreen::OnDestroyed() {
  s_instance.Release(this);
}

void MiniGame_EndScreen::SetVisible(bool visible) { Object()->SetActive(visible); }

bool MiniGame_EndScreen::ReturnShown() const {
  return Object()->ActiveSelf() && _returnButton && _returnButton->ActiveSelf();
}

void MiniGame_EndScreen::OnMiniGameFinished(MiniGame* screen) {
  SetVisible(true);
  if (MiniGameUI* ui = MiniGameManager::MiniGameUI()) ui->Object()->SetActive(false);
  // The member has the same name as its class, so the type needs the leading :: here.
  EndGameLoot = Object()->GetComponentInChildren<::EndGameLoot>(true);
  if (EndGameLoot) EndGameLoot->Object()->SetActive(false);
  // Every row serves again: a row keeps no result from an earlier showing, so rows do not pile up.
  Values.clear();
  // The search includes inactive rows, so rows that GetNext made for an earlier showing are found
  // again under the same parent and reused.
  for (MiniGame_EndGameValue* row : Object()->GetComponentsInChildren<MiniGame_EndGameValue>(true)) {
    row->ClearValue();
    Values.emplace_back(row);
  }
  if (!_value && !Values.empty()) _value = Values.front();
  if (_returnButton) {
    if (auto* button = _returnButton->GetComponentInChildren<platform::Button>(true)) {
      // The button outlives a single showing. Without the Clear, each further showing would add
      // another handler and one press would run OnReturnButtonPressed several times.
      button->onClick.Clear();
      button->onClick.Add(this, [this] { OnReturnButtonPressed(); });
    }
    // The language may have changed since the end screen was made.
    SetKeyedCaption(_returnButton.Get(), StringValueType::CONTINUE);
    _returnButton->SetActive(false);
  }
  if (_panelImage) _panelImage->SetEnabled(false);
  if (screen && screen->EndGameData) {
    if (ZorvGameManager::GameData && ZorvGameManager::GameData->EndGameData)
      for (const MiniGameEndData& entry : *ZorvGameManager::GameData->EndGameData)
        if (entry.Value > 0)
          if (MiniGame_EndGameValue* row = GetNext()) row->SetValue(entry, this);
  } else {
    Log::Error(" MINIGAME END DATA NULL!");
  }
  const bool win = screen && screen->IsWin;
  if (_title) _title->SetText(win ? VICTORY : LOSS);
  if (const auto& clip = win ? _menuAppearWin : _menuAppearLoss) SoundPlayer::PlayClip(clip);
  // Rows must be off before PlayNext runs, since a fresh row that is still on from the last
  // showing would count as busy and block the chain.
  for (auto& row : Values)
    if (row) row->Object()->SetActive(false);
  // The node was completed when the screen reported its end; the run has let it go since.
  Updater::InvokeOnDelay([this] { PlayNext(); }, FirstRowDelay, this);
}

// Returns the first row without a result, or makes one beside _value. A row counts as taken only
// after SetValue, so the caller must fill the returned row before asking for another. Null means
// that no row could be made, and the caller then drops that result.
MiniGame_EndGameValue* MiniGame_EndScreen::GetNext() {
  for (auto& row : Values)
    if (row && !row->IsSet()) return row.Get();
  if (!_value || !MakeRow) return nullptr;
  MiniGame_EndGameValue* row = MakeRow(_value->Object()->Parent());
  if (!row) return nullptr;
  row->Object()->SetLocalScale(_value->Object()->LocalScale());
  Values.emplace_back(row);
  return row;
}

void MiniGame_EndScreen::PlayNext() {
  for (auto& ref : Values) {
    MiniGame_EndGameValue* row = ref.Get();
    if (!row || !row->IsFresh()) continue;
    // A fresh row that is already on will call PlayNext itself when it reaches its target.
    if (row->Object()->ActiveSelf()) return;  // still counting
    row->Play();
    if (_panelImage) _panelImage->SetEnabled(true);
    return;
  }
  if (EndGameLoot) {
    EndGameLoot->RefreshLoot();
    EndGameLoot->Object()->SetAsLastSibling();
  }
  if (_returnButton) _returnButton->SetActive(true);
}

void MiniGame_EndScreen::OnReturnButtonPressed() {
  ZorvGameManager::GoToLobby();
  SetVisible(false);
}

namespace {
using namespace platform;

// Used both for the template's first row and, through MakeRow, for further ones. With centred
// pivots the icon spans x from -340 to -260, the label from -230 to 30 and the value from 50 to
// 350, inside the row's width of 760.
MiniGame_EndGameValue* BuildRow(SceneObject* parent) {
  Image* back = DefaultControls::CreateImage(parent, "EndGameValue", {760, 96}, {0.16f, 0.17f, 0.22f, 0.95f});
  SceneObject* rowObject = back->Object();
  auto* row = rowObject->AddComponent<MiniGame_EndGameValue>();
  rowObject->AddComponent<LayoutElement>()->SetPreferredSize(760, 96);
  Image* icon = DefaultControls::CreateImage(rowObject, "Icon", {80, 80});
  icon->SetPreserveAspect(true);
  RectTransform::Get(icon->Object())->SetAnchoredPosition({-300, 0});
  Label* name = DefaultControls::CreateLabel(rowObject, "Label", "", 44, {260, 80});
  name->SetAlignment(TextAnchor::MiddleLeft);
  name->SetAutoSize(true, 20, 44);
  RectTransform::Get(name->Object())->SetAnchoredPosition({-100, 0});
  Label* value = DefaultControls::CreateLabel(rowObject, "Value", "+0", 56, {300, 80});
  value->SetAlignment(TextAnchor::MiddleRight);
  value->SetColor({0.98f, 0.86f, 0.35f, 1});
  RectTransform::Get(value->Object())->SetAnchoredPosition({200, 0});
  row->_mainSprite = icon;
  row->_textMiniDescription = name;
  row->_valueLabel = value;
  return row;
}

EndGameLootSlot* BuildSlot(SceneObject* parent) {
  Image* back = DefaultControls::CreateImage(parent, "LootSlot", {120, 120}, {0.28f, 0.24f, 0.18f, 1});
  if (SpritePtr frame = ZorvSpritePool::UnselectedItem()) back->SetSprite(frame);
  auto* slot = back->Object()->AddComponent<EndGameLootSlot>();
  back->Object()->AddComponent<LayoutElement>()->SetPreferredSize(120, 120);
  Image* icon = DefaultControls::CreateImage(back->Object(), "Icon", {96, 96});
  icon->SetPreserveAspect(true);
  slot->_icon = icon;
  return slot;
}
}  // namespace

void RegisterEndScreenTemplate() {
  if (Templates::Exists(MiniGame_EndScreen::TemplatePath)) return;
  Templates::Register(MiniGame_EndScreen::TemplatePath, [](SceneObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    Image* shade = root.AddComponent<Image>();
    shade->SetColor({0.03f, 0.03f, 0.06f, 0.82f});
    auto* end = root.AddComponent<MiniGame_EndScreen>();

    Label* title = DefaultControls::CreateLabel(&root, "Title", MiniGame_EndScreen::VICTORY, 120, {1400, 170});
    title->SetAlignment(TextAnchor::MiddleCenter);
    title->SetBold(true);
    title->SetColor({0.98f, 0.86f, 0.35f, 1});
    RectTransform::Get(title->Object())->SetAnchoredPosition({0, 380});
    end->_title = title;

    Image* panel = DefaultControls::CreateImage(&root, "Panel", {860, 440}, {0.09f, 0.1f, 0.14f, 0.95f});
    RectTransform::Get(panel->Object())->SetAnchoredPosition({0, 90});
    end->_panelImage = panel;
    SceneObject* rows = SceneObject::Create("Rows", panel->Object());
    auto* rowsRect = rows->AddComponent<RectTransform>();
    rowsRect->SetSizeDelta({780, 400});
    auto* layout = rows->AddComponent<VerticalLayoutGroup>();
    // Three rows of 96 with two gaps of 12 take 312 of the 400 units of height.
    layout->SetSpacing(12);
    layout->SetChildControlSize(true, true);
    layout->SetChildForceExpand(true, false);
    end->_value = BuildRow(rows);
    end->MakeRow = [](SceneObject* parent) { return BuildRow(parent); };

    SceneObject* lootObject = SceneObject::Create("Loot", &root);
    auto* lootRect = lootObject->AddComponent<RectTransform>();
    lootRect->SetSizeDelta({1200, 140});
    lootRect->SetAnchoredPosition({0, -250});
    auto* lootLayout = lootObject->AddComponent<HorizontalLayoutGroup>();
    lootLayout->SetSpacing(20);
    lootLayout->SetChildControlSize(false, false);
    lootLayout->SetChildForceExpand(false, false);
    lootLayout->SetChildAlignment(TextAnchor::MiddleCenter);
    auto* loot = lootObject->AddComponent<EndGameLoot>();
    // Both slots are left switched on, which is how RefreshLoot recognises them on its first call.
    // The first becomes the pattern for the slots that MakeSlot adds from the third item on.
    BuildSlot(lootObject);
    BuildSlot(lootObject);
    loot->MakeSlot = [](SceneObject* parent) { return BuildSlot(parent); };

    Button* back = DefaultControls::CreateButton(&root, "ReturnButton", GameStringPool::GetString(StringValueType::CONTINUE),
                                                 {420, 110});
    RectTransform::Get(back->Object())->SetAnchoredPosition({0, -420});
    end->_returnButton = back->Object();
  });
}
