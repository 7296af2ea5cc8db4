#pragma once

/// The game's analytics events. With no client attached, an event goes nowhere.
class GameEventLog {
public:
    static void LogSession(int /*count*/) {}
};
