// The title-data fixture the rule tests share (no tests of its own).
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "arena/rules/TitleDataFixture.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Resources.h"

namespace {

// Strings.json keeps its table under a Strings member, so this record stands for that outer
// object; the constructor keeps just the dictionary inside.
struct FixtureStrings {
  platform::Dictionary<std::string, std::string> Strings;
};
RECORD(FixtureStrings, Strings)

std::string ReadFixture(const std::string& name) {
  // Not __FILE__: a compiler cache may have made it relative to the object folder.
  std::string dir = platform::Resources::SourceTree() + "/" ZORV_TEST_SOURCE_DIR;
  std::ifstream in(dir + "/testdata/" + name);
  // Stops the test with the file's name instead of letting it run on empty data.
  if (!in) throw std::runtime_error("missing fixture " + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

template <class T>
T Load(const std::string& name) {
  const std::string text = ReadFixture(name);
  std::optional<T> record = RecordSerializer::Deserialize<T>(std::string_view(text));
  if (!record) throw std::runtime_error("unreadable fixture " + name);
  return *record;
}

}  // namespace

// Fills three members from files and throws if one is missing or unreadable. The story, effects
// and catalog members stay as default-constructed.
TitleDataFixture::TitleDataFixture() {
  units = Load<GameUnitsData>("GameUnitsData.json");
  varrinNames = Load<VarrinNameData>("VarrinNameData.json");
  strings = Load<FixtureStrings>("Strings.json").Strings;
}

TitleDataFixture::~TitleDataFixture() {
  // Withdraws only itself: a fixture installed after this one stays in place. Without the reset,
  // TitleData would keep a pointer to a destroyed object.
  if (TitleData::Source() == this) TitleData::Set(nullptr);
}

const GameUnitData* TitleDataFixture::GetGameUnitData(int32_t unitKind) const {
  return units.Data.Find(std::to_string(unitKind));
}

const ArenaData* TitleDataFixture::GetArenaData(int32_t arena) const {
  // An arena that a test adds must use the same key form, so arena 3 goes under "3".
  return story.Arenas.Find(std::to_string(arena));
}

const EffectData* TitleDataFixture::GetEffectData(int32_t effect) const {
  return effects.Effects.Find(std::to_string(effect));
}

const TitleCatalogItem* TitleDataFixture::GetTitleCatalogItem(const std::string& itemId) const {
  return catalog.ItemDefinitions.Find(itemId);
}

std::string TitleDataFixture::GetString(std::string_view key) const {
  // The text is returned as a copy, unlike the records, which are pointed to.
  const std::string* text = strings.Find(std::string(key));
  return text ? *text : std::string();
}
