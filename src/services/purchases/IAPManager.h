#pragma once

#include <map>

#include "engine/core/RunStatics.h"
#include "engine/ui/Text.h"
#include "services/framework/SceneSingleton.h"
#include "services/purchases/IAPCatalog.h"
#include "services/purchases/IAPUtilities.h"

namespace PemaroLibs {

class IAPPriceText;

/// The one way to the store. Screens reach it through IAPButton.
///
/// Each payment is granted once: the grant and a note of the transaction are stored in one frame, and only then is the
/// store told. A payment that nothing is there to grant stays open until something is.
class IAPManager final : public SceneSingleton<IAPManager>, private Platform::StoreListener {
public:
    /// An empty catalogue stands for the shipped one.
    explicit IAPManager(IAPCatalog catalog = {}) : _catalog(std::move(catalog)) {}

    // ---- Buying

    /// Set it just before BuyProduct, which takes it: it runs once if that purchase succeeds, and is dropped otherwise.
    static inline Engine::Action UICallback;
    /// Starts the purchase of the one product that IAPCatalog::Match finds. Whatever goes wrong, the player is told.
    /// `seller` names the button that sells it (IAPButton::Place), and is kept with the payment until it is granted,
    /// so that a payment recovered at a later start is granted by the screen where the player bought it.
    void BuyProduct(std::string_view id, Engine::Action onFailed = {}, std::string seller = {});
    /// The same by the store's id.
    void BuyProductID(const std::string& productId, Engine::Action onFailed = {}, std::string seller = {});

    /// `action` runs for every purchase of the product, before any UICallback.
    void BindAction(const std::string& key, Engine::Action action);
    /// `grant` runs in place of the UICallback when that was lost: for a payment made in an earlier run. Of several
    /// for one product, the one of the payment's seller runs, else the first bound.
    void BindRecovery(const std::string& key, Engine::Action grant, std::string seller = {});

    // ---- Prices and products

    /// The store's price, else the catalogue's default, after `additionText`; "NaN" when there is neither.
    void SetPrice(Engine::Text& label, std::string_view key, const std::string& additionText) const;
    /// These three give null until the store has initialised, and for what it does not list.
    const Platform::StoreProduct* GetProduct(std::string_view productId) const;
    const Platform::StoreProduct* GetProductByKey(std::string_view key) const;
    const Platform::ProductMetadata* GetProductMetadata(std::string_view generalProductID) const;

    // ---- Set-up

    bool IsInitialized() const { return m_StoreController != nullptr; }
    static Platform::Store* GetStoreController() { return m_StoreController; }
    void Init();
    /// Connects the three hooks to the busy overlay.
    static void InitEvents();
    /// Only logs: something to bind while trying out a product.
    static void OnPurchasedProduct();

    static inline std::function<void(const std::string& message)> onStartPurchase;
    static inline std::function<void(const std::string& message)> onPurchaseFail;
    static inline Engine::Action instantHidePanelBuying;

    IAPConstant::DebugType _debugType = IAPConstant::DebugType::Enable;

private:
    /// Who waits for a purchase that has started.
    struct Buyer {
        Engine::Action onBought;
        Engine::Action onFailed;
    };
    using ActionsByKey = std::map<std::string, Engine::Action>;
    struct Recovery {
        std::string seller;
        Engine::Action grant;
    };

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnInitialized() override;
    void OnInitializeFailed(std::string_view reason) override;
    void ProcessPurchase(const Platform::Purchase& purchase) override;
    void OnPurchaseFailed(const Platform::StoreProduct& product, std::string_view reason) override;

    void UpdateLocalizePrice() const;
    void FailToStart(std::string_view complaint, const Engine::Action& onFailed);
    void Settle(const Platform::Purchase& purchase);
    /// Runs the product's own grants, and gives the screen's, which is to follow the report of the purchase. None when
    /// the product is ours and nothing is there to grant it.
    std::optional<Engine::Action> OnProcessPurchase(const std::string& productId);
    Engine::Action RecoveryOf(const std::string& key, const std::string& productId) const;
    void RetryUnclaimed();

    static inline Platform::Store* m_StoreController = nullptr;
    static inline const bool kept = Engine::RunStatics::Keep(UICallback, instantHidePanelBuying, m_StoreController);

    IAPCatalog _catalog;
    ActionsByKey _actions;
    std::map<std::string, std::vector<Recovery>> recoveries;
    /// By the store's id.
    std::map<std::string, Buyer> buyers;
    std::vector<Platform::Purchase> unclaimed;
    std::vector<Engine::Handle<IAPPriceText>> _iapPriceTexts;
};

}  // namespace PemaroLibs
