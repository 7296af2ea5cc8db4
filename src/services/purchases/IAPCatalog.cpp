/*
 * Turns the shipped catalogue's JSON into the list of products and looks them up by key. Shipped
 * first loads the products, then adds default prices from a second file, matched by Google Play
 * id. That order matters, since each conversion rebuilds the list without prices.
 */
#include "services/purchases/IAPCatalog.h"

#include "common/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/resources/Assets.h"
#include "services/purchases/IAPUtilities.h"

namespace PemaroLibs {

using namespace Engine;

namespace {

constexpr char catalogAsset[] = "IAPProductCatalog.json";

Product ReadProduct(const Json& entry) {
    const Json& ids = JsonRead::Array(entry, "storeIDs");
    // The position in storeIDs decides the store: the first is Apple's, the second Google's. A
    // missing one becomes an empty id.
    const auto storeId = [&ids](std::size_t store) {
        return store < ids.size() ? JsonRead::String(ids[store], "id") : std::string();
    };
    return {.productId = JsonRead::String(entry, "id"),
            ._productType = Platform::ProductType(JsonRead::Int(entry, "type")),
            .storeId = {storeId(0), storeId(1)},
            .defaultPrice = std::nullopt};
}

}  // namespace

IAPCatalog IAPCatalog::Shipped() {
    IAPCatalog catalog;
    catalog.UpdateProductList();
    const Json listing = Assets::ReadJson("StoreListing.json");
    for (Product& product : catalog._products) {
        const Json& entry = JsonRead::Member(listing, product.storeId.GooglePlayStore);
        // Two decimals are forced, so 4.9 becomes "$4.90". A product without an entry keeps no
        // default price.
        if (!entry.is_null()) product.defaultPrice = fmt::format("${:.2f}", JsonRead::Double(entry, "price"));
    }
    return catalog;
}

void IAPCatalog::UpdateProductList() {
    if (!Assets::Exists(catalogAsset)) return Log::Warning("{} not found", catalogAsset);
    jsonCalalog = Assets::ReadText(catalogAsset);
    IAPUtilities::DebugLog("textAsset: " + jsonCalalog);
    ReadAndConvertToProducts();
}

void IAPCatalog::ReadAndConvertToProducts() {
    if (jsonCalalog.empty()) return;
    IAPUtilities::DebugLog("OnValidate");
    const std::optional<Json> catalog = JsonRead::Parse(jsonCalalog);
    if (!catalog) return Log::Error("IAPCatalog: the catalogue is not JSON");
    // Cleared only once the text has parsed, so bad JSON leaves the earlier products in place.
    _products.clear();
    for (const Json& entry : JsonRead::Array(*catalog, "products")) {
        const Product& product = _products.emplace_back(ReadProduct(entry));
        IAPUtilities::DebugLog(fmt::format("{}, type {}", product.productId, int(product._productType)));
    }
}

const Product* IAPCatalog::Match(std::string_view key) const {
    const Product* match = nullptr;
    for (const Product& product : _products) {
        if (product.productId == key) return &product;
        // The search goes on after a partial match, as an exact key may still follow. With
        // "Coins10" and "Coins50", the key "Coins" gives "Coins50". An empty key is contained in
        // every productId, which is why BuyProduct rejects it beforehand.
        if (product.productId.find(key) != std::string::npos) match = &product;
    }
    return match;
}

}  // namespace PemaroLibs
