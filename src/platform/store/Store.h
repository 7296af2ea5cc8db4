#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Service.h"

namespace Platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

/// What the game asks the store to sell.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

/// How the store presents a product to this player.
struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

struct StoreProduct {
    std::string id;
    bool availableToPurchase = false;
    ProductMetadata metadata;
};

/// A payment that has been made.
struct Purchase {
    StoreProduct product;
    /// The same each time that this payment is delivered, and never that of another.
    std::string transactionId;
};

/// Hears the store's answers: on the main thread, and never inside the call that asked.
class StoreListener {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(std::string_view reason) = 0;
    virtual void ProcessPurchase(const Purchase& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, std::string_view reason) = 0;

protected:
    ~StoreListener() = default;
};

/// The shop of the device, which takes the player's money. A payment is delivered when it is made, and again after
/// every initialisation until the game calls Complete, so a game that dies half-way loses nothing.
class Store : public Service<Store> {
public:
    /// The listener must call Disconnect before it goes.
    virtual void Initialize(const std::vector<ProductDefinition>& products, StoreListener& listener) = 0;
    virtual void Disconnect() = 0;

    /// Null unless the store has initialised and lists that product.
    virtual const StoreProduct* Find(std::string_view id) const = 0;
    /// Asks the player to pay. A product that is paid for and not yet complete is delivered again instead.
    virtual void StartPurchase(const std::string& id) = 0;
    /// The player has the goods, for good.
    virtual void Complete(const std::string& transactionId) = 0;
};

}  // namespace Platform
