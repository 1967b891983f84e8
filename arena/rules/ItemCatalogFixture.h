#pragma once
// Test catalogue read from arena/rules/testdata/ItemCatalog.json (with its title entries),
// installed with the title-data fixture while alive. Test use only.
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "arena/rules/InventoryItem.h"
#include "arena/rules/ItemCatalog.h"
#include "arena/rules/TitleDataFixture.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Resources.h"

class ItemCatalogFixture {
 public:
  ItemCatalogFixture() {
    data = Load<CatalogData>("ItemCatalog.json");
    titles = Load<TitleCatalog>("ItemTitleCatalog.json");
    catalog.Load(data.Catalog, &titles.ItemDefinitions);
    title.Install();
    ItemCatalog::SetInstance(&catalog);
  }
  ~ItemCatalogFixture() {
    ItemCatalog::SetInstance(nullptr);
    TitleData::Set(nullptr);
  }

  CatalogItemExpanded::Ptr Entry(const std::string& id) const { return catalog.Get(id); }

  // A saved inventory record of the item, as the inventory keeps it.
  static std::shared_ptr<InventoryData> Record(const std::string& itemId, int32_t qty = 1, float hp = 100,
                                               int32_t location = 20) {
    auto record = std::make_shared<InventoryData>();
    record->ItemInstanceData.ItemId = itemId;
    record->ItemInstanceData.Qty = qty;
    record->ItemInstanceData.HP = hp;
    record->ItemInstanceData.Stats.StatValues.emplace();
    record->ItemLocationData.LId = location;
    return record;
  }

  template <class T>
  static T Load(const std::string& name) {
    // Not __FILE__: a compiler cache may have made it relative to the object folder.
    std::string dir = platform::Resources::SourceTree() + "/" ZORV_TEST_SOURCE_DIR;
    std::ifstream in(dir + "/testdata/" + name);
    if (!in) throw std::runtime_error("missing fixture " + name);
    std::stringstream text;
    text << in.rdbuf();
    std::optional<T> record = RecordSerializer::Deserialize<T>(text.str());
    if (!record) throw std::runtime_error("unreadable fixture " + name);
    return *record;
  }

  CatalogData data;
  TitleCatalog titles;
  ItemCatalog catalog;
  TitleDataFixture title;
};

// Known potions of a test player.
class FakePotionKnowledge : public PotionKnowledge {
 public:
  FakePotionKnowledge() : _lease(PotionKnowledge::SetInstance(this)) {}
  bool IsPotionKnown(const std::string& itemId) const override { return known.count(itemId) != 0; }
  void IdentifyPotion(const std::string& itemId) override { known.insert(itemId); }
  std::set<std::string> known;

 private:
  platform::Lease _lease;
};
