#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/Store.h"

namespace PemaroLibs {

struct StoreId {
    std::string AppleAppStore;
    /// The id under which the running game registers, buys and recognises a product.
    std::string GooglePlayStore;
};

struct Product {
    /// The game's own key; see Products.h.
    std::string productId;
    Platform::ProductType _productType = Platform::ProductType::Consumable;
    StoreId storeId;
    /// Shown while the store does not know the product.
    std::optional<std::string> defaultPrice;
};

/// Everything that the game sells for money.
class IAPCatalog {
public:
    /// The products of IAPProductCatalog.json, with the list prices of StoreListing.json as their default prices.
    static IAPCatalog Shipped();

    /// Reads IAPProductCatalog.json and converts it.
    void UpdateProductList();
    /// Rebuilds the products from the text, without default prices. An empty or unreadable text changes nothing.
    void ReadAndConvertToProducts();

    /// The product with exactly that key, else the last whose key contains it; or null.
    const Product* Match(std::string_view key) const;

    std::string jsonCalalog;
    std::vector<Product> _products;
};

}  // namespace PemaroLibs
