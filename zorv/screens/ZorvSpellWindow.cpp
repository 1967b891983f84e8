/*
 * Shows the run's spell book and lets the player learn and unlearn spells. The window builds a
 * grid from the book and mirrors the learned spells into a fixed row; pressing a slot opens the
 * description, whose buttons change the run through ZorvGameManager. The description does not
 * touch the book window: that one listens to OnSpellsUpdated and reloads itself from the run. A
 * pending spell choice is shown in a panel of its own when the window opens. The templates at the
 * end build both windows and wire the fields these methods use.
 */
#include "zorv/screens/ZorvSpellWindow.h"

#include <array>

#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/screens/ZorvItemSlot.h"
#include "zorv/screens/ZorvWindowManager.h"

using namespace platform;

namespace {
constexpr Color LearnedTint{0.45f, 0.36f, 0.6f, 1};
constexpr Color UnlearnedTint{0.2f, 0.21f, 0.28f, 1};
constexpr int BookColumns = 6;
constexpr Vector2 BookCell{150, 170};
constexpr Vector2 BookFirst{-800, 170};

// Gives access to the run's own vector, not a copy, so changes through it reach the run. Null
// means no run or no book yet. Pointers to entries die when the book is replaced or grows, so
// callers fetch it anew for each use.
std::vector<ZorvSpellData>* Book() {
  auto& run = ZorvGameManager::GameData;
  return run && run->SpellBook ? &*run->SpellBook : nullptr;
}

Label* CentredLabel(SceneObject* parent, const char* name, float size, Vector2 box, Vector2 at) {
  Label* l = DefaultControls::CreateLabel(parent, name, "", size, box);
  l->SetAlignment(TextAnchor::MiddleCenter);
  l->SetWordWrap(true);
  l->SetRichText(true);
  // Long translations may shrink from the given size down to 14 to fit the box.
  l->SetAutoSize(true, 14, size);
  RectTransform::Get(l->Object())->SetAnchoredPosition(at);
  return l;
}

// The same builder serves the book's grid, the learned row and the pending choice. The background
// image also carries the button, so the whole tile takes the press.
ZorvSpellBookSlot* MakeSpellSlot(SceneObject* parent, const std::string& name, Vector2 at) {
  Image* bg = DefaultControls::CreateImage(parent, name, {136, 156}, UnlearnedTint);
  RectTransform::Get(bg->Object())->SetAnchoredPosition(at);
  Button* button = bg->Object()->AddComponent<Button>();
  auto* slot = bg->Object()->AddComponent<ZorvSpellBookSlot>();
  slot->_bg = bg;
  slot->_placeHolder = DefaultControls::CreateImage(bg->Object(), "Empty", {80, 80}, {0.3f, 0.3f, 0.36f, 1})->Object();
  RectTransform::Get(slot->_placeHolder.Get())->SetAnchoredPosition({0, 18});
  slot->_img = DefaultControls::CreateImage(bg->Object(), "Icon", {96, 96});
  RectTransform::Get(slot->_img->Object())->SetAnchoredPosition({0, 18});
  slot->_name = CentredLabel(bg->Object(), "Name", 20, {130, 34}, {0, -56});
  button->onClick.Add(slot, [slot] { slot->OnPressed(); });
  return slot;
}
}  // namespace

// ---- Slot ----

void ZorvSpellBookSlot::SetSpell(const std::optional<::ZorvSpellData>& spell) {
  // In this class the name ZorvSpellData means the member holding the slot's spell, which is why
  // the parameter's type needs the leading colons.
  ZorvSpellData = spell;
  if (_placeHolder) _placeHolder->SetActive(!spell);
  if (_img) _img->Object()->SetActive(spell.has_value());
  Log::Debug(Object()->Name() + " Setting spell " + (spell ? spell->ToString() : std::string("none")));
  Object()->SetActive(true);
  if (spell) {
    if (_name) {
      // The catalogue's code name only where the table has no title for the spell.
      const std::string title = spell->GetSpellName();
      _name->SetText(title.empty() ? EnumToString(spell->SpellName) : title);
    }
    if (_img) {
      const std::string path = spell->GetSprite();
      _img->SetSprite(path.empty() ? nullptr : Sprite::TryLoad(path));
      // Overrides the earlier SetActive: a spell whose picture has no path leaves the image
      // without a sprite, and it is then hidden instead of drawn as a plain square.
      _img->Object()->SetActive(_img->Sprite() != nullptr);
    }
  } else if (_name) {
    _name->SetText("");
  }
  RefreshVisibility();
}

