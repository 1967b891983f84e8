/*
 * Cuts a flat list of spells into pages and hands one page at a time to the slot panel. Load
 * stores the list and computes the page count, then SetCurrentPage sets the arrows and fills the
 * panel; the arrow buttons come back through SetCurrentPage. Init must supply the panel before a
 * page can be drawn.
 */
#include "arena/client/hub/characters/SpellBook.h"

#include "arena/client/hub/characters/SpellSlot.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace hub {

namespace {

void Play(std::string_view sound) {
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(sound, 1);
}

void Show(SceneObject* object, bool on) {
  if (object && object->ActiveSelf() != on) object->SetActive(on);
}

// Order counts too: the same spells in another sequence are a difference and cause a redraw.
bool SameSpells(const std::vector<::SpellDataExpanded>& a, const std::vector<::SpellDataExpanded>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].SpellData != b[i].SpellData || a[i].SpellSlotType != b[i].SpellSlotType) return false;
  return true;
}

}  // namespace

void SpellBook::Init(::SpellSlotPanel* panel) {
  // A null panel leaves the flag unset, so a later call with a real one still takes effect.
  if (!panel || _initialised) return;
  _initialised = true;
  SpellSlotPanel = panel;
  if (!SpellBookSlotPreset) SpellBookSlotPreset = Object()->GetComponentInChildren<::SpellBookSlotPreset>(true);
  if (SpellBookSlotPreset) SpellBookSlotPreset->Init();
  auto bind = [this](SceneObject* arrow, bool right) {
    if (Button* button = arrow ? arrow->GetComponentInChildren<Button>(true) : nullptr)
      button->onClick.Add(this, [this, right] { right ? GoRight() : GoLeft(); });
  };
  bind(_arrowLeft.Get(), false);
  bind(_arrowRight.Get(), true);
}

void SpellBook::SetCurrentPage(int32_t page) {
  // LastPage is a count, not an index. With 3 pages, both 3 and -1 lead to page 0, not to the
  // nearest page.
  currentPage = page < 0 || page >= LastPage ? 0 : page;
  if (currentPage == 0) {
    Show(_arrowLeft.Get(), false);
    Show(_arrowRight.Get(), LastPage != 1);
  } else {
    Show(_arrowLeft.Get(), true);
    Show(_arrowRight.Get(), currentPage + 1 != LastPage);
  }
  if (!SpellSlotPanel) return;
  const size_t perPage = static_cast<size_t>(SpellSlotPanel->SlotCount > 0 ? SpellSlotPanel->SlotCount : 0);
  std::vector<::SpellDataExpanded> pageSpells;
  for (size_t i = 0; i < perPage; ++i) {
    const size_t index = perPage * static_cast<size_t>(currentPage) + i;
    // The final page may be short: with 17 spells and 8 places, page 2 starts at index 16 and gets
    // one spell.
    if (index < SpellBookSpells.size()) pageSpells.push_back(SpellBookSpells[index]);
  }
  SpellSlotPanel->AddSpellsInOrder(&pageSpells, SpellBookSlotPreset.Get());
}

void SpellBook::GoRight() {
  SetCurrentPage(currentPage + 1);
  Play("page_flip");
}

void SpellBook::GoLeft() {
  SetCurrentPage(currentPage - 1);
  Play("page_flip");
}

void SpellBook::Load(const std::vector<::SpellDataExpanded>& spells) {
  // Without _loaded, a first empty list would equal the initial empty one and the page would never
  // be drawn.
  if (_loaded && SameSpells(spells, SpellBookSpells)) return;
  _loaded = true;
  SpellBookSpells = spells;
  const int32_t perPage = SpellSlotPanel && SpellSlotPanel->SlotCount > 0 ? SpellSlotPanel->SlotCount : 1;
  const int32_t count = static_cast<int32_t>(SpellBookSpells.size());
  // Rounds up, so 17 spells at 8 a page give 24 / 8 = 3. An empty book still has one page, which
  // keeps page 0 valid.
  LastPage = count == 0 ? 1 : (count + perPage - 1) / perPage;
  SetCurrentPage(currentPage);
}

void SpellBook::PlaySpellBookSound() {
  Play("miss");
  Play("page_flip");
}

void SpellBook::OnShown() {
  for (const auto& object : _floatingBookObjects) Show(object.Get(), false);
}

void SpellBook::OnHidden() {
  for (const auto& object : _floatingBookObjects) Show(object.Get(), true);
}

void SpellBookMediator::Initialise() {
  platform::Log::Debug("Register Inventory mediator");
  s_instance.Claim(this);
}

}  // namespace hub
