/*
 * Drives the two custom-game pages: one gathers a map, title, private flag and team tab into a new
 * lobby record, the other keeps a list of lobbies in step with each answer. The Init methods hook
 * up the widgets, and requests and choices go out through GameSelectMediator. In the list, Tick
 * asks for games through FetchGames, and OnGamesReceived merges the answer into GameSlots by lobby
 * id. A pressed slot calls back to its panel, which moves the highlight and hands that lobby to
 * the mediator at once.
 */
#include "arena/client/accounts/online/CustomGamesPanel.h"

#include <algorithm>

#include "arena/client/accounts/online/GameSelectMediator.h"
#include "arena/client/accounts/online/OnlineArenaManager.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/widgets/Tab.h"
#include "arena/rules/GameInfo.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Guid.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/render/RichText.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

GameSelectMediator* SelectMediator() { return GameSelectMediator::Instance(); }

}  // namespace

// PlayerTabs is emptied first because its size before each append numbers the tabs 0, 1, 2 and so
// on. Pressing the first tab here gives CurrentPlayerTab a value before a game can be created. The
// create button starts hidden to match the empty title.
void CreateGameManager::Init() {
  PlayerTabs.clear();
  for (kit::Tab* tab : Object()->GetComponentsInChildren<kit::Tab>(true)) {
    tab->Init([this](kit::Tab& t) { OnPlayerTabPressed(t); }, static_cast<int32_t>(PlayerTabs.size()));
    PlayerTabs.emplace_back(tab);
  }
  if (!PlayerTabs.empty() && PlayerTabs[0]) OnPlayerTabPressed(*PlayerTabs[0]);
  if (InputField* title = _gameTitleInputText.Get()) {
    title->SetTextWithoutNotify("");
    title->onEndEdit.Add(this, [this](const std::string& text) { OnTitleUpdated(text); });
  }
  if (Toggle* toggle = _privateToggle.Get()) toggle->SetIsOn(false);
  if (Button* create = _createBtn.Get()) {
    create->onClick.Add(this, [this] { OnCreateGame(); });
    create->Object()->SetActive(false);
  }
  SetMapId(kRandomMap);
  if (Button* left = _mapLeftBtn.Get()) left->onClick.Add(this, [this] { OnGoLeft(); });
  if (Button* right = _mapRightBtn.Get()) right->onClick.Add(this, [this] { OnGoRight(); });
}

// Wraps round at both ends, so the arrows can pass mapId - 1 or mapId + 1 unchecked. Maps are 0 to
// 10 and 11 is the random entry: left from 0 gives -1, which becomes 11, and right from 11 gives
// 12, which becomes 0. Map names sit in one consecutive run of strings, so map 4 reads string 379.
void CreateGameManager::SetMapId(int32_t value) {
  if (value < 0) value = kRandomMap;
  if (value > kRandomMap) value = 0;
  mapId = value;
  if (Label* name = _mapNameText.Get())
    name->SetText(mapId == kRandomMap ? GameStringPool::GetString(StringValueType::RANDOM)
                                      : GameStringPool::GetString(static_cast<StringValueType>(375 + mapId)));
  if (Image* picture = _mapImg.Get())
    if (SpritePool* pool = SpritePool::Instance()) picture->SetSprite(pool->GetMapThumbnail(mapId));
}

void CreateGameManager::OnPlayerTabPressed(kit::Tab& tab) {
  CurrentPlayerTab = &tab;
  for (const Ref<kit::Tab>& t : PlayerTabs) {
    if (!t) continue;
    if (t.Get() == &tab)
      t->BringToFront();
    else
      t->PushToBack();
  }
}

void CreateGameManager::OnTitleUpdated(const std::string& text) {
  if (Button* create = _createBtn.Get()) create->Object()->SetActive(!text.empty());
}

