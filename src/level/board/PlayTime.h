#pragma once

/// How long the game has been played today, and which marks of that were passed.
class PlayTime {
public:
    void InitTrackingDuration();
    /// Stores the count, and notes each mark that it has reached.
    void CheckAndTrackDuration();

    /// In seconds.
    float durationCounter = 0;

private:
    void ResetOnNewDay();
};
