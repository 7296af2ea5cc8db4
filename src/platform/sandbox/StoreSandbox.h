#pragma once

#include <map>

#include "platform/sandbox/Replies.h"
#include "platform/sandbox/StateFile.h"
#include "platform/store/Store.h"

namespace Platform {

/// Sells what assets/StoreListing.json lists, on a sheet with Buy and Cancel. Payments that the game has not completed
/// are kept across runs. On the switchboard, "store" answers the initialisation and the payment.
class StoreSandbox final : public Store {
public:
    void Initialize(const std::vector<ProductDefinition>& definitions, StoreListener& listener) override;
    void Disconnect() override { listener = nullptr; }
    const StoreProduct* Find(std::string_view id) const override;
    void StartPurchase(const std::string& id) override;
    void Complete(const std::string& transactionId) override;

private:
    struct Listed {
        StoreProduct product;
        std::string picture;
    };
    /// Product ids by transaction id.
    using Payments = std::map<std::string, std::string>;

    void Stock(const std::vector<ProductDefinition>& definitions);
    void ShowSheet(const Listed& listed);
    void Pay(const std::string& id);
    void Deliver(const std::string& transactionId);
    void Refuse(const std::string& id, std::string_view reason);

    Payments Unfinished() const;

    StoreListener* listener = nullptr;
    std::map<std::string, Listed, std::less<>> shelf;
    StateFile state{"store"};
    Replies replies;
    bool isAsking = false;
};

}  // namespace Platform
