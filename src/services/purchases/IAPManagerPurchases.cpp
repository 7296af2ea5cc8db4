#include "common/JsonRead.h"
#include "engine/core/TextForms.h"
#include "engine/storage/Settings.h"
#include "services/analytics/TrackingManager.h"
#include "services/framework/MainThreadDispatcher.h"
#include "services/purchases/IAPManager.h"

namespace PemaroLibs {

using namespace Engine;
using AFramework::Analytics::TrackingManager;

namespace {

constexpr auto DebugLog = IAPUtilities::DebugLog;

// The store delivers a payment again when the game died, or the network did, before it heard "complete".
constexpr char grantedKey[] = "grantedTransactions";
constexpr std::size_t rememberedTransactions = 64;

std::vector<std::string> GrantedTransactions() {
    std::vector<std::string> granted = TextForms::Split(Settings::GetString(grantedKey), '\n');
    std::erase(granted, "");
    return granted;
}

bool WasGranted(const std::string& transactionId) {
    return std::ranges::count(GrantedTransactions(), transactionId) > 0;
}

void NoteGranted(const std::string& transactionId) {
    std::vector<std::string> granted = GrantedTransactions();
    if (granted.size() >= rememberedTransactions) granted.erase(granted.begin());
    granted.push_back(transactionId);
    Settings::SetString(grantedKey, TextForms::Join(granted, "\n"));
}

// Which button each open payment was bought with, by the store's id: the store keeps one open payment of a product at
// most. Kept from the start of the purchase, and so before the money is taken, until the payment is granted.
constexpr char sellersKey[] = "purchaseSellers";

Json Sellers() {
    std::optional<Json> sellers = JsonRead::Parse(Settings::GetString(sellersKey));
    return sellers && sellers->is_object() ? std::move(*sellers) : Json::object();
}

void StoreSellers(const Json& sellers) {
    if (sellers.empty()) return Settings::Delete(sellersKey);
    Settings::SetString(sellersKey, sellers.dump());
}

std::string SellerOf(const std::string& productId) {
    return JsonRead::AsString(JsonRead::Member(Sellers(), productId)).value_or("");
}

void NoteSeller(const std::string& productId, const std::string& seller) {
    Json sellers = Sellers();
    if (seller.empty() && !sellers.contains(productId)) return;
    if (seller.empty()) {
        sellers.erase(productId);
    } else {
        sellers[productId] = seller;
    }
    StoreSellers(sellers);
}

void ReportFailure(const Action& onFailed) {
    if (IAPManager::onPurchaseFail) IAPManager::onPurchaseFail(IAPMessage::FAIL_PURCHASE);
    if (onFailed) onFailed();
}

}  // namespace

void IAPManager::BuyProduct(std::string_view id, Action onFailed, std::string seller) {
    const Product* product = id.empty() ? nullptr : _catalog.Match(id);
    if (!product) return FailToStart(fmt::format("BuyProduct FAIL. No product matches '{}'", id), onFailed);
    BuyProductID(product->storeId.GooglePlayStore, std::move(onFailed), std::move(seller));
}

void IAPManager::BuyProductID(const std::string& productId, Action onFailed, std::string seller) {
    DebugLog("BuyProductID: " + productId);
    if (!IsInitialized()) return FailToStart("BuyProductID FAIL. Not initialized.", onFailed);
    const Platform::StoreProduct* product = m_StoreController->Find(productId);
    if (!product || !product->availableToPurchase) {
        return FailToStart(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase",
            onFailed);
    }
    TrackingManager::ShouldTrackIAP = true;
    buyers[productId] = {std::exchange(UICallback, {}), std::move(onFailed)};
    NoteSeller(productId, seller);
    DebugLog(fmt::format("Purchasing product asychronously: '{}'", productId));
    if (onStartPurchase) onStartPurchase(IAPMessage::START_BUY);
    m_StoreController->StartPurchase(productId);
}

void IAPManager::FailToStart(std::string_view complaint, const Action& onFailed) {
    DebugLog(complaint);
    TrackingManager::ShouldTrackIAP = false;
    UICallback = {};
    // The overlay shows a failure only as the end of a wait.
    if (onStartPurchase) onStartPurchase(IAPMessage::START_BUY);
    ReportFailure(onFailed);
}

void IAPManager::OnPurchaseFailed(const Platform::StoreProduct& product, std::string_view reason) {
    DebugLog(fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.id, reason));
    NoteSeller(product.id, "");
    ReportFailure(std::exchange(buyers[product.id], {}).onFailed);
}

