/*
 * Plays a shop whose payments pass from Pay through Deliver to Complete. A payment is written to
 * the state file before the game hears of it, and leaves it only when Complete is answered with
 * success; until then Initialize and StartPurchase deliver it again. Stock must have filled the
 * shelf first, since Find, and with it Deliver, knows only what is on it. `isAsking` holds off a
 * second purchase from the first call until its sheet is answered.
 */
#include "platform/sandbox/StoreSandbox.h"

#include "common/Crypto.h"
#include "common/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/resources/Assets.h"
#include "platform/sandbox/Outcomes.h"
#include "platform/sandbox/Sheet.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr char service[] = "store";
constexpr char unfinishedKey[] = "unfinished";

}  // namespace

void StoreSandbox::Initialize(const std::vector<ProductDefinition>& definitions, StoreListener& newListener) {
    listener = &newListener;
    // The definitions are copied into the answer, which runs after this call has returned.
    // Disconnect may have cleared the listener by then.
    replies.Answer(service, [this, definitions](bool succeeded) {
        if (!listener) return;
        if (!succeeded) return listener->OnInitializeFailed("PurchasingUnavailable");
        Stock(definitions);
        listener->OnInitialized();
        // Payments left from an earlier run follow once the listener knows that the store is
        // ready.
        for (const auto& payment : Unfinished()) Deliver(payment.first);
    });
}

void StoreSandbox::Stock(const std::vector<ProductDefinition>& definitions) {
    const Json listing = Assets::ReadJson("StoreListing.json");
    shelf.clear();
    for (const ProductDefinition& definition : definitions) {
        const Json& entry = JsonRead::Member(listing, definition.id);
        // A product without a listing stays off the shelf, and StartPurchase refuses it as
        // unavailable.
        if (entry.is_null()) continue;
        const double price = JsonRead::Double(entry, "price");
        const ProductMetadata metadata{JsonRead::String(entry, "title"), fmt::format("${:.2f}", price), price, "USD"};
        shelf[definition.id] = {{definition.id, true, metadata}, JsonRead::String(entry, "picture")};
    }
}

const StoreProduct* StoreSandbox::Find(std::string_view id) const {
    const auto listed = shelf.find(id);
    return listed == shelf.end() ? nullptr : &listed->second.product;
}

void StoreSandbox::StartPurchase(const std::string& id) {
    if (std::exchange(isAsking, true)) return;
    replies.After(0, [this, id] {
        isAsking = false;
        if (!Find(id)) return Refuse(id, "ProductUnavailable");
        for (const auto& [transactionId, paidFor] : Unfinished()) {
            // Already paid for: it is delivered again under the same transaction id instead of
            // being sold twice.
            if (paidFor == id) return Deliver(transactionId);
        }
        isAsking = true;
        Scene::Build([&] { ShowSheet(shelf.at(id)); });
    });
}

void StoreSandbox::ShowSheet(const Listed& listed) {
    Sheet& sheet = Sheet::Open();
    const auto answer = [this, &sheet, id = listed.product.id](bool buys) {
        sheet.Close();
        isAsking = false;
        if (buys) return Pay(id);
        replies.After(0, [this, id] { Refuse(id, "UserCancelled"); });
    };
    sheet.onBack = [answer] { answer(false); };

    const Theme::Popup popup = sheet.Popup("Store", {.hue = Theme::Blue, .spacing = 24});
    const Theme::Widget showcase = popup.Well(760, 400);
    showcase.Rays(390);
    showcase.Picture(listed.picture, 340);
    popup.Note(listed.product.metadata.localizedTitle, 60).Sized(760, 80);
    popup.Label(listed.product.metadata.localizedPriceString, 96).Tinted(Theme::Gold.main);
    const Theme::Widget choices = popup.Row();
    choices.Button("Cancel", Theme::Orange, [answer] { answer(false); }).Named("Decline").Sized(365, 160);
    choices.Button("Buy", Theme::Green, [answer] { answer(true); }).Named("Accept").Sized(365, 160);
}

void StoreSandbox::Pay(const std::string& id) {
    // The money is gone from here on, even when the game hears of it late or never.
    const std::string transactionId = Crypto::Hex(Crypto::RandomBytes(12));
    // The outcome is needed before the answer arrives, to store the payment; the answer's own bool
    // then says nothing new.
    const bool paid = Outcomes::Of(service) != Outcomes::Outcome::Fail;
    if (paid) {
        Payments payments = Unfinished();
        payments[transactionId] = id;
        state.Set(unfinishedKey, payments);
    }
    // With "silent" this answer never runs, and the payment waits in the state file.
    replies.Answer(service, [this, id, transactionId, paid](bool) {
        if (paid) return Deliver(transactionId);
        Refuse(id, "PaymentDeclined");
    });
}

void StoreSandbox::Deliver(const std::string& transactionId) {
    const Payments payments = Unfinished();
    const auto payment = payments.find(transactionId);
    // Null for an unknown transaction and for a payment whose product is off the shelf, which then
    // stays stored.
    const StoreProduct* product = payment == payments.end() ? nullptr : Find(payment->second);
    if (listener && product) listener->ProcessPurchase({*product, transactionId});
}

void StoreSandbox::Refuse(const std::string& id, std::string_view reason) {
    // Only the id is filled in, so that products missing from the shelf can be refused too.
    if (listener) listener->OnPurchaseFailed({id, false, {}}, reason);
}

void StoreSandbox::Complete(const std::string& transactionId) {
    replies.Answer(service, [this, transactionId](bool heard) {
        // Read when the answer arrives, because payments may have been added since the call.
        Payments payments = Unfinished();
        if (heard && payments.erase(transactionId) > 0) state.Set(unfinishedKey, payments);
    });
}

StoreSandbox::Payments StoreSandbox::Unfinished() const {
    Payments payments;
    // A missing key gives null, which has no items, and values that are not strings are passed
    // over.
    for (const auto& payment : state.Get(unfinishedKey).items()) {
        if (const auto id = JsonRead::AsString(payment.value())) payments[payment.key()] = *id;
    }
    return payments;
}

}  // namespace Platform
