#pragma once
// What the purchase service tells about a product; game rules keep it with their catalogue entries
// without linking the service.
#include <string>

namespace platform {

enum class ProductType { Consumable = 0 };

struct ProductDefinition {
  std::string Id;
  std::string StoreSpecificId;  // empty: the same as Id
  ProductType Type = ProductType::Consumable;
};

struct ProductMetadata {
  std::string LocalizedTitle;
  std::string LocalizedDescription;
  std::string LocalizedPriceString;
  std::string IsoCurrencyCode;
};

struct Product {
  ProductDefinition Definition;
  ProductMetadata Metadata;
  bool AvailableToPurchase = false;
  std::string Receipt;        // set on a delivered purchase
  std::string TransactionId;  // set on a delivered purchase
  std::string AccountId;      // set on a delivered purchase: the account it was bought for (empty: none named)
  bool HasReceipt() const { return !Receipt.empty(); }
};

}  // namespace platform
