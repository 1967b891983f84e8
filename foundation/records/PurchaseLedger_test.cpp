/*
 * Checks that an id is credited once, that a limit drops the oldest ids, and that the save record
 * survives a round trip.
 */
#include "foundation/records/PurchaseLedger.h"

#include <gtest/gtest.h>

#include "platform/base/RecordSerializer.h"

namespace {

TEST(PurchaseLedger, EachTransactionIsCreditedOnceAndOnlyTheLatestAreKept) {
  std::vector<std::string> credited;
  PurchaseLedger ledger(credited, 2);
  EXPECT_FALSE(ledger.MarkCredited("")) << "no id, no record";
  EXPECT_FALSE(ledger.WasCredited(""));
  EXPECT_TRUE(ledger.MarkCredited("T-1"));
  EXPECT_FALSE(ledger.MarkCredited("T-1")) << "a redelivery";
  EXPECT_TRUE(ledger.MarkCredited("T-2"));
  EXPECT_TRUE(ledger.MarkCredited("T-3"));
  // The ledger writes to the caller's vector, so the test sees T-1 dropped from the front there;
  // the ledger then takes T-1 for a new id.
  EXPECT_EQ(credited, (std::vector<std::string>{"T-2", "T-3"}));
  EXPECT_FALSE(ledger.WasCredited("T-1"));

  std::vector<std::string> all;
  PurchaseLedger unbounded(all);
  for (int i = 0; i < 100; ++i) unbounded.MarkCredited("T" + std::to_string(i));
  EXPECT_EQ(all.size(), 100u);
  EXPECT_TRUE(unbounded.WasCredited("T0"));
}

TEST(PurchaseLedger, TheSaveRecordRoundTrips) {
  CreditedPurchases record{{"T-1", "T-2"}};
  const auto text = RecordSerializer::Serialize(record);
  ASSERT_TRUE(text);
  EXPECT_EQ(RecordSerializer::Deserialize<CreditedPurchases>(*text), record);
  // A save without the member gives an empty list.
  EXPECT_EQ(RecordSerializer::Deserialize<CreditedPurchases>("{}"), CreditedPurchases{});
}

}  // namespace
