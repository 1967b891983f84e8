#pragma once
// The lobby server's monitor, a developer run's screen: a summary, the connected users and the
// running games as the server last reported them; a selected game or user shows its details, a
// search filters the users and the spectate button asks to watch the selected game.
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/LobbyRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class ServerStatusManager;

class ServerStatusGameSlot : public platform::Component {
 public:
  bool isInitialized = false;
  platform::Ref<platform::Label> RowText;
  bool IsSelected = false;
  ServerGameData Data;

  void Init();
  void SetData(const ServerGameData& game);
  void SetSelected(bool selected);
  void UpdateText();
  void OnPressed();
  void Highlight();
};

class ServerStatusPlayerSlot : public platform::Component {
 public:
  bool isInitialized = false;
  platform::Ref<platform::Label> RowText;
  bool IsSelected = false;
  ServerUserData Data;

  void Init();
  void SetData(const ServerUserData& user);
  void SetSelected(bool selected);
  void UpdateText();
  void OnPressed();
};

// The two lists: rows made from a template in their content container.
class ServerStatusGameManager : public platform::Component {
 public:
  static constexpr const char* RowTemplate = "Prefabs/Rankings/ServerStatusRow";
  platform::Ref<platform::SceneObject> Content;

  void Init();
  void ClearAll();
  void OnDataUpdate(const ServerStatusData& data);
  ServerStatusGameSlot* CreateSlot(const ServerGameData& game);
  void UnSelectAll();
  void TrySelectGame(const std::string& gameId);
  ServerStatusGameSlot* CheckIfPlayerInGame(const ServerStatusPlayerSlot& user);
  std::vector<ServerStatusGameSlot*> Rows() const;
};

class ServerStatusPlayerManager : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> Content;

  void Init();
  void ClearAll();
  void OnDataUpdate(const ServerStatusData& data);
  ServerStatusPlayerSlot* CreateSlot(const ServerUserData& user);
  void UnSelectAll();
  void TrySelectPlayer(const std::string& username);
  void FindPlayer(const std::string& text);
  std::vector<ServerStatusPlayerSlot*> Rows() const;
};

class ServerStatusManager : public platform::Component {
 public:
  static constexpr const char* TemplatePath = "Prefabs/Rankings/ServerStatus";
  static constexpr float RefreshSeconds = 6;
  static constexpr float ErrorLogCooldown = 3;
  static ServerStatusManager* Instance() { return s_instance.Get(); }

  platform::Ref<platform::Label> _infoText;
  platform::Ref<platform::Label> _displayText;
  platform::Ref<platform::Button> _spectateGame;
  platform::Ref<platform::Button> _requestErrorLogBtn;
  platform::Ref<platform::InputField> _findPlayerField;
  platform::Ref<ServerStatusPlayerManager> PlayerManager;
  platform::Ref<ServerStatusGameManager> GameManager;
  std::string playerName;
  float timer = 0;
  std::optional<std::string> cachedGameSelectedID;
  std::optional<std::string> cachedUserSelectedID;
  std::optional<std::string> cachedPlayerGameID;

  // The monitor exists only in a developer run: anywhere else none is made (and a line says so).
  static ServerStatusManager* Create(platform::SceneObject* parent);

  void Init();
  void OnRefresh();
  void OnDataUpdate(const ServerStatusData& data);
  void UpdateInfo(const ServerStatusData& data);
  void FindPlayer(const std::string& text);
  void OnSelectedSlot(ServerStatusGameSlot* slot);
  void OnSelectedSlot(ServerStatusPlayerSlot* slot);
  void OnSpectateGame();
  void OnErrorLogRequest();
  void ShowErrorLogButton();
  void UpdateErrorLog(const ServerErrorData&) {}

  // "u × 100 / n" with two decimals; 0 when there is nothing to divide by.
  static std::string Percent(int32_t part, int32_t whole);

 protected:
  void OnFirstFrame() override;
  void Tick() override;
  void OnDestroyed() override;

 private:
  static inline platform::SingleInstance<ServerStatusManager> s_instance;
};
