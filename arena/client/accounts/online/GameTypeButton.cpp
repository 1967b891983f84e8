/*
 * Gives the choice buttons their captions, selected and locked looks, and places in the row. Init
 * binds the press and the language event; a press hands the button itself to WorldArenaManager and
 * changes nothing here. The isLocked flag gates both presses and SetSelected, so SetLocked writes
 * it before touching the look. Locking sends a button to the end of its row, and unlocking returns
 * it unselected to the place GetSiblingIndex names.
 */
#include "arena/client/accounts/online/GameTypeButton.h"

#include "arena/client/accounts/online/WorldArenaManager.h"
#include "arena/rules/GameColors.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/StringValueType.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

constexpr const char* kSelected = "#ffd200ff";
constexpr const char* kUnselected = "#6F5C00";
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

void SetOwnImage(Component& c, Color colour) {
  if (auto* image = c.GetComponent<Image>()) image->SetColor(colour);
}

// The sibling place a button takes, within its parent's children.
void MoveTo(SceneObject* o, int32_t index) {
  if (!o->Parent()) return;
  const size_t last = o->Parent()->ChildCount() - 1;
  // Clamped for rows with fewer buttons than places: index 2 in a parent with two children becomes
  // 1. The subtraction above cannot wrap, because the object is itself a child of that parent.
  o->SetSiblingIndex(std::min(static_cast<size_t>(index), last));
}

}  // namespace

void WorldArenaChoiceButton::Init() {
  // Init may run again: the handlers are added once, since a second one would report each press
  // twice, while the caption is refreshed every time.
  if (!_bound) {
    if (auto* button = GetComponent<Button>()) button->onClick.Add(this, [this] { OnButtonPressed(); });
    // The caption follows a language chosen while the screen is up.
    Option::LanguageChanged.Add(this, [this] { RefreshText(); });
    _bound = true;
  }
  RefreshText();
}

void GameTypeButton::RefreshText() {
  Label* label = Object()->GetComponentInChildren<Label>(true);
  if (!label) return;
  switch (_typeOfGame) {
    case ::TypeOfGame::Normal: label->SetText(GameStringPool::GetString(StringValueType::GAME_TYPE_NORMAL)); break;
    case ::TypeOfGame::Ranked: label->SetText(GameStringPool::GetString(StringValueType::GAME_TYPE_RANKED)); break;
    case ::TypeOfGame::Coop: label->SetText(GameStringPool::GetString(StringValueType::GAME_TYPE_COOP)); break;
    case ::TypeOfGame::World: label->SetText(GameStringPool::GetString(StringValueType::WORLD_ARENA)); break;
    case ::TypeOfGame::Infinity: label->SetText(GameStringPool::GetString(StringValueType::ENDLESS_BATTLE)); break;
    default: break;
  }
}

void GameTypeButton::OnButtonPressed() {
  if (!isLocked) WorldArenaManager::OnGameTypePressed(this);
}

void GameTypeButton::SetSelected(bool value) {
  // A locked button keeps its locked look, even when the screen updates the whole row.
  if (isLocked) return;
  SetOwnImage(*this, value ? kWhite : kGrey);
  const Color text = GameColors::GetColor(value ? kSelected : kUnselected);
  if (Label* label = Object()->GetComponentInChildren<Label>(true)) label->SetColor(text);
  if (SceneObject* second = Object()->GetChild(1))
    if (auto* image = second->GetComponent<Image>()) image->SetColor(text);
}

// The flag must change first: on unlocking, SetSelected(false) would return early if isLocked were
// still true. Unlocking also drops any selection, so a caller that wants this button selected has
// to call SetSelected(true) afterwards.
void GameTypeButton::SetLocked(bool value) {
  isLocked = value;
  SetOwnImage(*this, kWhite);
  // Coop keeps its first child when locked and shows the lock by a grey caption instead.
  if (_typeOfGame != ::TypeOfGame::Coop)
    if (SceneObject* first = Object()->GetChild(0)) first->SetActive(!value);
  if (value) {
    if (_typeOfGame == ::TypeOfGame::Coop)
      if (Label* label = Object()->GetComponentInChildren<Label>(true)) label->SetColor(GameColors::GetColor(GameColors::COLOR_GREY));
    Object()->SetAsLastSibling();
  } else {
    SetSelected(false);
    MoveTo(Object(), GetSiblingIndex());
  }
}

// Normal, World and Infinity share place 0, so their order among themselves depends on the order
// in which they are unlocked.
int32_t GameTypeButton::GetSiblingIndex() const {
  switch (_typeOfGame) {
    case ::TypeOfGame::Coop: return 1;
    case ::TypeOfGame::Ranked: return 2;
    default: return 0;
  }
}

void PlayerNumberButton::RefreshText() {
  SceneObject* first = Object()->GetChild(0);
  Label* label = first ? first->GetComponent<Label>() : nullptr;
  if (!label) return;
  // The numeral gives the fighters per side; any value other than the two named sizes reads as I.
  switch (_numberOfPlayers) {
    case ::NumberOfPlayersType::player_3v3: label->SetText("III"); break;
    case ::NumberOfPlayersType::player_2v2: label->SetText("II"); break;
    default: label->SetText("I"); break;
  }
}

void PlayerNumberButton::OnButtonPressed() {
  if (!isLocked) WorldArenaManager::OnPlayerNumberPressed(this);
}

void PlayerNumberButton::SetSelected(bool value) {
  if (isLocked) return;
  SetOwnImage(*this, value ? kWhite : kGrey);
  if (SceneObject* first = Object()->GetChild(0))
    if (auto* label = first->GetComponent<Label>()) label->SetColor(GameColors::GetColor(value ? kSelected : kUnselected));
}

// Follows the same order as the game kind button: flag first, then look, then place. The first
// child carries the numeral, so a locked button shows none.
void PlayerNumberButton::SetLocked(bool value) {
  isLocked = value;
  SetOwnImage(*this, kWhite);
  if (SceneObject* first = Object()->GetChild(0)) first->SetActive(!value);
  if (value) {
    Object()->SetAsLastSibling();
  } else {
    SetSelected(false);
    MoveTo(Object(), GetSiblingIndex());
  }
}

int32_t PlayerNumberButton::GetSiblingIndex() const {
  switch (_numberOfPlayers) {
    case ::NumberOfPlayersType::player_3v3: return 2;
    case ::NumberOfPlayersType::player_2v2: return 1;
    default: return 0;
  }
}
