/*
 * Checks the texts from two sides. The description tables must hold a title and a description in
 * four languages for each item, spell and effect of the catalogue, and the ZorvTexts slots must
 * answer from the string pool just as long as the owner given to InstallZorvPoolTexts exists. The
 * first test reads the tables directly, the second goes through the pool inside a headless scene.
 */
#include "zorv/run/ZorvPoolTexts.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "platform/testing/HeadlessApp.h"
#include "zorv/run/records/ZorvCatalogue.h"
#include "zorv/run/records/ZorvItemData.h"
#include "zorv/run/records/ZorvTexts.h"

using platform::SceneObject;

namespace {

const char* const kLanguages[] = {"ENG", "POR", "RUS", "SPA"};

// The description tables as the string pool reads them.
std::shared_ptr<ItemStrings> LoadTexts(std::string_view file) {
  auto table = GameStringPool::LoadItemStrings(file);
  EXPECT_TRUE(table && table->Sets) << file;
  // An empty table replaces one that failed to load, so the caller can go on and ExpectTexts
  // reports the names as missing instead of following a null pointer.
  return table ? table : std::make_shared<ItemStrings>();
}

void ExpectTexts(const std::shared_ptr<ItemStrings>& table, const std::string& name) {
  const DescriptionSet* set = table->Sets ? table->Sets->Find(name) : nullptr;
  // ASSERT leaves only this helper, so one missing set does not end the caller's loop over the
  // remaining names.
  ASSERT_NE(set, nullptr) << "no texts for " << name;
  for (const char* lang : kLanguages) {
    const std::string* title = set->Title.Find(lang);
    const std::string* desc = set->Description.Find(lang);
    EXPECT_TRUE(title && !title->empty()) << name << " has no " << lang << " title";
    EXPECT_TRUE(desc && !desc->empty()) << name << " has no " << lang << " description";
  }
}

TEST(ShippedTexts, EveryItemSpellAndEffectHasTextsInEveryLanguage) {
  ZorvCatalogue::LoadAll();
  const auto items = LoadTexts("ItemData");
  for (const auto& [name, item] : ZorvCatalogue::Items) ExpectTexts(items, EnumToString(name));
  const auto spells = LoadTexts("SpellData");
  for (const auto& [name, spell] : ZorvCatalogue::Spells) ExpectTexts(spells, EnumToString(name));
  const auto effects = LoadTexts("EffectData");
  for (const auto& [type, effect] : ZorvCatalogue::Effects) ExpectTexts(effects, EnumToString(type));
  // With an empty catalogue the loops above would pass without checking a single text.
  EXPECT_GT(ZorvCatalogue::Items.size(), 0u);
  ZorvCatalogue::Clear();
}

// The records read the pool's texts only while the installer's owner lives.
TEST(PoolTexts, AnswerWhileTheirOwnerLives) {
  platform::testing::HeadlessApp app;
  app.BuildScene([](platform::Scene&) { SceneObject::Create("Settings")->AddComponent<Option>(); });
  GameStringPool::ResetStrings();
  const std::string title = GameStringPool::GetZorvItemName(ZorvItemName::Potion_Red).value_or("");
  // The title must not be empty, because an empty string is also the answer expected once the
  // owner is gone.
  ASSERT_FALSE(title.empty());
  {
    auto owner = std::make_unique<platform::Lifetimed>();
    InstallZorvPoolTexts(owner.get());
    ZorvItemData potion;
    potion.Name = ZorvItemName::Potion_Red;
    EXPECT_EQ(potion.GetItemName(), title);
    EXPECT_EQ(ZorvTexts::GetSpellName(ZorvSpellName::Fireball), GameStringPool::GetZorvSpellName(ZorvSpellName::Fireball));
    EXPECT_EQ(ZorvTexts::GetAttributeName(ZorvAttribute::HP), GameStringPool::GetZorvAttribute(ZorvAttribute::HP));
    owner.reset();
    EXPECT_EQ(potion.GetItemName(), "") << "an installer that is gone answers nothing";
    EXPECT_EQ(ZorvTexts::GetAttributeName(ZorvAttribute::HP), "");
  }
}

}  // namespace
