#pragma once
// Records of the battle cinematics, the battle quotes and the fighter name lists.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Record.h"
#include "platform/base/Dictionary.h"

// One speaker's lines in one language, shown one after another.
struct Dialog {
  std::vector<std::string> Lines;
  bool operator==(const Dialog&) const = default;
};
RECORD(Dialog, Lines)

struct CinematicSpeaker {
  // CinematicSpeakerType
  int32_t SpeakerId = 0;
  // CinematicSpeakerLocation
  int32_t Position = 0;
  // CinematicSpeakerMode
  int32_t Mode = 0;
  platform::Dictionary<std::string, ::Dialog> Dialogs;
  bool operator==(const CinematicSpeaker&) const = default;
};
RECORD(CinematicSpeaker, SpeakerId, Position, Mode, Dialogs)

struct CinematicData {
  std::string CinematicNameId;
  std::vector<::CinematicSpeaker> Speakers;
  bool operator==(const CinematicData&) const = default;
};
RECORD(CinematicData, CinematicNameId, Speakers)

// Resource "Setup/CinematicData": cinematic number (decimal text) -> cinematic.
struct BattleCinematicData {
  platform::Dictionary<std::string, ::CinematicData> Data;
  bool operator==(const BattleCinematicData&) const = default;
};
RECORD(BattleCinematicData, Data)

// Alternative lines of one quote in one language; one is picked at random.
struct QuoteStrings {
  std::vector<std::string> Quotes;
  bool operator==(const QuoteStrings&) const = default;
};
RECORD(QuoteStrings, Quotes)

// Language code -> lines.
struct BattleQuote {
  platform::Dictionary<std::string, ::QuoteStrings> Quote;
  bool operator==(const BattleQuote&) const = default;
};
RECORD(BattleQuote, Quote)

// Quote kind (decimal BattleQuoteType) -> quote.
struct BattleQuotes {
  platform::Dictionary<std::string, ::BattleQuote> Quotes;
  bool operator==(const BattleQuotes&) const = default;
};
RECORD(BattleQuotes, Quotes)

// Resource "Setup/BattleQuotes": unit number (decimal text) -> its quotes.
struct BattleQuoteData {
  platform::Dictionary<std::string, ::BattleQuotes> BattleQuotes;
  bool operator==(const BattleQuoteData&) const = default;
};
RECORD(BattleQuoteData, BattleQuotes)

struct StringData {
  std::vector<std::string> Values;
  bool operator==(const StringData&) const = default;
};
RECORD(StringData, Values)

// Fighter name lists: set key -> names.
struct VarrinNameData {
  platform::Dictionary<std::string, ::StringData> Male;
  platform::Dictionary<std::string, ::StringData> Female;
  platform::Dictionary<std::string, ::StringData> Title;
  bool operator==(const VarrinNameData&) const = default;
};
RECORD(VarrinNameData, Male, Female, Title)
