#pragma once

#include "engine/core/RunStatics.h"
#include "level/states/GameState.h"

/// Stands before every new level: the player picks the boosters to start it with. A pick is stored, and holds from
/// level to level while the stock lasts.
class StateBoosterSelection final : public GameState {
public:
    static constexpr char MagnetKey[] = "magnetActive";
    static constexpr char TimeKey[] = "timeActive";
    /// The first level indices that offer them.
    static constexpr int firstMagnetLevel = 14;
    static constexpr int firstTimeLevel = 19;

    /// The looks of one booster's switch. An unlocked one shows exactly one of the last three parts.
    struct Faces {
        Engine::Handle<Engine::Object> LockedPart;
        Engine::Handle<Engine::Object> UnlockedPart;
        Engine::Handle<Engine::Text> Quantity;
        Engine::Handle<Engine::Object> ActivePart;
        Engine::Handle<Engine::Object> DisactivePart;
        Engine::Handle<Engine::Object> OutOfStockPart;
    };

    /// Set by the opener for one opening, which then has a close button.
    static inline bool IsFromHome = false;
    static inline const bool kept = Engine::RunStatics::Keep(IsFromHome);

    static bool IsMagnetActive();
    static bool IsTimeActive();
    /// Picked, and taken from the stock by Play for the level now beginning. A level begun without this popup, as
    /// Home's Play does when the saved board cannot be read, has paid for neither, whatever is picked.
    static bool IsMagnetPaidFor();
    static bool IsTimePaidFor();
    static void ResetAllPreboosterStatus();

    /// Play takes the picked boosters from the stock at once, but the level puts them to work only once its pile has
    /// landed, and no board can be saved before then. Until the level's board is saved with them at work, they are
    /// kept in their own keys, so that a game killed in between gives them back at its next start.
    /// In the frame that saves the board with them at work: they are spent for good.
    static void SettleSpentPreboosters();
    /// At a start, before any level: returns what a killed level never put to work.
    static void ReturnSpentPreboosters();

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

    /// Locks, and deselects, what the player has not yet reached.
    void UpdatePreboosterAvaiability();
    /// Shows the stocks, and keeps each stored pick that still has one.
    void CheckHistoryAndUpdateUI();
    void UpdatePreboosterQuantity();
    void ActivePreboosterMaget();
    void ActivePreboosterTime();
    void DisAtivePreboosterMaget();
    void DisActivePreboosterTime();

    void OnMagnetClicked();
    void OnTimeBoosterClicked();
    void OnCloseClicked();
    void OnPlayClicked();

    Engine::Handle<Engine::Text> LevelText;
    Engine::Handle<Engine::Button> ButtonPlay;
    Engine::Handle<Engine::Object> ButtonClose;
    Faces Magnet;
    Faces ExtraTime;
};

void LayOutBoosterSelection(Engine::Object& root);
