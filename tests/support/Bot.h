#pragma once

#include <span>

#include "support/Journey.h"

/// Plays levels as a player would: it knows only what `see` shows, and does nothing but tap.
/// It closes the ads that get in its way and follows a booster's tutorial. When it is stuck, it throws.
class Bot {
public:
    explicit Bot(Journey& journey) : journey(journey) {}

    /// From wherever a launched game is, presses Play until a level has its toys, and then waits: by default, long
    /// enough for a pile to drop and settle. The boosters named are chosen before the level begins.
    View EnterLevel(double seconds = 4, std::vector<std::string> boosters = {});
    /// Matches every pair. Returns just after the last one has left the board.
    void Win();
    void Match(int pairs);
    /// Takes toys of different types until the holder has that many; seven lose the level.
    void Hold(int count);

    /// The toys in the holder.
    static std::vector<Json> Held(const View& view);

    /// Taps the first of those buttons that is in reach.
    bool TapAny(const View& view, std::span<const char* const> buttons);
    bool TapAny(const View& view, std::initializer_list<const char*> buttons) {
        return TapAny(view, std::span(buttons.begin(), buttons.size()));
    }

private:
    /// The toy to tap next; null for none.
    using Strategy = Json (*)(const View&);

    void Play(Strategy strategy, const std::function<bool(const View&)>& isDone);

    Journey& journey;
};