void ZorvSpellBookSlot::RefreshVisibility() {
  // A negative id marks a slot outside the learned row, and its look is left alone. In the row,
  // the id is compared with the number of slots the player has: with 2, ids 0 and 1 are usable,
  // while id 2 and up fade to 0.4 and take no input.
  if (learnedId < 0) return;
  auto* group = Object()->GetOrAddComponent<CanvasGroup>();
  const bool usable = learnedId < ZorvGameManager::SpellSlotCount();
  group->SetAlpha(usable ? 1.f : 0.4f);
  group->SetInteractable(usable);
}

bool ZorvSpellBookSlot::IsUsable() const { return CanvasGroup::InteractableAt(Object()); }
float ZorvSpellBookSlot::Alpha() const { return CanvasGroup::AlphaOf(Object()); }

void ZorvSpellBookSlot::Refresh() {
  if (!ZorvSpellData) {
    Log::Debug(" Refreshing slot... ");
    return;
  }
  // A slotId of 0 or more is the spell's place in the learned row; a negative one means it is in
  // the book but not learned.
  if (_bg) _bg->SetColor(ZorvSpellData->slotId >= 0 ? LearnedTint : UnlearnedTint);
}

void ZorvSpellBookSlot::OnPressed() {
  if (learnedId >= 0 && !IsUsable()) return;
  ZorvSpellDescription* description = ZorvWindowManager::ShowSpellDescription();
  ZorvSounds::PlayClick();
  // The spell is passed on even when the slot is empty: SetSpell then closes the description that
  // was just opened.
  if (description) description->SetSpell(ZorvSpellData);
}

// ---- Description ----

void ZorvSpellDescription::Initialise() {
  ZorvWindow::Initialise();
  if (_learn) _learn->onClick.Add(this, [this] { TryToLearn(); });
  if (_unlearn) _unlearn->onClick.Add(this, [this] { TryToUnlearn(); });
}

void ZorvSpellDescription::SetSpell(const std::optional<ZorvSpellData>& spell) {
  if (!spell) {
    CloseWindow();
    return;
  }
  auto asset = ZorvGameManager::GetScriptableSpell(spell->SpellName);
  Spell = spell;
  if (_image) {
    const std::string path = spell->GetSprite();
    _image->SetSprite(path.empty() ? nullptr : Sprite::TryLoad(path));
  }
  // A spell without an asset counts as cost 0 and so gets the passive caption below, just like one
  // that costs nothing.
  const float cost = asset ? asset->_cost : 0;
  if (_cost) {
    if (cost > 0) {
      // to_string writes six decimals, so trailing zeros and then a bare point are cut: 2.5 goes
      // from 2.500000 to 2.5, and 10 from 10.000000 over "10." to 10. The point must go last,
      // since it protects the zeros of the whole number.
      std::string text = std::to_string(cost);
      text.erase(text.find_last_not_of('0') + 1);
      if (!text.empty() && text.back() == '.') text.pop_back();
      _cost->SetText(FormatText(GameStringPool::GetString(StringValueType::ZORV_SPELL_COST, "MP: {0}"), {text}));
    } else {
      _cost->SetText(FormatText("<color=grey>{0}</color>", {GameStringPool::GetString(StringValueType::PASSIVE)}));
    }
  }
  if (_description) {
    const int32_t d = asset ? asset->GetSpellDmg(static_cast<float>(ZorvGameManager::PLAYER_DMG()),
                                                 ZorvGameManager::GetPlayerAttributeValue(ZorvAttribute::SpellDMG_Percent))
                            : 0;
    std::string damage;
    // The sign selects the text: 30 is shown as damage, -30 as 30 points recovered. Zero leaves
    // the string empty, and its block below stays blank.
    if (d > 0) damage = FormatText(GameStringPool::GetString(StringValueType::ZORV_SPELL_DMG, "{0} DMG"), {std::to_string(d)});
    else if (d < 0) damage = FormatText(GameStringPool::GetString(StringValueType::HP_RECOVER), {std::to_string(-d)});
    _description->SetText(
        FormatText("<color=#ffd200><size=64><align=center>{0}</align></size></color>\n", {spell->GetSpellName()}) + "\n" +
        FormatText("<size=42><align=center>{0}</align></size>\n", {spell->GetDescription()}) + "\n" +
        FormatText("<size=42><align=center>{0}</align></size>\n", {damage}));
  }
  const bool learned = spell->slotId >= 0;
  auto caption = [](Button* b, StringValueType key) {
    if (Label* l = b->Object()->GetComponentInChildren<Label>(true)) l->SetText(GameStringPool::GetString(key));
  };
  if (_learn) {
    // The parent is the holder panel that the template puts around each button, so the whole area
    // goes, not just the button.
    _learn->Object()->Parent()->SetActive(!learned);
    if (!learned) caption(_learn.Get(), StringValueType::LEARN);
  }
  if (_unlearn) {
    _unlearn->Object()->Parent()->SetActive(learned);
    if (learned) caption(_unlearn.Get(), StringValueType::UNLEARN);
  }
  Object()->SetActive(true);
}

