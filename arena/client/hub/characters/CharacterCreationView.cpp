/*
 * Runs the making of a new fighter, from the class row through the look and name to the request
 * sent out. Opening the view builds one slot per first-tier class; GoToCharacterBuilder then
 * stores the chosen class in the mediator and brings up the appearance menu. A selector that
 * changes tells CharacterAppearanceCreator, which reads the selectors again, redraws the figure
 * and refreshes what depends on the sex. The create button checks the name and hands name, look
 * and stored class to the mediator, which saves them as the next defaults and dispatches the
 * signal. Hiding the screen destroys slots and selectors, and the init guards let the next showing
 * build them again.
 */
#include "arena/client/hub/characters/CharacterCreationView.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "arena/client/data/LobbyData.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/characters/ClassSlot.h"
#include "arena/client/kit/ports/AccountsPort.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/RequestSignals.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/ClassInfo.h"
#include "arena/rules/FighterName.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/TextFormat.h"
#include "platform/render/RichText.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "platform/core/ResetList.h"

using namespace platform;

namespace {
// A creation request went out; the next look at the roster takes the new fighter.
bool g_characterJustCreated = false;

void PlaySound(std::string_view name, float volume = 1) {
  if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlayOneShot(name, volume);
}

void ShowError(StringValueType key) {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ShowErrorPopUp(key);
}

// Works byte by byte. The cast to unsigned char is needed because tolower is undefined for
// negative values, which bytes above 127 would be where char is signed.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The whole text reads as a 32-bit signed integer, white space around it and a sign allowed.
bool ReadsAsInteger(const std::string& text) {
  // Finding no character other than white space covers both the empty text and one made of blanks,
  // and neither is an integer.
  size_t begin = text.find_first_not_of(" \t\r\n\v\f");
  if (begin == std::string::npos) return false;
  size_t end = text.find_last_not_of(" \t\r\n\v\f") + 1;
  std::string_view core(text.data() + begin, end - begin);
  // from_chars accepts a leading minus but not a plus, so the plus is taken off first. A lone "+"
  // leaves nothing and is refused by the next line.
  if (!core.empty() && core.front() == '+') core.remove_prefix(1);
  if (core.empty()) return false;
  int32_t value = 0;
  auto [ptr, ec] = std::from_chars(core.data(), core.data() + core.size(), value);
  // Both tests are needed: "12a" parses without error but stops at the "a", while "2147483648" is
  // read to its end but is out of range for 32 bits, so neither counts as an integer.
  return ec == std::errc() && ptr == core.data() + core.size();
}

// Names are unique per player regardless of letter case.
bool HasFighterNamed(const std::vector<CharacterDataExpanded>& roster, const std::string& name) {
  // Both sides are lowered, so "Bob" matches a stored "bOB". An empty roster matches nothing.
  return std::any_of(roster.begin(), roster.end(),
                     [&](const CharacterDataExpanded& c) { return Lower(c.CombinedData.CharacterName) == Lower(name); });
}

// Counts UTF-8 characters rather than bytes by skipping continuation bytes, those of the form
// 10xxxxxx. "é" is two bytes long but counts as 1, so NameError treats it as a single character.
size_t CharacterCount(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

// The number of values a selector may take, so the highest value is one less. Hair and beard get
// one value more than their count: with a count of 4 the values run from 0 to 4. Only hair depends
// on the sex.
int32_t LimitOf(CharacterSpecType type, PlayerSex sex) {
  switch (type) {
    case CharacterSpecType::Sex: return CharacterSpecs::SEX_MAX;
    case CharacterSpecType::Hair:
      return (sex == PlayerSex::Female ? CharacterSpecs::FEMALE_HAIR_COUNT : CharacterSpecs::MALE_HAIR_COUNT) + 1;
    case CharacterSpecType::Beard: return CharacterSpecs::BEARD_COUNT + 1;
    case CharacterSpecType::Skin: return CharacterSpecs::SKIN_COUNT;
    case CharacterSpecType::Eyes: return static_cast<int32_t>(CharacterSpecs::EYE_COLOR.size());
    case CharacterSpecType::Hair_Color: return static_cast<int32_t>(CharacterSpecs::HAIR_COLOR.size());
    case CharacterSpecType::Size: break;
  }
  // Reached for Size, which is the count of the types and not a look. A limit of 1 leaves 0 as the
  // only value.
  return 1;
}

// The default serves Hair_Color. Sex would land there too, but Init never asks for its label
// because that selector shows an icon.
StringValueType LabelKey(CharacterSpecType type) {
  switch (type) {
    case CharacterSpecType::Hair: return StringValueType::HAIR;
    case CharacterSpecType::Beard: return StringValueType::BEARD;
    case CharacterSpecType::Skin: return StringValueType::SKIN;
    case CharacterSpecType::Eyes: return StringValueType::EYES;
    default: return StringValueType::HAIR_COLOR;
  }
}

}  // namespace

// ---- selector

void CharacterAppearanceSelector::Init(CharacterSpecType type, CharacterAppearanceCreator* creator) {
  Type = type;
  _creator = creator;
  if (_leftBtn) _leftBtn->onClick.Add(this, [this] { GoLeft(); });
  if (_rightBtn) _rightBtn->onClick.Add(this, [this] { GoRight(); });
  // Reads Type and _creator, so both must be set before this call.
  UpdateMaxLimit();
  // A selector shows either a sex icon or a text label, and the object of the one it does not use
  // is destroyed. Later uses of _sexIcon therefore check the type first.
  if (type == CharacterSpecType::Sex) {
    if (_label) SceneObject::Destroy(_label->Object());
    UpdateImageIcon();
  } else {
    if (_sexIcon) SceneObject::Destroy(_sexIcon->Object());
    if (_label) _label->SetText(GameStringPool::GetString(LabelKey(type)));
  }
}

void CharacterAppearanceSelector::Toggle(int32_t direction) {
  _value += direction == 1 ? 1 : -1;
  Check();
}

void CharacterAppearanceSelector::GoRandom() {
  // Should the draw ever equal MaxLimit, Check turns it into 0.
  _value = Random::Range(0, MaxLimit);
  Check();
}

// Wraps by jumping to the opposite end, not by remainder. With MaxLimit 5, stepping up from 4
// gives 5 and then 0, and stepping down from 0 gives -1 and then 4, but a value of 7 also becomes
// 0. The wrap must come before the creator is told, because the creator reads the value back
// through Value().
void CharacterAppearanceSelector::Check() {
  PlaySound("click");
  if (_value >= MaxLimit) _value = 0;
  if (_value < 0) _value = MaxLimit - 1;
  if (_creator) _creator->OnValueChanged(this);
  UpdateImageIcon();
}

// Tells the creator just as a click does, so the figure follows a loaded look, but without the
// click sound.
void CharacterAppearanceSelector::SetValue(int32_t value) {
  Log::Debug(std::string(" Setting ") + std::string(EnumToString(Type)) + "  value: " + std::to_string(value));
  _value = value;
  if (_creator) _creator->OnValueChanged(this);
  UpdateImageIcon();
}

void CharacterAppearanceSelector::SetValueChecked(int32_t value) {
  _value = value;
  Check();
}

// Without a creator the limit is that for a male. Only the limit changes here; _value is left as
// it is.
void CharacterAppearanceSelector::UpdateMaxLimit() {
  MaxLimit = LimitOf(Type, _creator ? _creator->PreviewSex() : PlayerSex::Male);
}

// Hides just the two arrows for a female figure. The beard value is kept and still goes into the
// creation data. On selectors of other types this does nothing.
void CharacterAppearanceSelector::UpdateBeardButtons() {
  if (Type == CharacterSpecType::Beard) SetIsActive(!_creator || _creator->PreviewSex() == PlayerSex::Male);
}

void CharacterAppearanceSelector::UpdateImageIcon() {
  if (Type != CharacterSpecType::Sex || !_sexIcon) return;
  // Zero is male and anything else female, the same reading as in PreviewSex and GetCreationData.
  _sexIcon->SetSprite(_value == 0 ? _maleSprite : _femaleSprite);
}

void CharacterAppearanceSelector::SetIsActive(bool value) {
  if (_leftBtn) _leftBtn->Object()->SetActive(value);
  if (_rightBtn) _rightBtn->Object()->SetActive(value);
}

// ---- appearance builder

PlayerSex CharacterAppearanceCreator::PreviewSex() const {
  // Male is also the answer while there is no sex selector, as before the selectors are built or
  // after Clear.
  CharacterAppearanceSelector* sex = Selector(CharacterSpecType::Sex);
  return sex && sex->Value() != 0 ? PlayerSex::Female : PlayerSex::Male;
}

CharacterAppearanceSelector* CharacterAppearanceCreator::Selector(CharacterSpecType type) const {
  for (const auto& s : Slots)
    if (s && s->Type == type) return s.Get();
  return nullptr;
}

// The order matters: Init makes the selectors, the random look fills them, and the saved look then
// overwrites it. The random look therefore stays only when there is no saved user data.
void CharacterAppearanceCreator::OnShown() {
  Init();
  OnRandomCharacter();
  if (PlayerData* store = PlayerData::Instance())
    if (::UserDefaultData* data = store->UserDefaultData()) InitDefaults(data->LastCharacterAppearance);
}

// Runs from the view's Init and again each time the builder is shown. Two guards split the work:
// _built keeps the button handlers from being added twice, while the empty Slots list lets the
// selectors be made again after Clear.
void CharacterAppearanceCreator::Init() {
  Log::Debug("<color=aqua>Init Appearance</color>");
  // Outside both guards, so each run puts the last requested name back into the field. An empty
  // saved name leaves the field alone.
  if (PlayerData* store = PlayerData::Instance())
    if (::UserDefaultData* data = store->UserDefaultData(); data && !data->LastCharacterName.empty() && _nameField)
      _nameField->SetText(data->LastCharacterName);
  if (!_built) {
    _built = true;
    if (!SelectorPrefab) SelectorPrefab = Object()->GetComponentInChildren<CharacterAppearanceSelector>(true);
    // Hides the parent that holds the sample selector, so that the sample is not seen beside the
    // copies.
    if (SelectorPrefab && SelectorPrefab->Object()->Parent()) SelectorPrefab->Object()->Parent()->SetActive(false);
    if (_createBtn) _createBtn->onClick.Add(this, [this] { OnClickCreateCharacter(); });
    if (_randomBtn) _randomBtn->onClick.Add(this, [this] { OnRandomCharacter(); });
    if (!CharacterImageBodyManager) CharacterImageBodyManager = Object()->GetComponentInChildren<CharacterBodyManager>(true);
    if (CharacterImageBodyManager) CharacterImageBodyManager->Init(0, nullptr);
  }
  if (Slots.empty() && SelectorPrefab && _selectorContainer) {
    // Size is 6, so t runs from 0 to 5, Sex to Hair_Color. Sex coming first is what
    // OnRandomCharacter relies on. SelectorPrefab only decides whether this block runs; the copies
    // come from the template named by SelectorTemplate.
    for (int32_t t = 0; t < static_cast<int32_t>(CharacterSpecType::Size); ++t) {
      SceneObject* copy = Templates::Instantiate(SelectorTemplate, _selectorContainer.Get());
      if (!copy) break;
      copy->SetName(std::string("Selector ") + std::string(EnumToString(static_cast<CharacterSpecType>(t))));
      auto* selector = copy->GetComponentInChildren<CharacterAppearanceSelector>(true);
      if (!selector) break;
      Slots.emplace_back(selector);
      selector->Init(static_cast<CharacterSpecType>(t), this);
    }
  }
}

// Goes through Slots in order, with Sex first. Its change reaches UpdateSelectorSlots, which gives
// the hair selector the limit for the new sex before hair draws its own value.
void CharacterAppearanceCreator::OnRandomCharacter() {
  for (const auto& s : Slots)
    if (s) s->GoRandom();
}

void CharacterAppearanceCreator::InitDefaults(const CharacterCreationData& creationData) {
  // The saved look may come from a damaged or older save: each value is kept inside its range.
  auto set = [this](CharacterSpecType type, int32_t value) {
    if (CharacterAppearanceSelector* s = Selector(type)) {
      // The hair limit depends on the sex, so it is worked out again here. Sex has to be the first
      // value set below, or saved hair would be clamped to the limit of the previous sex.
      s->UpdateMaxLimit();
      // With MaxLimit 5, a saved 9 becomes 4 and a saved -2 becomes 0. The inner max keeps the
      // upper bound from falling below 0, since std::clamp is undefined when its bounds are
      // reversed.
      s->SetValue(std::clamp(value, 0, std::max(0, s->MaxLimit - 1)));
    }
  };
  set(CharacterSpecType::Sex, creationData.Sex);
  set(CharacterSpecType::Hair, creationData.Hair);
  set(CharacterSpecType::Beard, creationData.Beard);
  set(CharacterSpecType::Skin, creationData.Skin);
  set(CharacterSpecType::Eyes, creationData.Eyes);
  set(CharacterSpecType::Hair_Color, creationData.HairColor);
}

// More than a plain read: when the sex differs from the one last seen, it stores the new one and
// plays a voice. A look without a selector is reported as 0.
CharacterCreationData CharacterAppearanceCreator::GetCreationData() {
  CharacterCreationData data;
  auto value = [this](CharacterSpecType type) {
    CharacterAppearanceSelector* s = Selector(type);
    return s ? s->Value() : 0;
  };
  data.Sex = value(CharacterSpecType::Sex);
  data.Hair = value(CharacterSpecType::Hair);
  data.Beard = value(CharacterSpecType::Beard);
  data.Skin = value(CharacterSpecType::Skin);
  data.Eyes = value(CharacterSpecType::Eyes);
  data.HairColor = value(CharacterSpecType::Hair_Color);
  const PlayerSex sex = data.Sex != 0 ? PlayerSex::Female : PlayerSex::Male;
  // The cache starts as male and is updated before the sound, so a voice is heard once per change
  // of sex and not on each call.
  if (sex != CachedPlayerSex) {
    CachedPlayerSex = sex;
    PlaySound(sex == PlayerSex::Female ? "female_speak_2" : "male_speak_1");
  }
  return data;
}

CharacterAppearanceData CharacterAppearanceCreator::GetAppearanceData() {
  CharacterAppearanceData appearance;
  appearance.CreationData = GetCreationData();
  return appearance;
}

// The argument is ignored because the whole look is read again from the selectors, whichever of
// them changed.
void CharacterAppearanceCreator::OnValueChanged(CharacterAppearanceSelector*) {
  CharacterAppearanceData appearance = GetAppearanceData();
  if (CharacterImageBodyManager) CharacterImageBodyManager->UpdateAppearance(&appearance, true);
  UpdateSelectorSlots();
}

// Hair limit and beard arrows are the two things that depend on the sex. They are refreshed after
// any change, which spares a separate case for the sex selector.
void CharacterAppearanceCreator::UpdateSelectorSlots() {
  if (CharacterAppearanceSelector* hair = Selector(CharacterSpecType::Hair)) hair->UpdateMaxLimit();
  if (CharacterAppearanceSelector* beard = Selector(CharacterSpecType::Beard)) beard->UpdateBeardButtons();
}

// The first rule broken decides the message. A null roster skips the duplicate test, so an
// unloaded list does not block the player.
std::optional<StringValueType> CharacterAppearanceCreator::NameError(const std::string& name,
                                                                     const std::vector<CharacterDataExpanded>* roster) {
  if (name.empty()) return StringValueType::ERROR_CHARACTER_EMPTY;
  if (roster && HasFighterNamed(*roster, name)) return StringValueType::ERROR_CHARACTER_EXISTS;
  // A name that reads as a number, such as " 42 ", gets the same message as one of a single
  // character.
  if (ReadsAsInteger(name) || CharacterCount(name) == 1) return StringValueType::ERROR_CHARACTER_NAME_SHORT;
  // The server refuses what its rule refuses; say so here rather than send it.
  if (!FighterName::IsAllowed(name)) return StringValueType::ERROR_CHARACTER_NAME_SHORT;
  return std::nullopt;
}

// With no store or no roster the name counts as unique, in line with NameError.
bool CharacterAppearanceCreator::IsCharacterUnique(const std::string& name) const {
  const PlayerData* store = PlayerData::Instance();
  const std::vector<CharacterDataExpanded>* roster = store ? store->CharacterList() : nullptr;
  return !roster || !HasFighterNamed(*roster, name);
}

void CharacterAppearanceCreator::OnClickCreateCharacter() {
  // Without a name field the name is empty, which NameError refuses, so nothing is sent.
  const std::string name = _nameField ? _nameField->Text() : std::string();
  const PlayerData* store = PlayerData::Instance();
  if (std::optional<StringValueType> error = NameError(name, store ? store->CharacterList() : nullptr)) {
    ShowError(*error);
    return;
  }
  const CharacterCreationData creation = GetCreationData();
  PlaySound(creation.Sex != 0 ? "female_charging_0" : "male_charge_0");
  // The class is not chosen here: it is the one GoToCharacterBuilder stored in the mediator when
  // the builder was opened.
  if (CharacterCreationMediator* mediator = CharacterCreationMediator::Instance())
    mediator->RequestCreateCharacter(mediator->ClassType, name, creation);
}

// Emptying Slots is what makes the next Init build new selectors. _built stays set, because the
// buttons and their handlers outlive the selectors.
void CharacterAppearanceCreator::Clear() {
  for (auto it = Slots.rbegin(); it != Slots.rend(); ++it)
    if (*it) SceneObject::Destroy((*it)->Object());
  Slots.clear();
}

// ---- view

void CharacterCreationView::OnShown() {
  RegisterWithContext();
  AccountsPort::Get().CheckUsername();
  GoToClassSelectSubMenu();
}

// Reached from the mediator's OnShown and from both GoTo methods, and the first call does the
// work. OnHidden resets the flag, and this goes together with the mediator calling Clear on
// hiding: slots are appended without looking for old ones, so a second run without Clear would
// double the row.
void CharacterCreationView::Init() {
  if (_isInit) return;
  _isInit = true;
  // The two menus are told apart by their order alone: the first found is the class selection, the
  // second the appearance builder. Swapping them in the scene would swap the screens. Another
  // number of menus is logged and the setup goes on with what was found.
  std::vector<SubMenu*> subMenus = Object()->GetComponentsInChildren<SubMenu>(true);
  if (subMenus.size() != 2) Log::Debug("ERROR Sub Menus");
  if (!subMenus.empty()) ClassSelectSubMenu = subMenus[0];
  if (subMenus.size() > 1) AppearanceSubMenu = subMenus[1];
  if (!CharacterSlotPrefab) CharacterSlotPrefab = Object()->GetComponentInChildren<ClassSlot>(true);
  if (CharacterSlotPrefab && CharacterSlotPrefab->Object()->Parent()) CharacterSlotPrefab->Object()->Parent()->SetActive(false);
  if (AppearanceSubMenu)
    CharacterAppearanceCreator = AppearanceSubMenu->Object()->GetComponentInChildren<::CharacterAppearanceCreator>(true);
  // Builds the selectors before the builder is first shown; its own OnShown then finds them and
  // fills in the values.
  if (CharacterAppearanceCreator) CharacterAppearanceCreator->Init();
  if (auto* description = Object()->GetComponentInChildren<CharacterDescription>(true)) description->Init();

  Log::Debug("<color=lime>Creating Classes</color>");
  std::vector<CatalogItemExpanded::Ptr> classes;
  // Null entries, entries without a class and classes above the first tier are left out.
  for (const CatalogItemExpanded::Ptr& entry : LobbyContent::Characters())
    if (entry && ClassOf(*entry) != ClassType::Unassigned && ClassInfo::IsFirstTier(ClassOf(*entry))) classes.push_back(entry);
  // Being stable, the sort keeps classes with equal order ids in catalog order.
  std::stable_sort(classes.begin(), classes.end(), [](const auto& a, const auto& b) {
    return ClassInfo::ClassOrderId(ClassOf(*a)) < ClassInfo::ClassOrderId(ClassOf(*b));
  });
  // Stops only the row of slots. The sub menus and the builder are already set up by now.
  if (!CharacterSlotPrefab || !_slotContainer) return;
  for (size_t i = 0; i < classes.size(); ++i) {
    SceneObject* copy = Templates::Instantiate(ClassSlotTemplate, _slotContainer.Get());
    if (!copy) break;
    copy->SetName("Class " + classes[i]->ItemId());
    auto* slot = copy->GetComponentInChildren<ClassSlot>(true);
    if (!slot) break;
    slot->SetCharacterItem(classes[i], CharacterDescriptionType::ClassSelect);
    // The slot id is the position in the sorted row, starting at 0.
    slot->SetSlotId(static_cast<int32_t>(i));
    Slots.emplace_back(slot);
    Log::Debug("<color=lime>" + classes[i]->DisplayName() + "</color>");
  }
}

void CharacterCreationView::RefreshClassSlots() {
  for (const auto& slot : Slots)
    if (slot) slot->RefreshSlot();
}

void CharacterCreationView::GoToClassSelectSubMenu() {
  // The sub menu pointers are null until Init has run, so it comes first here and in
  // GoToCharacterBuilderSubMenu.
  Init();
  PlaySound("click");
  PlaySound("door");
  Log::Debug("Going to class select");
  if (ClassSelectSubMenu) ClassSelectSubMenu->GoToSubMenu(ClassSelectSubMenu.Get());
}

void CharacterCreationView::GoToCharacterBuilderSubMenu() {
  Init();
  Log::Debug("Going to appearance builder");
  if (AppearanceSubMenu) AppearanceSubMenu->GoToSubMenu(AppearanceSubMenu.Get());
}

// Also clears the builder's selectors. The class row comes back only through an Init with its flag
// reset.
void CharacterCreationView::Clear() {
  if (CharacterAppearanceCreator) CharacterAppearanceCreator->Clear();
  for (auto it = Slots.rbegin(); it != Slots.rend(); ++it)
    if (*it) SceneObject::Destroy((*it)->Object());
  Slots.clear();
}

// ---- mediator

bool CharacterCreationMediator::IsCharacterJustCreated() {
  const bool value = g_characterJustCreated;
  g_characterJustCreated = false;
  return value;
}

// The cast is not checked at run time: it relies on the bound view being the type named by
// ViewType. A null view stays null, which the callers test for.
CharacterCreationView* CharacterCreationMediator::View() const { return static_cast<CharacterCreationView*>(GetView()); }

// Claiming the instance lets the create button find this mediator. A change in purchases refreshes
// the class slots in place without rebuilding them.
void CharacterCreationMediator::OnRegister() {
  s_instance.Claim(this);
  PlayerData::PurchasesChanged.Add(this, [this] { RefreshClassSlots(); });
}

void CharacterCreationMediator::OnRemove() { s_instance.Release(this); }

void CharacterCreationMediator::OnShown() {
  AccountsPort::Get().CheckUsername();
  if (CharacterCreationView* view = View()) view->Init();
}

void CharacterCreationMediator::OnHidden() {
  if (CharacterCreationView* view = View()) view->Clear();
}

void CharacterCreationMediator::RefreshClassSlots() {
  if (CharacterCreationView* view = View()) view->RefreshClassSlots();
}

void CharacterCreationMediator::GoToCharacterBuilder(::ClassType classType) {
  // Stored before the menu opens, because the create button reads it later.
  ClassType = classType;
  if (CharacterCreationView* view = View()) view->GoToCharacterBuilderSubMenu();
}

void CharacterCreationMediator::GoToClassSelect() {
  if (CharacterCreationView* view = View()) view->GoToClassSelectSubMenu();
}

void CharacterCreationMediator::RequestCreateCharacter(::ClassType classType, const std::string& name,
                                                       const CharacterCreationData& creationData) {
  // The name is the player's own text and the log uses colour tags, so it is escaped to keep tags
  // in a name from being taken as markup.
  Log::Debug(FormatText("Creating Request to create Character: {0} Name: {1}",
                        {EnumToString(classType), platform::RichText::Escape(name)}));
  // Set before the dispatch, so that code running in answer to the signal already finds it.
  g_characterJustCreated = true;
  // Saved when the request is made, without waiting for a reply. The next Init and OnShown of the
  // builder read this name and look back.
  if (PlayerData* store = PlayerData::Instance())
    store->EditUserDefaultData([&](::UserDefaultData& data) {
      data.LastCharacterName = name;
      data.LastCharacterAppearance = creationData;
    });
  // The class goes out twice, in the message and in the fighter's own record. The new fighter is
  // sent without a CharacterId.
  auto message = std::make_shared<CharacterMessage>();
  message->ClassTypeId = static_cast<int32_t>(classType);
  CharacterDataExpanded fighter;
  fighter.CombinedData.CharacterName = name;
  fighter.CombinedData.ClassId = static_cast<int32_t>(classType);
  fighter.AppearanceData.CreationData = creationData;
  message->Characters.Characters.push_back(fighter);
  if (auto* signal = Get<CreateCharacterSignal>()) signal->Dispatch(message);
}

// Changes an existing fighter, so the record holds its id and the new class but no name or look.
// Neither the just-created flag nor the saved defaults are touched.
void CharacterCreationMediator::RequestSecondTierClass(::ClassType classType, const std::string& characterId) {
  auto message = std::make_shared<CharacterMessage>();
  message->ClassTypeId = static_cast<int32_t>(classType);
  CharacterDataExpanded fighter;
  fighter.CombinedData.CharacterId = characterId;
  fighter.CombinedData.ClassId = static_cast<int32_t>(classType);
  message->Characters.Characters.push_back(fighter);
  if (auto* signal = Get<CharacterSelectSecondTierSignal>()) signal->Dispatch(message);
}

void CharacterCreationMediator::RequestCharacterChangeAppearance(const std::string&, const CharacterCreationData&) {
  Log::Debug("<color=red>Changing a fighter's looks is not offered</color>");
}

namespace {
// The constant exists for its initializer, which registers the reset when the program's static
// objects are set up. Running the reset list then drops a flag that nobody has read yet.
const bool kReset = platform::ResetList::Add("character just created", [] { g_characterJustCreated = false; });
}  // namespace
