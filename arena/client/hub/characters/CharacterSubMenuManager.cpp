/*
 * Runs the character page's tabs: a press brings one tab forward, shows its group of objects and
 * clears the matching badge. The tab's position picks the group, and the open allocator then has
 * the last word on which second elements stay visible. Tabs and allocator are looked up on first
 * need, so entry points can be called before the page is fully wired. Stepping between fighters
 * only sends a select request and changes nothing on the page itself.
 */
#include "arena/client/hub/characters/CharacterSubMenuManager.h"

#include "arena/client/hub/HubMediator.h"

#include <exception>
#include <memory>
#include <string>

#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/characters/AttributeAllocator.h"
#include "arena/client/hub/characters/ClassSlot.h"
#include "arena/client/hub/menu/ButtonManager.h"
#include "arena/client/kit/ports/LobbySeams.h"
#include "arena/client/kit/ports/RequestSignals.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/MessageRecords.h"
#include "platform/base/Log.h"

using platform::Log;
using platform::SceneObject;

// Adding n before the modulo keeps the leftward step from going negative: from 0 of 3, (0 - 1 + 3)
// % 3 gives 2. An index outside the roster, such as -1 for a fighter not found, gives no step.
std::optional<int32_t> CharacterSubMenuManager::StepIndex(int32_t i, int32_t n, bool right) {
  if (n < 2 || i < 0 || i >= n) return std::nullopt;
  return right ? (i + 1) % n : (i - 1 + n) % n;
}

void CharacterSubMenuManager::Initialise() {
  CollectTabs();
  // The lobby and the hub camera reach the page's tabs through the hub's answer while it exists.
  s_instance.Claim(this);
  HubMediator::Serve(Object());
}

void CharacterSubMenuManager::CollectTabs() {
  // The flag is set only once a tabs parent exists, so a call that comes too early leaves the work
  // to a later one. After that the list is fixed, and tabs added later are not picked up.
  if (_collected || !_tabsParent) return;
  _collected = true;
  tabs.clear();
  int32_t position = 0;
  for (kit::Tab* tab : _tabsParent->GetComponentsInChildren<kit::Tab>(true)) {
    tab->Init(nullptr, position);
    tab->Id = position++;  // the position decides what a tab shows, whatever its type
    tabs.emplace_back(tab);
  }
}

// Searches under _rightParent, inactive objects included, and keeps the result; while nothing is
// found, each call searches again. The callback is registered only on the lookup that succeeds.
AttributeAllocator* CharacterSubMenuManager::AttributeAllocator() {
  if (!attributeAllocator && _rightParent) {
    if (auto* found = _rightParent->GetComponentInChildren<::AttributeAllocator>(true)) {
      attributeAllocator = found;
      platform::Ref<CharacterSubMenuManager> self(this);
      found->SetCharacterSubMenuManager([self] {
        if (self) self->OnAttributeAllocatorStateChanged();
      });
    }
  }
  return attributeAllocator.Get();
}

kit::Tab::TabType CharacterSubMenuManager::TabType() const { return CurrentTab ? CurrentTab->Type : kit::Tab::TabType::Null; }

void CharacterSubMenuManager::OnShown() {
  CollectTabs();
  if (NextClassSelectionManager* next = Object()->GetComponentInChildren<NextClassSelectionManager>(true)) next->CheckForNextTier();
  // The mute flag starts true and is lifted only while the page is shown, so tabs selected
  // beforehand make no sound.
  isMuted = false;
  const PlayerData* store = PlayerData::Instance();
  const bool several = store && store->CharacterCount() >= 2;
  if (_leftCharacterButton) _leftCharacterButton->SetActive(several);
  if (_rightCharacterButton) _rightCharacterButton->SetActive(several);
}

void CharacterSubMenuManager::OnHidden() { isMuted = true; }