void IAPManager::ProcessPurchase(const Platform::Purchase& purchase) {
    // The action, the callback and the note of the transaction must share a frame, and so a commit.
    AFramework::MainThreadDispatcher::Enqueue(WhileAlive([this, purchase] { Settle(purchase); }));
}

void IAPManager::Settle(const Platform::Purchase& purchase) {
    const auto& [product, transactionId] = purchase;
    if (!WasGranted(transactionId)) {
        const std::optional<Action> screensGrant = OnProcessPurchase(product.id);
        if (!screensGrant) return unclaimed.push_back(purchase);
        NoteGranted(transactionId);
        NoteSeller(product.id, "");
        const Platform::ProductMetadata& listed = product.metadata;
        TrackingManager::I().TrackIAPAttribution(
            {product.id, listed.localizedTitle, listed.localizedPrice, listed.isoCurrencyCode});
        // The screen's grant comes after the report, which so tells the balance without it, and in the same frame as
        // the note of the transaction.
        if (*screensGrant) Guarded(*screensGrant);
    } else if (const Buyer buyer = std::exchange(buyers[product.id], {}); buyer.onBought || buyer.onFailed) {
        // The store answered a new purchase with an old payment, and has taken no money.
        ReportFailure(buyer.onFailed);
    }
    Settings::AfterCommit([transactionId = transactionId] {
        if (m_StoreController) m_StoreController->Complete(transactionId);
    });
}

std::optional<Action> IAPManager::OnProcessPurchase(const std::string& productId) {
    Action callback = std::exchange(buyers[productId], {}).onBought;
    std::vector<Action> grants;
    bool isOurs = false;
    for (const Product& product : _catalog._products) {
        if (product.storeId.GooglePlayStore != productId) continue;
        isOurs = true;
        if (const Action& action = _actions[product.productId]) grants.push_back(action);
        if (!callback) callback = RecoveryOf(product.productId, productId);
    }
    if (!isOurs) return Action();

    // A grant that breaks half-way must not be paid again at every start.
    for (const Action& grant : grants) Guarded(grant);
    if (instantHidePanelBuying) instantHidePanelBuying();
    if (grants.empty() && !callback) return std::nullopt;
    DebugLog(fmt::format("Buy {} success", productId));
    return callback;
}

Action IAPManager::RecoveryOf(const std::string& key, const std::string& productId) const {
    const auto bound = recoveries.find(key);
    if (bound == recoveries.end() || bound->second.empty()) return {};
    const std::vector<Recovery>& candidates = bound->second;
    const auto seller = std::ranges::find(candidates, SellerOf(productId), &Recovery::seller);
    return (seller != candidates.end() ? *seller : candidates.front()).grant;
}

void IAPManager::BindAction(const std::string& key, Action action) {
    _actions[key] = std::move(action);
    RetryUnclaimed();
}

void IAPManager::BindRecovery(const std::string& key, Action grant, std::string seller) {
    recoveries[key].push_back({std::move(seller), std::move(grant)});
    RetryUnclaimed();
}

void IAPManager::RetryUnclaimed() {
    for (const Platform::Purchase& purchase : std::exchange(unclaimed, {})) ProcessPurchase(purchase);
}

}  // namespace PemaroLibs
