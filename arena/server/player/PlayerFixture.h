#pragma once
// Test player: the catalogue, unit data and injury effects of testdata/, a recording client and a
// fresh PlayerInstance, all installed while alive. Test use only.
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "arena/rules/ItemCatalog.h"
#include "arena/rules/TitleDataSource.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/ClientReplies.h"
#include "arena/server/player/CurrencyManager.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerGameManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "arena/server/player/TrophyManager.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Random.h"
#include "platform/base/Resources.h"
#include "platform/fakes/FakeStores.h"

namespace arena::server::testing {

template <class T>
T LoadFixture(const std::string& name) {
  // From the source tree, which the build names absolutely (a compiler cache may shorten __FILE__).
  std::ifstream in(platform::Resources::SourceTree() + "/arena/server/player/testdata/" + name);
  // Throwing stops the test at the bad file, so it can't run on with empty data and fail somewhere
  // less obvious.
  if (!in) throw std::runtime_error("missing fixture " + name);
  std::stringstream text;
  text << in.rdbuf();
  std::optional<T> record = RecordSerializer::Deserialize<T>(text.str());
  if (!record) throw std::runtime_error("unreadable fixture " + name);
  return *record;
}

// Answers title data lookups from public records that a test can change. Numeric ids are turned
// into decimal text for the lookup, so unit kind 500 is found under "500". Names, title items and
// strings have no data here and come back null or empty.
class FixtureTitleData : public TitleDataSource {
 public:
  const StatsData* GetStatData() const override { return growth; }
  const GameUnitData* GetGameUnitData(int32_t kind) const override { return units.Data.Find(std::to_string(kind)); }
  const VarrinNameData* GetVarrinNameData() const override { return nullptr; }
  const ArenaData* GetArenaData(int32_t arena) const override { return story.Arenas.Find(std::to_string(arena)); }
  const EffectData* GetEffectData(int32_t effect) const override { return effects.Effects.Find(std::to_string(effect)); }
  const TitleCatalogItem* GetTitleCatalogItem(const std::string&) const override { return nullptr; }
  std::string LanguageCode() const override { return language; }
  std::string GetString(std::string_view) const override { return {}; }

  GameUnitsData units;
  std::string language = "ENG";
  TitleEffectCatalog effects;
  // Starts empty, since PlayerFixture loads only units and effects; a test that needs an arena has
  // to add it.
  StoryData story;
  // The stat growth table; none unless a test sets one.
  const StatsData* growth = nullptr;
};

// Records every reply the server sends.
class FakeClient : public ClientReplies {
 public:
  void ReceiveCharacterUpdate(const std::vector<CharacterDataExpanded>& c) override { updates.push_back(c); }
  void SelectCharacter(const std::vector<CharacterDataExpanded>& c) override { selected.push_back(c); }
  void CharacterDelete(const std::vector<CharacterDataExpanded>& c) override { deleted.push_back(c); }
  void CurrencyUpdate(const platform::Dictionary<std::string, int32_t>& b) override { balances.push_back(b); }
  void ReceiveTrophies(const std::vector<TrophyProgessData>& t) override { trophies.push_back(t); }
  void ShowErrorPopUp(const std::string& text) override { errors.push_back(text); }
  // A coded pop-up is kept by its key's name, as the string tables spell it.
  void ShowErrorCode(int32_t code) override { codes.emplace_back(StringKeyName(static_cast<StringValueType>(code))); }
  // Only counts the request and reports success, so the test goes on running.
  bool TryDisconnectAndQuit(bool) override {
    ++signOuts;
    return true;
  }
  void SetCharacterSelectionID(int32_t index) override { selectionIndex = index; }
  bool HasHungerReduction() const override { return hungerReduction; }

  // One entry is added per reply, in the order sent, so a test can check how often a reply came as
  // well as what it held.
  std::vector<std::vector<CharacterDataExpanded>> updates, selected, deleted;
  std::vector<platform::Dictionary<std::string, int32_t>> balances;
  std::vector<std::vector<TrophyProgessData>> trophies;
  std::vector<std::string> errors, codes;
  int32_t signOuts = 0;
  // Holds only the latest index sent; it stays at -100 until the first one arrives.
  int32_t selectionIndex = -100;
  bool hungerReduction = false;
};

// Keep one alive at a time: the title data, catalogue and client it installs are global, and
// destroying one fixture clears the title data and catalogue for any other.
class PlayerFixture {
 public:
  PlayerFixture() {
    // A fixed seed makes draws from platform::Random repeat from run to run. An added or removed
    // draw shifts the ones after it.
    platform::Random::Seed(33);
    title.units = LoadFixture<GameUnitsData>("GameUnitsData.json");
    title.effects = LoadFixture<TitleEffectCatalog>("Effects.json");
    // The title map is filled before catalog.Load, which is given it along with the catalogue
    // data.
    TitleCatalogItem sword;
    sword.ItemId = "200";
    sword.DisplayNames.Set("ENG", "Steel Sword");
    titles.Set("200", sword);
    catalog.Load(LoadFixture<CatalogData>("Catalog.json").Catalog, &titles);
    TitleData::Set(&title);
    ItemCatalog::SetInstance(&catalog);
    clientLease = ClientReplies::Lend(&client);
    // Created last, so that its constructor already finds the title data, catalogue and client in
    // place.
    player = std::make_unique<PlayerInstance>();
  }
  ~PlayerFixture() {
    // The player goes first, while what it may still use during destruction is installed. The
    // members themselves are destroyed after this body.
    player.reset();
    clientLease = {};
    ItemCatalog::SetInstance(nullptr);
    TitleData::Set(nullptr);
  }

  InventoryManager& inventory() { return *player->InventoryManager; }
  CharacterManager& roster() { return *player->CharacterManager; }

  CharacterInstance* AddFighter(ClassType classType, const std::string& name = "Brann") {
    return roster().AddNewCharacter(name, classType, CharacterCreationData{}, nullptr);
  }
  // Takes the location before the slot, while AddNewItemToInventory wants the slot first, so the
  // two are swapped in the call.
  InventoryManager::ItemPtr Give(const std::string& itemId, int32_t location, int32_t slot,
                                 const std::string& fighter = {}, int32_t quantity = 1) {
    return inventory().AddNewItemToInventory(itemId, slot, location, fighter, quantity, true);
  }

  // Everything the player's save holds: six records as their stored text, and the story progress
  // (whose stored form needs the node map's records) as it is.
  struct Saved {
    std::string text;
    PlayerGameProgress progress;
    // Compares the text and the progress, so a difference in either makes two saves unequal.
    bool operator==(const Saved&) const = default;
  };
  Saved SavedForm() const {
    Saved saved;
    auto add = [&](const auto& record) { saved.text += RecordSerializer::Serialize(record).value_or("<none>") + "\n"; };
    add(player->InventoryManager->PlayerInventoryData());
    add(player->PlayerGameManager->GetGameLobbyPrefs());
    add(player->PlayerSpellData);
    add(player->CharacterManager->PlayerCharacterData());
    add(player->UserDefaultData);
    add(player->PlayerStatsData);
    saved.progress = player->PlayerProgressManager->PlayerGameProgress;
    return saved;
  }

  // The device copy of a save goes to a scratch folder, never the real install.
  platform::testing::FakeStores stores;
  FixtureTitleData title;
  TitleCatalogMap titles;
  ItemCatalog catalog;
  FakeClient client;
  platform::Lease clientLease;
  std::unique_ptr<PlayerInstance> player;
};

}  // namespace arena::server::testing
