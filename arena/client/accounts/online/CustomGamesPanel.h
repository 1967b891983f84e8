#pragma once
// The online arena's custom games: the create-game page (map, title, private flag, team size) and
// the panel that lists the lobbies of others (refreshed every 5 s, joined by a press or by name).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/LobbyRecords.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

namespace platform {
class Sprite;
}  // namespace platform
namespace kit {
class Tab;
}

class CreateGameManager : public platform::Component {
 public:
  static constexpr int32_t kRandomMap = 11;
  platform::Ref<platform::Label> _headerTitleText;
  platform::Ref<platform::Label> _mapNameText;
  platform::Ref<platform::InputField> _gameTitleInputText;
  platform::Ref<platform::Button> _mapLeftBtn, _mapRightBtn, _createBtn;
  platform::Ref<platform::Toggle> _privateToggle;
  platform::Ref<platform::Image> _mapImg;
  std::vector<platform::Ref<kit::Tab>> PlayerTabs;
  platform::Ref<kit::Tab> CurrentPlayerTab;
  int32_t mapId = kRandomMap;

  void Init();
  int32_t MapId() const { return mapId; }
  void SetMapId(int32_t value);
  void OnPlayerTabPressed(kit::Tab& tab);
  void OnTitleUpdated(const std::string& text);
  void OnGoLeft() { SetMapId(mapId - 1); }
  void OnGoRight() { SetMapId(mapId + 1); }
  void OnCreateGame();
};

class CustomGamesPanel;

class CustomGamesSlot : public platform::Component {
 public:
  std::string Id;
  platform::Ref<platform::Label> _titleText, _playerCount;
  platform::Color _selectedColour{0.36f, 0.5f, 0.8f, 1}, _normalColour{0.2f, 0.23f, 0.32f, 1};
  std::optional<GameLobbyPreferenceData> GameLobbyPreferenceData_;
  platform::Ref<platform::Image> Image;
  platform::Ref<platform::Button> Button;
  platform::Ref<CustomGamesPanel> CustomGamesPanel_;
  bool IsAlive = false;
  bool IsSelected = false;

  void Init(CustomGamesPanel* panel);
  void SetData(const GameLobbyPreferenceData* record);
  void SetSelected(bool value);
  void SetToBeDestroyed() { IsAlive = false; }
  void OnPressed();
  std::string GameName() const { return GameLobbyPreferenceData_ ? GameLobbyPreferenceData_->Name : std::string(); }
};

class CustomGamesPanel : public platform::Component {
 public:
  // A list longer than this is cut: a damaged or hostile answer cannot flood the screen.
  static constexpr size_t kMaxGames = 200;
  platform::Ref<CustomGamesSlot> SlotTemplate;
  platform::Ref<platform::SceneObject> Content;
  std::vector<platform::Ref<CustomGamesSlot>> GameSlots;
  platform::Ref<platform::Button> _createGameBtn, _joinGameBtn;
  platform::Ref<platform::SceneObject> _noGamesFoundMsg;
  platform::Ref<platform::InputField> _findGameFieldText;
  platform::Ref<CustomGamesSlot> CurrentSlot;
  float Timer = 0;
  float time_to_update = 5;
  // Makes a list entry like the template under the list container (the screen's builder sets it).
  std::function<CustomGamesSlot*(platform::SceneObject*)> MakeSlot;

  void Init();
  void FetchGames();
  void OnGamesReceived(const GamesData* games);
  CustomGamesSlot* CreateSlot(const GameLobbyPreferenceData& record);
  void OnSlotPressed(CustomGamesSlot* slot);
  void OnGameNameSelected(const std::string&) { OnGameNameUpdated(""); }
  void OnGameNameUpdated(const std::string& text);
  void OnJoinGame();
  void OnCreateGame();

 protected:
  void OnShown() override;
  void Tick() override;
};
