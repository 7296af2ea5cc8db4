#pragma once

#include <string_view>

/// A reward that is the player's already, but waits for Claim. It is stored in the frame that empties the chest and
/// taken out in the frame that pays it, so whenever the game is killed it is paid exactly once.
/// A refund works the same way: it is stored with the payment, and withdrawn in the frame that delivers what was paid
/// for; a kill in between gives the payment back.
class PendingReward {
public:
    struct Contents {
        int coins = 0;
        int hints = 0;
        int freezes = 0;
    };

    static const PendingReward Chest;
    static const PendingReward Offerwall;
    /// The coins of a continue that has yet to take effect.
    static const PendingReward Continue;

    /// Pays whatever was never claimed.
    static void PayLeftovers();

    void Add(Contents contents) const;
    int Coins() const;
    /// Empties it. The boosters are paid; the coins are returned for the caller to pay, in this frame.
    [[nodiscard]] int Claim() const;
    /// Empties it without paying.
    void Withdraw() const;

private:
    constexpr explicit PendingReward(std::string_view keyPrefix) : keyPrefix(keyPrefix) {}

    std::string_view keyPrefix;
};
