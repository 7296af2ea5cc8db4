#pragma once

/// Sends the player to the game's page in the store, and remembers having done so.
class RatingCotroller {
public:
    RatingCotroller() = delete;

    static bool isRated();
    static void Rate();
    /// Only opens the page.
    static void RedirectRate();
};