void CreateGameManager::OnCreateGame() {
  GameLobbyPreferenceData record;
  record.GameLobbyId = Guid::NewGuid();
  record.Name = _gameTitleInputText ? _gameTitleInputText->Text() : std::string();
  record.Private = _privateToggle && _privateToggle->IsOn();
  // The tab's Id is offset by 11 to get the game type: Id 0 gives 11, Id 2 gives 13. Without a tab
  // the type is 11.
  record.GameType = (CurrentPlayerTab ? CurrentPlayerTab->Id : 0) + 11;
  // Random is settled only in the record. mapId stays at 11, so the picker still shows random and
  // another create draws again.
  record.ArenaID = mapId == kRandomMap ? Random::Range(0, kRandomMap) : mapId;
  if (GameSelectMediator* m = SelectMediator()) m->OnCreateGameLobby(record);
}

void CustomGamesSlot::Init(CustomGamesPanel* panel) {
  CustomGamesPanel_ = panel;
  if (!Image) Image = GetComponent<platform::Image>();
  // The handler is added only together with the lookup, so a repeated Init does not make one press
  // fire twice.
  if (!Button) {
    Button = Object()->GetComponentInChildren<platform::Button>(true);
    if (platform::Button* b = Button.Get()) b->onClick.Add(this, [this] { OnPressed(); });
  }
}

// Keeps a copy of the record, so the slot does not rely on the received list staying in memory.
// Null empties the slot and marks it dead.
void CustomGamesSlot::SetData(const GameLobbyPreferenceData* record) {
  if (record) {
    GameLobbyPreferenceData_ = *record;
    Id = record->GameLobbyId;
    // Lobby names come from other players: shown as typed, never as tags.
    if (Label* t = _titleText.Get()) t->SetText(RichText::Escape(record->Name));
    if (Label* c = _playerCount.Get()) c->SetText(GameInfo::GetPlayerCountName(static_cast<GameType>(record->GameType)));
    IsAlive = true;
  } else {
    GameLobbyPreferenceData_.reset();
    Id.clear();
    if (Label* t = _titleText.Get()) t->SetText("");
    if (Label* c = _playerCount.Get()) c->SetText("");
    IsAlive = false;
  }
  // New data drops the highlight, which also makes the slot pressable again, since OnPressed
  // ignores a selected one.
  SetSelected(false);
}

void CustomGamesSlot::SetSelected(bool value) {
  if (platform::Image* image = Image.Get()) image->SetColor(value ? _selectedColour : _normalColour);
  IsSelected = value;
}

void CustomGamesSlot::OnPressed() {
  if (!IsSelected)
    if (CustomGamesPanel* panel = CustomGamesPanel_.Get()) panel->OnSlotPressed(this);
}

void CustomGamesPanel::Init() {
  SlotTemplate = Object()->GetComponentInChildren<CustomGamesSlot>(true);
  if (CustomGamesSlot* slot = SlotTemplate.Get())
    if (SceneObject* holder = slot->Object()->Parent()) holder->SetActive(false);
  GameSlots.clear();
  if (Button* create = _createGameBtn.Get()) create->onClick.Add(this, [this] { OnCreateGame(); });
  if (Button* join = _joinGameBtn.Get()) {
    join->onClick.Add(this, [this] { OnJoinGame(); });
    join->SetInteractable(false);
  }
  if (InputField* name = _findGameFieldText.Get())
    name->onEndEdit.Add(this, [this](const std::string& text) { OnGameNameUpdated(text); });
}

// Zeroing Timer brings the next refresh forward: at game time 42, 42 - 0 is over 5, so the next
// Tick fetches, and the following fetch comes once the time has passed 47.
void CustomGamesPanel::OnShown() {
  Timer = 0;
  if (GameSelectMediator* m = SelectMediator()) m->OnCustomTabShown();
}

void CustomGamesPanel::Tick() {
  if (Time::GameTime() - Timer > time_to_update) {
    Timer = Time::GameTime();
    FetchGames();
  }
}

void CustomGamesPanel::FetchGames() {
  if (GameSelectMediator* m = SelectMediator(); m && m->TellNetworkNeeded(false)) {
    if (SceneObject* notice = _noGamesFoundMsg.Get()) notice->SetActive(true);
    return;
  }
  if (GameSelectMediator* m = SelectMediator()) m->RequestCustomGames();
  if (SceneObject* notice = _noGamesFoundMsg.Get()) notice->SetActive(true);
}