namespace {
// The book's own record of a spell, so learning moves the entry the player sees.
ZorvSpellData* InBook(const ZorvSpellData& spell) {
  // Matches by SpellName alone, so with duplicates the first entry wins. The result points into
  // the run's vector and must not be kept across a change of the book.
  if (std::vector<ZorvSpellData>* book = Book())
    for (ZorvSpellData& s : *book)
      if (s.SpellName == spell.SpellName) return &s;
  return nullptr;
}
}  // namespace

void ZorvSpellDescription::TryToLearn() {
  ZorvSounds::PlayClick();
  if (Spell) {
    // A spell offered in the pending choice may not be in the book yet; the copy stands in for it
    // then. It lives only until this block ends, so its address must not be kept beyond the call.
    ZorvSpellData copy = *Spell;
    ZorvSpellData* entry = InBook(copy);
    ZorvGameManager::LearnSpell(entry ? entry : &copy);
  }
  CloseWindow();
}

void ZorvSpellDescription::TryToUnlearn() {
  ZorvSounds::PlayClick();
  // Unlike learning, this has no copy to fall back on: a spell that is not in the book has nothing
  // to unlearn, and the window just closes.
  if (Spell)
    if (ZorvSpellData* entry = InBook(*Spell)) ZorvGameManager::UnlearnSpell(entry);
  CloseWindow();
}

// ---- Window ----

void ZorvSpellWindow::OnShown() {
  ZorvWindow::OnShown();
  // The order matters: LoadSpellBook ends in RefreshLearnedSpells, which hides the choice panel,
  // so CheckSpellChoice has to come second or the panel it shows would vanish at once.
  LoadSpellBook();
  CheckSpellChoice();
}

void ZorvSpellWindow::OnFirstFrame() {
  // An update reloads the book without calling CheckSpellChoice, so the choice panel is hidden by
  // it and is looked at again only when the window is next shown.
  ZorvGameManager::OnSpellsUpdated.Add(this, [this] { LoadSpellBook(); });
}

void ZorvSpellWindow::LoadSpellBook() {
  // The learned slots come with the template and are collected once; the flag stops later reloads
  // from adding them to the list again. The book's tiles, in contrast, are rebuilt on each call.
  if (!_slotsFound && _learnedSlotsParent) {
    _slotsFound = true;
    for (ZorvSpellBookSlot* slot : _learnedSlotsParent->GetComponentsInChildren<ZorvSpellBookSlot>(true)) {
      learnedSlots.emplace_back(slot);
      slot->SetSpell(std::nullopt);
    }
  }
  // Despite its name, this list holds the tiles of the book. The slots of the pending choice are
  // looked up in CheckSpellChoice and not stored.
  spellChoiceSlots.clear();
  if (_content)
    while (_content->ChildCount() > 0) {
      SceneObject* child = _content->GetChild(_content->ChildCount() - 1);
      // Detaching is what lowers ChildCount, whether or not Destroy acts at once; without it the
      // loop might never end.
      child->SetParent(nullptr);
      SceneObject::Destroy(child);
    }
  std::vector<ZorvSpellData>* book = Book();
  const bool empty = !book || book->empty();
  if (_emptyTMP) {
    _emptyTMP->SetText(GameStringPool::GetString(StringValueType::ZORV_SPELL_BOOK_EMPTY, "You know nothing, Scornel..."));
    _emptyTMP->Object()->SetActive(empty);
  }
  if (!empty && _content)
    for (size_t i = 0; i < book->size(); ++i) {
      // The grid fills row by row from BookFirst. Entry 8 falls in column 2 of row 1, so x is -800
      // + 2 * 150 = -500 and y is 170 - 170 = 0.
      const int n = static_cast<int>(i);
      ZorvSpellBookSlot* slot =
          MakeSpellSlot(_content.Get(), "Spell" + std::to_string(i),
                        {BookFirst.x + BookCell.x * static_cast<float>(n % BookColumns),
                         BookFirst.y - BookCell.y * static_cast<float>(n / BookColumns)});
      slot->SetSpell((*book)[i]);
      spellChoiceSlots.emplace_back(slot);
    }
  RefreshLearnedSpells();
}

