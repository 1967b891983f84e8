/*
 * Turns the spell ids pending in PlayerData into buttons, one per offered spell the catalogue
 * knows. Showing the window starts it: old buttons are cleared, new ones are made from the
 * template, and the pending offer is then dropped. From there the buttons alone carry the offer,
 * and a tap on one opens its description through HubPort.
 */
#include "arena/client/hub/characters/SpellSelectManager.h"

#include "arena/client/hub/HubMediator.h"

#include "arena/client/data/PlayerData.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/widgets/Content.h"
#include "arena/client/kit/ports/DescriptionSeams.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "arena/data/LobbyContent.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "arena/client/kit/ports/HubPort.h"

using namespace platform;

namespace {
void Play(std::string_view sound) {
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(sound, 1);
}
}  // namespace

// --- button ---

void SpellSelectSlot::Init(const CatalogItemExpanded::Ptr& entry) {
  if (!entry) {
    Object()->SetActive(false);
    return;
  }
  SpellItem = entry;
  if (_spellImg) _spellImg->SetSprite(SpritePool::GetSpellSprite(entry->SpriteId().value_or("")));
  if (Button* button = Object()->GetComponentInChildren<Button>(true)) button->onClick.Add(this, [this] { OnPressed(); });
  Object()->SetActive(true);
}

void SpellSelectSlot::OnPressed() {
  Log::Debug("Spell Pressed");
  if (!SpellItem) return;
  SpellDataExpanded spell;
  spell.CatalogItemExpanded = SpellItem;
  HubPort::Get().ShowSpellDescription(spell, DescriptionType::SpellChoose);
}

// --- window ---

void SpellSelectManager::Initialise() {
  s_instance.Claim(this);
  if (!Content) Content = Object()->GetComponentInChildren<::Content>(true);
  HubMediator::Serve(Object());
}

void SpellSelectManager::OnDestroyed() {
  s_instance.Release(this);
}

// A pending offer replaces the buttons. With no offer, buttons from an earlier showing stay, since
// their offer was dropped once they were made; with neither, the window closes.
void SpellSelectManager::OnShown() {
  PlayerData* store = PlayerData::Instance();
  if (store && store->TempSpellChoices && !store->TempSpellChoices->empty()) {
    ClearSlots();
    AddSpells(*store->TempSpellChoices);
  } else if (Slots().empty()) {
    Close();
  }
}

void SpellSelectManager::ClearSlots() {
  if (SceneObject* content = Content ? Content->Object() : nullptr)
    for (size_t i = content->ChildCount(); i-- > 0;) {
      SceneObject* child = content->GetChild(i);
      // Gone at the end of the frame: out of the way of the new buttons now.
      child->SetActive(false);
      SceneObject::Destroy(child);
    }
}

std::vector<SpellSelectSlot*> SpellSelectManager::Slots() const {
  std::vector<SpellSelectSlot*> out;
  // Slots marked for destruction can stay under the content until the frame ends, so they are
  // filtered out here.
  if (SceneObject* content = Content ? Content->Object() : nullptr)
    for (SpellSelectSlot* slot : content->GetComponentsInChildren<SpellSelectSlot>(false))
      if (!slot->Object()->IsDestroying()) out.push_back(slot);
  return out;
}

void SpellSelectManager::AddSpells(const std::vector<std::string>& ids) {
  size_t made = 0;
  for (const std::string& id : ids) {
    if (id.empty()) continue;
    CatalogItemExpanded::Ptr entry = LobbyContent::GetCatalogItem(id);
    if (!entry) {
      Log::Warning("Offered spell \"" + id + "\" is not in the catalogue; no button for it");
      continue;
    }
    // Tested only after the id has passed both checks, so skipped ids take no place: of eight ids
    // with one empty and one unknown, the other six all get buttons.
    if (made == kMaxChoices) {
      Log::Warning("More than " + std::to_string(kMaxChoices) + " spells offered (" + std::to_string(ids.size()) +
                   "); the rest are left out");
      break;
    }
    CreateSlot(entry);
    ++made;
  }
  // Has to follow the loop: OnShown passes this very list as ids, so an earlier reset would leave
  // the loop reading freed strings.
  if (PlayerData* store = PlayerData::Instance()) store->TempSpellChoices.reset();
}

void SpellSelectManager::CreateSlot(const CatalogItemExpanded::Ptr& entry) {
  if (!entry || !Content || SlotTemplate.empty()) return;
  SceneObject* copy = Templates::Instantiate(SlotTemplate, Content->Object());
  if (SpellSelectSlot* slot = copy ? copy->GetComponentInChildren<SpellSelectSlot>(true) : nullptr) slot->Init(entry);
}

void SpellSelectManager::Close() {
  // Switches off the parent of the window's object, not the object itself.
  if (SpellSelectManager* window = Instance())
    if (SceneObject* parent = window->Object()->Parent()) parent->SetActive(false);
}

void SpellSelectManager::PlaySoundPages() {
  Play("page_flip");
  Play("page_flip");
}

void SpellSelectManager::PlaySoundMiss() { Play("miss"); }
