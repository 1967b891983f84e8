#pragma once
// The signed-in player's fighters: one CharacterInstance per stored record, the stored map and the
// live roster kept in step, creation, recruits, selection, deletion, resets, allocations,
// second-tier choices, and experience, rest and penalties for the whole roster.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/ClassType.h"
#include "foundation/records/StatName.h"
#include "arena/server/player/CharacterInstance.h"
#include "foundation/records/BackendRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/Dictionary.h"

namespace arena::server {

class PlayerInstance;

// The saved record's fields over the roster's own records, so a save writes them without copying
// them first: its text reads as PlayerCharacterData's.
struct SavedCharacters {
  std::string MainCharacterId;
  platform::Dictionary<std::string, std::shared_ptr<const ::CharacterData>> CharacterData;
};
RECORD(SavedCharacters, MainCharacterId, CharacterData)

class CharacterManager {
 public:
  using CharacterPtr = std::shared_ptr<CharacterInstance>;

  CharacterManager(server::PlayerInstance* owner, const ::PlayerCharacterData* record);

  void InitCharacters(const ::PlayerCharacterData* record);
  CharacterInstance* FindCharacterById(const std::string& id) const;
  // False when the roster is full (the limit pop-up is shown) or the class cannot be chosen.
  bool CreateCharacter(const ::CharacterDataExpanded& request);
  // With a record: only the recruit this roster offered last (OfferedRecruit), once; any other
  // record is refused (none).
  CharacterInstance* AddNewCharacter(const std::string& name, ClassType classType, CharacterCreationData creation,
                                     std::shared_ptr<::CharacterData> record);
  // A recruit for the client's recruit window, as a copy; the roster keeps the record it made,
  // which gets its id when accepted (AddNewCharacter with OfferedRecruit()).
  std::shared_ptr<::CharacterData> GenerateNewCharacter(CharacterAppearanceData& appearance);
  const std::shared_ptr<::CharacterData>& OfferedRecruit() const { return _recruit; }
  // False (nothing changed) when the fighter's spells past a level-1 fighter's slots do not fit
  // back into the spell book.
  bool UnlearnAll();
  void AllocateCharacterStats(const std::string& id, const CharacterCombinedData& request);
  void SelectCharacter(const std::string& id);
  // False when the id is not in the roster (nothing changes).
  bool DeleteCharacter(const std::string& id);
  void RemoveCharacterAt(int32_t index);
  std::vector<CharacterDataExpanded> GetCharacters() const;
  std::vector<CharacterDataExpanded> GetCopyOfCharacters() const { return GetCharacters(); }
  int32_t SelectCharacterSecondTier(ClassType classType);
  void OnCharactersSleep();
  void UpdateExp(int32_t experience);
  void OnBattleCompleted(GameResult, GameType) {}
  void AddStatToCharacter(StatName stat, int32_t amount);
  void OnPenality();
  std::optional<CharacterAppearanceData> GetAppearanceData(int32_t index) const;
  std::optional<std::string> MainCharacterId() const;
  void RevokeCharactersNotFound(const std::vector<GetCharacterDataResult>&) {}
  void RevokeCharacterByID(const std::string&) {}

  CharacterInstance* SelectedCharacter() const { return _character.get(); }
  const std::vector<CharacterPtr>& Characters() const { return _characters; }
  // The saved record, built from the live records.
  ::PlayerCharacterData PlayerCharacterData() const;
  // The same for the save's text, sharing the records.
  SavedCharacters SavedRecords() const;

 private:
  int32_t IndexOf(const std::string& id) const;
  void Select(int32_t index);

  server::PlayerInstance* _owner;
  std::string _mainCharacterId;
  platform::Dictionary<std::string, std::shared_ptr<::CharacterData>> _records;
  CharacterPtr _character;
  std::vector<CharacterPtr> _characters;
  std::shared_ptr<::CharacterData> _recruit;
};

}  // namespace arena::server