void ZorvSpellWindow::RefreshLearnedSpells() {
  if (_spellChoiceParent) _spellChoiceParent->Object()->SetActive(false);
  std::array<ZorvSpellData*, LearnedSlots> learned{};
  if (std::vector<ZorvSpellData>* book = Book())
    for (ZorvSpellData& spell : *book) {
      // Besides skipping spells that are not learned, this keeps a slotId beyond the row from
      // indexing outside the array.
      if (spell.slotId < 0 || spell.slotId >= LearnedSlots) continue;
      ZorvSpellData*& entry = learned[static_cast<size_t>(spell.slotId)];
      // Two spells in one slot: the later one keeps it.
      if (entry) entry->slotId = -1;
      entry = &spell;
    }
  Log::Debug("Refresh Learned... " + std::to_string(ZorvGameManager::SpellSlotCount()));
  for (size_t i = 0; i < learnedSlots.size() && i < LearnedSlots; ++i) {
    if (!learnedSlots[i]) continue;
    // The id goes in first because SetSpell ends with RefreshVisibility, which reads it to decide
    // whether the slot is dimmed.
    learnedSlots[i]->SetLearnedId(static_cast<int>(i));
    learnedSlots[i]->SetSpell(learned[i] ? std::optional<ZorvSpellData>(*learned[i]) : std::nullopt);
  }
  for (auto& slot : spellChoiceSlots)
    if (slot) slot->Refresh();
}

// Pads a copy with empty entries up to ChoiceSize, so a choice of one spell gets ChoiceSize - 1 of
// them. A longer choice is not cut; CheckSpellChoice deals with that.
std::vector<std::optional<ZorvSpellData>> ZorvSpellWindow::ChoiceView(const std::vector<ZorvSpellData>& choice) {
  std::vector<std::optional<ZorvSpellData>> view(choice.begin(), choice.end());
  while (view.size() < ChoiceSize) view.emplace_back();
  return view;
}

void ZorvSpellWindow::CheckSpellChoice() {
  auto& run = ZorvGameManager::GameData;
  if (!_spellChoiceParent) return;
  if (!run || !run->SpellChoice) {
    _spellChoiceParent->Object()->SetActive(false);
    return;
  }
  // The padding is the view's only: the saved choice never holds empty entries.
  const std::vector<std::optional<ZorvSpellData>> view = ChoiceView(*run->SpellChoice);
  std::vector<ZorvSpellBookSlot*> slots = _spellChoiceParent->Object()->GetComponentsInChildren<ZorvSpellBookSlot>(true);
  // The template makes ChoiceSize slots, so a saved choice with more spells than that ends here.
  // Going on would read past the end of slots.
  if (slots.size() < view.size()) {
    Log::Debug("Exception: fewer choice slots than choices");
    _spellChoiceParent->Object()->SetActive(false);
    return;
  }
  for (size_t i = 0; i < view.size(); ++i) {
    slots[i]->SetSpell(view[i]);
    // SetSpell turns its slot on even when given nothing, so a padding entry has to be hidden
    // through the holder around it.
    if (SceneObject* parent = slots[i]->Object()->Parent()) parent->SetActive(view[i].has_value());
  }
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot("equip_spell", 1);
  _spellChoiceParent->Object()->SetActive(true);
}

// ---- Templates ----