CustomGamesSlot* CustomGamesPanel::CreateSlot(const GameLobbyPreferenceData& record) {
  SceneObject* list = Content.Get();
  // MakeSlot is tested because calling an empty std::function throws.
  if (!list || !MakeSlot) return nullptr;
  CustomGamesSlot* slot = MakeSlot(list);
  if (!slot) return nullptr;
  // Init goes first: it finds the image that SetData then colours.
  slot->Init(this);
  slot->SetData(&record);
  return slot;
}

// Merges by mark and sweep. All slots are marked dead, those whose id is in the answer are revived
// by SetData and taken out of GameSlots, and what is left there is destroyed. With slots A and B
// and an answer of B and C, B is updated, C is made and A goes. A null answer removes them all.
void CustomGamesPanel::OnGamesReceived(const GamesData* games) {
  for (const Ref<CustomGamesSlot>& slot : GameSlots)
    if (slot) slot->SetToBeDestroyed();
  SceneObject* notice = _noGamesFoundMsg.Get();
  if (!games) {
    if (notice) notice->SetActive(true);
  } else {
    if (notice) notice->SetActive(games->Games.empty());
    if (games->Games.size() > kMaxGames) Log::Warning("A games list of " + std::to_string(games->Games.size()) + " is cut");
    const size_t count = std::min(games->Games.size(), kMaxGames);
    for (size_t i = 0; i < count; ++i) {
      const GameLobbyPreferenceData& record = games->Games[i];
      bool matched = false;
      // Counting down keeps the indexes still to be visited valid after an erase.
      for (size_t j = GameSlots.size(); j-- > 0;) {
        if (GameSlots[j] && GameSlots[j]->Id == record.GameLobbyId) {
          GameSlots[j]->SetData(&record);
          GameSlots.erase(GameSlots.begin() + static_cast<std::ptrdiff_t>(j));
          matched = true;
        }
      }
      if (!matched) CreateSlot(record);
    }
  }
  for (const Ref<CustomGamesSlot>& slot : GameSlots)
    if (slot) SceneObject::Destroy(slot->Object());
  GameSlots.clear();
  // GameSlots is rebuilt from the container, which picks up both revived and new slots, as
  // CreateSlot does not add to it. The IsAlive test keeps out the slots just swept.
  if (SceneObject* list = Content.Get())
    for (SceneObject* child : list->Children())
      if (auto* slot = child->GetComponent<CustomGamesSlot>(); slot && slot->IsAlive) GameSlots.emplace_back(slot);
}

// Null means no selection: it clears the highlight and the name field, and does nothing if no slot
// was current.
void CustomGamesPanel::OnSlotPressed(CustomGamesSlot* slot) {
  if (!CurrentSlot && !slot) return;
  if (InputField* name = _findGameFieldText.Get()) name->SetTextWithoutNotify("");
  CurrentSlot = slot;
  for (const Ref<CustomGamesSlot>& s : GameSlots)
    if (s) s->SetSelected(s.Get() == slot);
  if (slot && slot->GameLobbyPreferenceData_)
    if (GameSelectMediator* m = SelectMediator()) m->OnEnterCustomGame(*slot->GameLobbyPreferenceData_);
}

void CustomGamesPanel::OnGameNameUpdated(const std::string& text) {
  OnSlotPressed(nullptr);
  if (Button* join = _joinGameBtn.Get()) join->SetInteractable(!text.empty());
}

void CustomGamesPanel::OnJoinGame() {
  if (GameSelectMediator* m = SelectMediator(); m && m->TellNetworkNeeded(true)) return;
  // Only the name is filled in, unlike a pressed slot, which sends its whole stored record.
  GameLobbyPreferenceData record;
  record.Name = _findGameFieldText ? _findGameFieldText->Text() : std::string();
  if (GameSelectMediator* m = SelectMediator()) m->OnEnterCustomGame(record);
}

void CustomGamesPanel::OnCreateGame() {
  if (GameSelectMediator* m = SelectMediator(); m && m->TellNetworkNeeded(true)) return;
  if (OnlineArenaManager* screen = OnlineArenaManager::Instance()) screen->OnCreateGame();
}
