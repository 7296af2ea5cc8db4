/*
 * Connects the catalogue to the platform's store, keeps price labels current and links purchases
 * to the busy overlay. Awake supplies the products, Start gathers buttons and labels and asks the
 * store to initialise, and OnInitialized then sets the static m_StoreController. That pointer is
 * what IsInitialized tests, so until then lookups give null and labels show default prices.
 */
#include "services/purchases/IAPManager.h"

#include "engine/core/Random.h"
#include "engine/core/TextForms.h"
#include "screens/overlay/RestorePanel.h"
#include "services/analytics/GameEventLog.h"
#include "services/analytics/TrackingManager.h"
#include "services/framework/MainThreadDispatcher.h"
#include "services/purchases/IAPButton.h"
#include "services/purchases/IAPPriceText.h"

namespace PemaroLibs {

using namespace Engine;
using AFramework::Analytics::TrackingManager;

namespace {

constexpr auto DebugLog = IAPUtilities::DebugLog;

}  // namespace

void IAPManager::Awake() {
    if (_catalog._products.empty()) _catalog = IAPCatalog::Shipped();
}

void IAPManager::Start() {
    IAPConstant::ENABLE_DEBUG = _debugType;
    AFramework::MainThreadDispatcher::I();
    // Buttons are registered before Init, so that a payment left from an earlier run finds its
    // grant when the store delivers it.
    for (const Handle<IAPButton>& button : Scene::FindAll<IAPButton>())
        recoveries[button->ProductId()].push_back({button->Place(), [button] { button->Grant(); }});
    _iapPriceTexts = Scene::FindAll<IAPPriceText>();
    // Shows the default prices at once; OnInitialized repeats this with the store's own.
    UpdateLocalizePrice();
    Init();
    InitEvents();
}

void IAPManager::OnDestroy() {
    if (auto* store = Platform::Store::Installed()) store->Disconnect();
    // The pointer is static and outlives this object. Left set, it would make the next manager's
    // Init return early, and that manager would never register as the listener.
    m_StoreController = nullptr;
}

void IAPManager::Init() {
    if (IsInitialized()) return;
    DebugLog("Initialize Purchasing");
    auto* store = Platform::Store::Installed();
    if (!store) return OnInitializeFailed("PurchasingUnavailable");
    std::vector<Platform::ProductDefinition> definitions;
    // Products are registered under their Google Play id, so Find, BuyProductID and the buyers map
    // must use that id and not productId.
    for (const Product& product : _catalog._products)
        definitions.push_back({product.storeId.GooglePlayStore, product._productType});
    store->Initialize(definitions, *this);
}

void IAPManager::InitEvents() {
    onStartPurchase = [](const std::string& message) {
        DebugLog("Start purchase");
        // Coming back from the store's sheet is no new session.
        GameEventLog::sessionFlag = false;
        RestorePanel::I().Show(message);
    };
    onPurchaseFail = [](const std::string& message) {
        // Undoes the flag that BuyProductID sets before it starts a purchase.
        TrackingManager::ShouldTrackIAP = false;
        DebugLog("Purchase fail");
        RestorePanel::I().Hide(message);
    };
    instantHidePanelBuying = [] {
        DebugLog("RestorePanel.didCallFromRestore: " + TextForms::BoolText(RestorePanel::didCallFromRestore));
        // During a restore the panel stays up, although OnProcessPurchase calls this hook for each
        // payment of our products.
        if (RestorePanel::didCallFromRestore) return;
        DebugLog("Hide panel buy");
        RestorePanel::I().InstantHide();
    };
}

void IAPManager::OnInitialized() {
    DebugLog("Initialized: SUCCESS");
    m_StoreController = Platform::Store::Installed();
    UpdateLocalizePrice();
}

void IAPManager::OnInitializeFailed(std::string_view reason) {
    DebugLog(fmt::format("OnInitializeFailed InitializationFailureReason:{}", reason));
}

void IAPManager::OnPurchasedProduct() {
    DebugLog(fmt::format("OnPurchasedProduct: {}", Random::Range(0, 1000)));
}

void IAPManager::UpdateLocalizePrice() const {
    DebugLog("UpdateLocalizePrice");
    for (const Handle<IAPPriceText>& price : _iapPriceTexts) {
        // A label may have been destroyed since Start collected it, which leaves its handle empty.
        if (price) SetPrice(price->TextPrice, price->ProductKey, "");
    }
}

void IAPManager::SetPrice(Text& label, std::string_view key, const std::string& additionText) const {
    Log::Info("SetPrice: {}", label.text);
    const Product* product = _catalog.Match(key);
    if (const auto* listed = product ? GetProductMetadata(product->storeId.GooglePlayStore) : nullptr) {
        label.text = additionText + listed->localizedPriceString;
    } else {
        // The additional text goes before a real price only: "Only " with a default of "$4.90"
        // reads "Only $4.90", but without any price the label is plain "NaN".
        label.text = product && product->defaultPrice ? additionText + *product->defaultPrice : "NaN";
    }
}

const Platform::StoreProduct* IAPManager::GetProduct(std::string_view productId) const {
    if (productId.empty() || !IsInitialized()) {
        DebugLog(productId.empty() ? "productId null or empty" : "m_StoreController isn't initialize");
        return nullptr;
    }
    DebugLog("Check has products");
    const Platform::StoreProduct* product = m_StoreController->Find(productId);
    DebugLog(product ? "has products" : "has no products");
    return product;
}

const Platform::StoreProduct* IAPManager::GetProductByKey(std::string_view key) const {
    for (const Product& product : _catalog._products) {
        // The first key that contains the text wins and ends the search, even if the store does
        // not list that product. Match prefers an exact key and otherwise takes the last, so the
        // two can pick different products for one text.
        if (product.productId.find(key) != std::string::npos) return GetProduct(product.storeId.GooglePlayStore);
    }
    return nullptr;
}

const Platform::ProductMetadata* IAPManager::GetProductMetadata(std::string_view generalProductID) const {
    // Does the lookup of GetProduct without its log lines, as SetPrice comes here for each label.
    const Platform::StoreProduct* product = IsInitialized() ? m_StoreController->Find(generalProductID) : nullptr;
    return product ? &product->metadata : nullptr;
}

}  // namespace PemaroLibs