void RegisterZorvSpellWindowTemplates(const char* windowPath, const char* descriptionPath) {
  Templates::Register(windowPath, [](SceneObject& root) {
    root.SetActive(false);
    auto* window = root.AddComponent<ZorvSpellWindow>();
    window->_priority = 30;
    root.GetOrAddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
    DefaultControls::CreatePanel(&root, "Dim", {0, 0, 0, 0.6f});
    Image* w = DefaultControls::CreateImage(&root, "Window", {1800, 980}, {0.13f, 0.14f, 0.2f, 1.f});
    FollowLanguage(CentredLabel(w->Object(), "Title", 60, {900, 80}, {-420, 420})->Object(), StringValueType::ZORV_SPELL_BOOK);
    // LoadSpellBook destroys all children of this panel on each reload, so fixed parts such as the
    // text for an empty book hang on the window image instead.
    window->_content = DefaultControls::CreatePanel(w->Object(), "Book", {0, 0, 0, 0})->Object();
    window->_emptyTMP = CentredLabel(w->Object(), "Empty", 44, {800, 90}, {-420, 0});
    window->_learnedSlotsParent = DefaultControls::CreateImage(w->Object(), "Learned", {680, 270}, {0.18f, 0.19f, 0.26f, 1})->Object();
    RectTransform::Get(window->_learnedSlotsParent.Get())->SetAnchoredPosition({500, 280});
    FollowLanguage(CentredLabel(window->_learnedSlotsParent.Get(), "LearnedTitle", 32, {640, 40}, {0, 105})->Object(),
                   StringValueType::SPELL_SLOT);
    // The order of creation matters: RefreshLearnedSpells numbers the slots in the order they are
    // found. They stand 160 apart, the first at -240 and the third at 80.
    for (int i = 0; i < ZorvSpellWindow::LearnedSlots; ++i)
      MakeSpellSlot(window->_learnedSlotsParent.Get(), "Learned" + std::to_string(i), {-240.f + 160.f * static_cast<float>(i), -25});
    // The pending choice: a small window of its own over the book.
    Image* choice = DefaultControls::CreateImage(w->Object(), "Choice", {680, 420}, {0.22f, 0.18f, 0.3f, 1});
    RectTransform::Get(choice->Object())->SetAnchoredPosition({500, -170});
    auto* choiceWindow = choice->Object()->AddComponent<ZorvWindow>();
    window->_spellChoiceParent = choiceWindow;
    FollowLanguage(CentredLabel(choice->Object(), "ChoiceTitle", 40, {640, 60}, {0, 160})->Object(),
                   StringValueType::ZORV_SPELL_CHOICE);
    for (int i = 0; i < ZorvSpellWindow::ChoiceSize; ++i) {
      // A bare holder: a stretched see-through panel here would cover its neighbours and take their taps.
      SceneObject* holder = SceneObject::Create("Choice" + std::to_string(i), choice->Object());
      // The holder gets its own size, a little larger than the 136 by 156 tile inside it. Holders
      // are 200 apart, so 50 units stay free between neighbours.
      RectTransform::Get(holder)->SetSizeDelta({150, 170});
      RectTransform::Get(holder)->SetAnchoredPosition({-200.f + 200.f * static_cast<float>(i), -10});
      MakeSpellSlot(holder, "Spell", {0, 0});
    }
    Button* close = DefaultControls::CreateButton(w->Object(), "Close", "", {300, 80});
    RectTransform::Get(close->Object())->SetAnchoredPosition({0, -430});
    FollowLanguage(close->Object(), StringValueType::CONTINUE);
    window->_returnBtn = close->Object();
  });
  Templates::Register(descriptionPath, [](SceneObject& root) {
    // SetSpell turns the object on as its last step, after the texts and buttons have been filled
    // in.
    root.SetActive(false);
    auto* window = root.AddComponent<ZorvSpellDescription>();
    window->_priority = 35;
    root.GetOrAddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
    DefaultControls::CreatePanel(&root, "Dim", {0, 0, 0, 0.5f});
    Image* w = DefaultControls::CreateImage(&root, "Window", {900, 760}, {0.15f, 0.15f, 0.22f, 1});
    window->_image = DefaultControls::CreateImage(w->Object(), "Icon", {140, 140});
    RectTransform::Get(window->_image->Object())->SetAnchoredPosition({0, 270});
    window->_description = CentredLabel(w->Object(), "Description", 42, {820, 340}, {0, 20});
    window->_cost = CentredLabel(w->Object(), "Cost", 34, {400, 50}, {0, -180});
    for (int i = 0; i < 2; ++i) {
      SceneObject* holder = DefaultControls::CreatePanel(w->Object(), i == 0 ? "LearnArea" : "UnlearnArea", {0, 0, 0, 0})->Object();
      Button* b = DefaultControls::CreateButton(holder, i == 0 ? "Learn" : "Unlearn", "", {300, 84});
      // Both buttons get the same place, left of the close button, because SetSpell shows only one
      // of them: learn for a negative slotId, unlearn otherwise.
      RectTransform::Get(b->Object())->SetAnchoredPosition({-170, -290});
      (i == 0 ? window->_learn : window->_unlearn) = b;
    }
    Button* close = DefaultControls::CreateButton(w->Object(), "Close", "", {300, 84});
    RectTransform::Get(close->Object())->SetAnchoredPosition({170, -290});
    FollowLanguage(close->Object(), StringValueType::CANCEL);
    window->_returnBtn = close->Object();
  });
}
