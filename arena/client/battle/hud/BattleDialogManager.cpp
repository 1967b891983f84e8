/*
 * Picks spoken lines from the quote table and turns a pick back into text. A pick travels as a
 * UnitBattleDialog holding the unit kind, the mood and an index into the English list, so it
 * carries no text and each reader can resolve it in its own language. GenerateBattleQuoteByType
 * makes the pick and GetDialogString resolves it, both through FindQuote. While a manager lives,
 * the battle server's units reach the same generator through the callable that the constructor
 * installs.
 */
#include "arena/client/battle/hud/BattleDialogManager.h"

#include "arena/data/LobbyContent.h"
#include "arena/server/battle/UnitInstance.h"
#include "foundation/Option.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/ResetList.h"

using platform::Log;

namespace {

// Which manager's quote maker the battle server's units hold.
int32_t g_installCount = 0;
// The install number of the manager whose callable is in place; 0 means none, which is why
// numbering starts at 1.
int32_t g_current = 0;

const QuoteStrings* Lines(const BattleQuote& quote, const std::string& language) {
  const QuoteStrings* lines = quote.Quote.Find(language);
  return lines;
}

// Both levels of the table are keyed by decimal text: unit kind 3 with mood 1 looks up "3" and
// then "1". A missing table, kind or mood gives null.
const BattleQuote* FindQuote(int32_t unitNameType, int32_t quoteType, bool& hasSet) {
  hasSet = false;
  if (!LobbyContent::BattleQuoteData) return nullptr;
  const BattleQuotes* set = LobbyContent::BattleQuoteData->BattleQuotes.Find(std::to_string(unitNameType));
  if (!set) return nullptr;
  hasSet = true;
  return set->Quotes.Find(std::to_string(quoteType));
}

}  // namespace

BattleDialogManager::BattleDialogManager() {
  _installed = ++g_installCount;
  g_current = _installed;
  platform::Lifetime life = GetLifetime();
  arena::server::UnitInstance::UnitQuotes() = [life](int32_t quoteType, ::UnitNameType kind) -> std::optional<UnitBattleDialog> {
    // The callable captures the lifetime and not the manager, so a call after the manager's
    // destruction is answered with no quote.
    if (life.expired()) return std::nullopt;
    return GenerateBattleQuoteByType(quoteType, static_cast<int32_t>(kind));
  };
}

BattleDialogManager::~BattleDialogManager() {
  // A newer manager may already have replaced the callable. If number 2 is made before number 1 is
  // destroyed, g_current is 2, and number 1 must leave the newer callable alone.
  if (g_current == _installed) {
    arena::server::UnitInstance::UnitQuotes() = nullptr;
    g_current = 0;
  }
}

std::optional<UnitBattleDialog> BattleDialogManager::GenerateUnitQuote(const std::string& characterId, int32_t quoteType,
                                                                       int32_t unitNameType) {
  std::optional<UnitBattleDialog> dialog = GenerateBattleQuoteByType(quoteType, unitNameType);
  if (dialog) dialog->CharId = characterId;
  return dialog;
}

std::optional<UnitBattleDialog> BattleDialogManager::GenerateSpectatorQuote(int32_t spectatorId, int32_t quoteType,
                                                                            int32_t unitNameType) {
  std::optional<UnitBattleDialog> dialog = GenerateBattleQuoteByType(quoteType, unitNameType);
  if (dialog) dialog->SpecId = spectatorId;
  return dialog;
}

std::optional<UnitBattleDialog> BattleDialogManager::GenerateBattleQuoteByType(int32_t quoteType, int32_t unitNameType) {
  if (!LobbyContent::BattleQuoteData) return std::nullopt;
  bool hasSet = false;
  const BattleQuote* quote = FindQuote(unitNameType, quoteType, hasSet);
  // The English list decides whether a line exists at all, even when another language has one for
  // this mood.
  const QuoteStrings* english = quote ? Lines(*quote, "ENG") : nullptr;
  if (!english) {
    Log::Debug("No quote of kind " + std::to_string(quoteType) + " for unit " + std::to_string(unitNameType));
    return std::nullopt;
  }
  UnitBattleDialog dialog;
  dialog.BattleQuoteType = quoteType;
  // An empty English list still yields a pick, with index 0. Range's result indexes the list
  // directly here and in GetDialogString, so its upper bound must be exclusive.
  dialog.QuoteId = english->Quotes.empty() ? 0 : platform::Random::Range(0, static_cast<int32_t>(english->Quotes.size()));
  dialog.UnitType = unitNameType;
  // -1 marks a line that belongs to no spectator; GenerateSpectatorQuote overwrites it.
  dialog.SpecId = -1;
  return dialog;
}

std::optional<std::string> BattleDialogManager::GetDialogString(const UnitBattleDialog* dialog) {
  if (!dialog) return std::nullopt;
  bool hasSet = false;
  const BattleQuote* quote = FindQuote(dialog->UnitType, dialog->BattleQuoteType, hasSet);
  if (!quote) {
    Log::Debug("No quote of kind " + std::to_string(dialog->BattleQuoteType) + " for unit " +
               std::to_string(dialog->UnitType));
    return std::nullopt;
  }
  const QuoteStrings* lines = Lines(*quote, Option::CurrentLanguage());
  if (!lines || lines->Quotes.empty()) lines = Lines(*quote, "ENG");
  // A quote from an empty list is none.
  if (!lines || lines->Quotes.empty()) return std::nullopt;
  // Translated lists may be shorter than the English one. Index 4 in a list of three falls outside
  // it, so a random line of that list is used; a negative index is mapped to the list's size to
  // take the same path.
  size_t index = dialog->QuoteId < 0 ? lines->Quotes.size() : static_cast<size_t>(dialog->QuoteId);
  if (index >= lines->Quotes.size())
    index = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(lines->Quotes.size())));
  return lines->Quotes[index];
}

std::optional<std::vector<std::string>> BattleDialogManager::GetDialogStrings(int32_t unitNameType, int32_t battleQuoteType) {
  if (!LobbyContent::BattleQuoteData) return std::nullopt;
  bool hasSet = false;
  const BattleQuote* quote = FindQuote(unitNameType, battleQuoteType, hasSet);
  if (!quote) return std::vector<std::string>{};
  const QuoteStrings* lines = Lines(*quote, Option::CurrentLanguage());
  if (lines && !lines->Quotes.empty()) return lines->Quotes;
  lines = Lines(*quote, "ENG");
  return lines ? lines->Quotes : std::vector<std::string>{};
}

void BattleDialogManager::UpdateBattlDialogs(const std::vector<UnitBattleDialog>* dialogs) {
  if (!dialogs) return;
  const int32_t spectators = SpectatorCount();
  for (const UnitBattleDialog& dialog : *dialogs) {
    std::optional<std::string> text = GetDialogString(&dialog);
    if (!text) continue;
    // Lines that carry a character id belong to a unit and are not shown by this method.
    if (!dialog.CharId.empty()) continue;
    if (dialog.SpecId < 0 || dialog.SpecId >= spectators) {
      Log::Debug("A spectator line for spectator " + std::to_string(dialog.SpecId) + " of " +
                 std::to_string(spectators) + " is skipped");
      continue;
    }
    ShowSpectatorLine(dialog.SpecId, *text);
  }
}

namespace {
// Both counters go back together, so the first manager after a reset gets number 1 again.
const bool kReset = platform::ResetList::Add("battle dialog installs", [] { g_installCount = g_current = 0; });
}  // namespace
