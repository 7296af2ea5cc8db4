/*
 * Imitates an offerwall that pays coins for small tasks, with the balance, the finished offers and
 * the recent spends kept in a state file. Content has to be requested before it can be shown, and
 * each showing uses up what was loaded. Showing leads either to a house ad or to a wall of offers,
 * and both pay through Earn and end in Dismiss. Requests for content, balance and spends share one
 * gate, Answer, which turns any lack of connection into a failure.
 */
#include "platform/sandbox/ads/OfferwallSandbox.h"

#include "common/JsonRead.h"
#include "engine/system/Device.h"
#include "platform/sandbox/Outcomes.h"
#include "platform/sandbox/Sheet.h"
#include "platform/sandbox/ads/HouseAds.h"

namespace Platform {

using namespace Engine;
using namespace Theme;

namespace {

constexpr char service[] = "offerwall";
constexpr char currency[] = "Coins";
constexpr char balanceKey[] = "balance";
/// The latest spends that went through, oldest first.
constexpr char spentKey[] = "spent";
// A spend is recognised as a repeat only while its id is among the latest 32.
constexpr std::size_t rememberedSpends = 32;
constexpr char unreachable[] = "The offerwall cannot be reached.";
constexpr int videoPay = 10;

struct Offer {
    /// Its key in the state file.
    const char* id;
    const char* task;
    const char* picture;
    int pay;
};

// The ids share the state file with the balance and the spends, so none may equal their keys.
// Changing an id makes a finished offer open again.
constexpr Offer offers[] = {
    {"greet", "Greet the squirrel", "Items/Mascot", 50},
    {"wind", "Wind the clock", "Items/AlarmClock", 120},
    {"tidy", "Tidy the toy box", "Items/ToyBoxOpen", 300},
};

Widget AddOfferCard(Widget list, const Offer& offer) {
    const Widget card = list.Card(800, 220);
    card.Picture(offer.picture, 170).Pinned(Align::Left, 115, 4);
    card.Note(offer.task, 42).Sized(350, 60).Aligned(Align::Left).At(-15, 48);
    card.Picture("Icons/Coin", 76).At(-144, -30);
    card.Label(fmt::format("+{}", offer.pay), 60).Sized(240, 80).Aligned(Align::Left).At(26, -30);
    return card;
}

}  // namespace

void OfferwallSandbox::Connect(Text sdkKey) {
    replies.Answer(service, [this, hasKey = !sdkKey.empty()](bool succeeded) {
        // Each attempt sets the state anew, so a failed one also ends a connection made earlier.
        isConnected = succeeded && hasKey && Device::IsOnline();
        (isConnected ? onConnectSuccess : onConnectFailure).Raise();
    });
}

void OfferwallSandbox::Answer(std::function<void(bool)> answer) {
    // The connection is checked when the reply comes, so a request made before Connect has been
    // answered can still succeed.
    replies.Answer(service, [this, answer](bool succeeded) { answer(succeeded && isConnected && Device::IsOnline()); });
}

// ---- Content

void OfferwallSandbox::RequestContent(Text placement) {
    Answer([this, placement](bool succeeded) {
        if (!succeeded) return onRequestFailure.Raise(placement, unreachable);
        // With the outcome "empty" the request succeeds but loads nothing. The ready event then
        // stays away, unless an earlier request had already loaded this placement.
        if (!Outcomes::Is(service, "empty")) loaded.insert(placement);
        onRequestSuccess.Raise(placement);
        if (IsContentReady(placement)) onContentReady.Raise(placement);
    });
}

void OfferwallSandbox::ShowContent(Text placement) {
    // Erasing both tests and uses up the content: a second show without a new request does nothing
    // and raises no event.
    if (loaded.erase(placement) == 0) return;
    replies.After(0, [this, placement] {
        if (placement == "video_unit") {
            ShowVideo(placement);
        } else {
            ShowWall(placement);
        }
        onContentShow.Raise(placement);
    });
}

void OfferwallSandbox::ShowVideo(Text placement) {
    const auto close = [this, placement](bool watchedToEnd) {
        if (watchedToEnd) Earn(videoPay);
        Dismiss(placement);
    };
    // The video always shows the first house ad. Its 10 coins are earned before the dismissal is
    // booked, and a player who gives up gets the dismissal alone.
    ShowFullScreen({HouseAd::Number(0), true, [this, placement] { onClick.Raise(placement); }, close});
}

void OfferwallSandbox::ShowWall(Text placement) {
    // Offers reopen only when a wall is opened with all of them done. After the last one is
    // completed, the open wall therefore keeps its ticks until the next visit. Only a stored true
    // counts as done.
    if (std::ranges::all_of(offers, [this](const Offer& offer) { return state.Get(offer.id) == true; })) {
        for (const Offer& offer : offers) state.Set(offer.id, false);
    }

    Sheet& sheet = Sheet::Open();
    sheet.onBack = [this, &sheet, placement] {
        sheet.Close();
        Dismiss(placement);
    };
    const Popup wall = sheet.Popup("Offers", {.width = 940, .hue = Green});
    // The close button and going back run the same action, so either way the sheet closes and the
    // dismissal is reported.
    wall.CloseButton(sheet.onBack);
    wall.Paragraph("Do a good turn, and collect your coins on the home screen.", 780, 42);
    ListOffers(wall.Column(20), placement);
}

void OfferwallSandbox::ListOffers(Widget list, Text placement) {
    // The list is built afresh after each completed offer, which updates the ticks, the button
    // names and the coin total together.
    list->DestroyChildren();
    bool isFirstOpen = true;
    for (const Offer& offer : offers) {
        const Widget card = AddOfferCard(list, offer);
        if (state.Get(offer.id) == true) {
            card.Picture("Icons/Tick", 130).Pinned(Align::Right, -120, 4);
            continue;
        }
        // The offer can be held by reference because it lives in the static array, not in the
        // loop.
        const auto complete = [this, list, placement, &offer] {
            Earn(offer.pay);
            state.Set(offer.id, true);
            onClick.Raise(placement);
            ListOffers(list, placement);
        };
        const Widget button = card.Button("Go", Green, complete).Sized(180, 130).Pinned(Align::Right, -120, 4);
        // The number is the place in the array, counted from one, whether or not earlier offers
        // are done. With the first offer done, the second is "Accept" and the third is "Offer3".
        button.Named(std::exchange(isFirstOpen, false) ? "Accept" : fmt::format("Offer{}", &offer - offers + 1));
    }
    const Widget earned = list.Row(50).Padded({0, 16, 0, 0});
    earned.Note("To collect", 46);
    earned.Pill("Icons/Coin", std::to_string(Balance()));
}

void OfferwallSandbox::Dismiss(Text placement) {
    replies.After(0, [this, placement] { onContentDismiss.Raise(placement); });
}

// ---- Balance

int OfferwallSandbox::Balance() const {
    // A missing balance, or one that does not read as an integer, counts as zero.
    return JsonRead::AsInt(state.Get(balanceKey)).value_or(0);
}

void OfferwallSandbox::Earn(int amount) {
    // The balance is stored before the event is booked, so a listener that asks for it finds the
    // coins included. A sum too large for an int stops at the limit instead of wrapping round. The
    // event carries the amount earned, not the total.
    state.Set(balanceKey, SaturatingAdd(Balance(), amount));
    replies.After(0, [this, amount] { onEarned.Raise(currency, amount); });
}

void OfferwallSandbox::RequestBalance() {
    Answer([this](bool succeeded) {
        if (!succeeded) return onBalanceFailure.Raise(unreachable);
        onBalance.Raise(currency, Balance());
    });
}

void OfferwallSandbox::Spend(int amount, Text spendId) {
    Answer([this, amount, spendId](bool succeeded) {
        if (!succeeded) return onSpendFailure.Raise(unreachable);
        // A known id skips both the checks and the charge but is still answered as spent, so the
        // game can repeat a request whose answer it never got. With a balance of 100, spending 30
        // twice under one id leaves 70.
        if (!HasSpent(spendId)) {
            if (Outcomes::Is(service, "nospend")) return onSpendRefused.Raise("Spends are refused.");
            // A negative amount would add coins when subtracted, so it is refused as well.
            if (amount < 0 || amount > Balance()) return onSpendRefused.Raise("The balance is too low.");
            TakeOnce(amount, spendId);
        }
        // With "lostreply" the coins are gone but no event says so, which lets the game try its
        // retry with the same id.
        if (!Outcomes::Is(service, "lostreply")) onSpent.Raise(currency, Balance());
    });
}

bool OfferwallSandbox::HasSpent(Text spendId) const {
    const Json& spent = state.Get(spentKey);
    return spent.is_array() && std::ranges::count(spent, Json(spendId)) > 0;
}

void OfferwallSandbox::TakeOnce(int amount, Text spendId) {
    // Expects an amount already checked against the balance. Anything but an array under the key
    // is replaced by a new list.
    Json spent = state.Get(spentKey).is_array() ? state.Get(spentKey) : Json::array();
    // Dropping the oldest id before adding one keeps the list at 32 at most.
    if (spent.size() >= rememberedSpends) spent.erase(spent.begin());
    spent.push_back(spendId);
    state.SetAll({{balanceKey, Balance() - amount}, {spentKey, std::move(spent)}});
}

}  // namespace Platform