// CurrentTab is set before the groups change, because a later allocator change replays whichever
// tab it names.
void CharacterSubMenuManager::TabPressed(kit::Tab& tab, bool mute) {
  CollectTabs();
  CurrentTab = &tab;
  for (const auto& t : tabs) {
    if (!t) continue;
    if (t.Get() == &tab)
      t->BringToFront();
    else
      t->PushToBack();
  }
  std::optional<ButtonManagerType> badge;
  // Tab positions and group numbers differ: position 1 shows group 2 (crafting) and position 2
  // shows group 1 (spells). An unhandled position still moves the tab to the front but leaves
  // objects and badges alone.
  switch (tab.Id) {
    case 0:
      Log::Debug("Go to inventory");
      ShowObjects(0);
      badge = ButtonManagerType::Character;
      break;
    case 1:
      Log::Debug("Go to Blacksmiths");
      ShowObjects(2);
      badge = ButtonManagerType::Blacksmiths;
      break;
    case 2:
      Log::Debug("Go to spells");
      ShowObjects(1);
      badge = ButtonManagerType::Library;
      break;
    default: Log::Debug("Did not handle tab"); break;
  }
  if (badge)
    if (ButtonNotificationManager* badges = ButtonNotificationManager::Instance()) badges->RemoveNotification(*badge);
  if (!isMuted && !mute)
    if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlayOneShot("door", 1, SoundPlayer::PitchLevel::Normal);
}

// The first tab of the type wins; with no match the current selection stays.
void CharacterSubMenuManager::SelectTab(kit::Tab::TabType type, bool mute) {
  CollectTabs();
  for (const auto& tab : tabs)
    if (tab && tab->Type == type) {
      TabPressed(*tab, mute);
      return;
    }
}

void CharacterSubMenuManager::ShowObjects(int32_t id) {
  auto show = [](const std::vector<platform::Ref<SceneObject>>& group, bool on) {
    for (const auto& o : group)
      if (o) o->SetActive(on);
  };
  // Hide first, so an object that two groups share ends up shown.
  switch (id) {
    case 0: show(_spellObjects, false), show(_craftingObjects, false), show(_inventoryObjects, true); break;
    case 1: show(_inventoryObjects, false), show(_craftingObjects, false), show(_spellObjects, true); break;
    case 2: show(_inventoryObjects, false), show(_spellObjects, false), show(_craftingObjects, true); break;
    default: break;
  }
  ::AttributeAllocator* allocator = AttributeAllocator();
  // This runs after the groups are switched because showing a group also turns its element 1 on.
  // With the allocator closed that element stays visible, which is how it returns.
  if (!allocator || !allocator->IsOn()) {
    if (allocator) allocator->TryShowFirstEquipmentTutorial();
    return;
  }
  for (const auto* group : {&_inventoryObjects, &_spellObjects, &_craftingObjects})
    if (group->size() > 1 && (*group)[1]) (*group)[1]->SetActive(false);
}

// Replaying the press lets ShowObjects apply the allocator's new state; before a first press there
// is nothing to replay.
void CharacterSubMenuManager::OnAttributeAllocatorStateChanged() {
  if (CurrentTab) TabPressed(*CurrentTab, false);
}

void CharacterSubMenuManager::GoToCharacter(bool right) {
  try {
    const PlayerData* store = PlayerData::Instance();
    const auto* roster = store ? store->CharacterList() : nullptr;
    const CharacterDataExpanded* current = store ? store->Character() : nullptr;
    if (!roster || roster->size() < 2 || !current) return;
    const int32_t n = static_cast<int32_t>(roster->size());
    // Stays -1 when the current fighter is not in the roster, and StepIndex then yields no step.
    int32_t i = -1;
    for (int32_t k = 0; k < n; ++k)
      if ((*roster)[static_cast<size_t>(k)].CombinedData.CharacterId == current->CombinedData.CharacterId) i = k;
    const std::optional<int32_t> next = StepIndex(i, n, right);
    if (!next) return;
    const CharacterDataExpanded& entry = (*roster)[static_cast<size_t>(*next)];
    Log::Debug(std::string(right ? "Going to character Right - Index: " : "Going to character Left - Index: ") +
               std::to_string(*next) + " " + entry.CombinedData.CharacterId);
    // The select request (3203); its reply makes the fighter current and re-enters the lobby.
    auto message = std::make_shared<CharacterMessage>();
    // Only the id is filled in; the other fields keep their defaults.
    CharacterDataExpanded chosen;
    chosen.CombinedData.CharacterId = entry.CombinedData.CharacterId;
    message->Characters.Characters.push_back(chosen);
    if (auto* signal = Get<SelectCharacterSignal>()) signal->Dispatch(message);
  } catch (const std::exception& e) {
    Log::Debug(std::string("Ooops ") + e.what());
  }
}
