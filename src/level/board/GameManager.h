#pragma once

#include "engine/Engine.h"
#include "engine/core/RunStatics.h"
#include "level/board/DragableObject.h"
#include "level/board/PlayTime.h"
#include "level/board/SavedBoard.h"
#include "services/framework/SceneSingleton.h"

namespace Engine {
class Camera;
class ParticleSystem;
}  // namespace Engine
class AdBreakCountDown;
class ClockController;
class StateGame;

/// Runs one level at a time: the pile, the holder, the boosters, the end of the level and its saving.
/// Levels go by their index; 0 is the tutorial.
class GameManager final : public AFramework::SceneSingleton<GameManager> {
public:
    using Toy = Engine::Handle<DragableObject>;
    using Toys = std::vector<Toy>;

    // ---- The level (GameManager.cpp)

    void StartNewLevel();
    /// Restores the saved board, or starts a new level when there is none.
    void OnPlayClicked();
    void OnStartNewLevel() { ResetInterTimeCounter(false); }

    /// The number of pairs.
    static int GetObjectCountByLevel(int level);
    /// The chance that the next pair is of another type.
    static float GetRandomValueByLevel(int level);
    static float GetTimeByLevel(int level);

    /// A level was started or restored, and the player has not gone home since.
    bool IsStarted() const { return isStarted; }
    void SetIsStarted(bool started) { isStarted = started; }
    /// The pile is dropping, or the magnet is at work.
    bool IsSpawning() const { return isSpawning; }
    /// The toys are in place, and the level is neither won nor lost, nor about to be.
    bool IsInProgress() const;
    /// Every toy that is not matched yet, held ones included.
    const Toys& DragableObjects() const { return dragableObjects; }
    /// 0 exactly when no toy is left.
    int PairCount() const { return pairCount; }

    /// The level being played. It stays that of a cleared level until the next one starts.
    int currentLevel = 0;
    /// Set while a pair waits in the holder to be matched.
    static inline bool disablePause = false;

    // ---- The board's limits (GameManagerBounds.cpp)

    /// The limits follow from where the camera sees the screen's corner.
    void MeasureScreen();
    float TopLimit() const;
    float BotLimit() const;
    float LeftLimit() const;
    float RightLimit() const;
    Engine::Vec3 GetRandomPosInBound(int index) const;
    void UpdateBoundsObject();
    static Engine::Vec2 WorldToCanvasPosition(const Engine::Object& canvas, const Engine::Camera& camera,
                                              Engine::Vec3 position);
    /// How much narrower than the reference phone the screen is; at most 1.
    static float RatioScale();

    static constexpr Engine::Vec3 underBoxScale{0.49783996f, 0.10554562f, 0.20559171f};
    float leftOffset = -2;
    float rightOffset = -2;
    float topOffset = 0;
    float bottomOffset = 0;

    // ---- Filling the board (GameManagerPile.cpp)

    Engine::Routine SpawnDragableObject(int objectCount, int startIndex);
    void SpawnTutorial();
    void PlayAnimHand();
    void UpdatePairCount();

    // ---- Touch, the holder and matching (GameManagerHolder.cpp)

    /// The toy of the pile that a tap on this pixel takes, or none.
    Toy GetClickedObject(Engine::Vec2 pixel) const;
    bool IsHeld(Toy toy) const;
    void AddObjectToHolder(Toy toy, bool isHint, bool vibrate);
    /// Every slot is taken, and there is no pair among them.
    bool CheckFull() const;
    /// The held toys of a type.
    Toys Check(int index) const;

    // ---- Ad breaks (GameManagerAds.cpp)

    /// Seconds of play since the last ad.
    float IntersTimeCounter() const { return intersTimeCounter; }
    bool CanShowIntersGame() const;
    bool BasicCheckCanShowInterWhenMatch() const;
    /// Restarts this counter, the general one and the ad break's countdown.
    void ResetInterTimeCounter(bool anim);

    // ---- Winning, losing and leaving (GameManagerEnding.cpp)

    /// Reports a win that KeepWin has stored.
    void OnClear();
    void AfterClockAddStar();
    /// Opens the popup that follows the stars: the new pack's, when the win has earned one, or the clear popup.
    static void DecideWhereToGo();
    void OnTimeUp();
    void OnContinue();
    /// Throws the held toys back onto the pile.
    void OnContinue01();
    void OnPause();
    void OnResume();
    /// Clears the table. A saved board stays saved.
    void OnGobackHome();
    void OnGameToHome() { OnGobackHome(); }
    /// Before a restart, so that it brings other toys.
    void IncreaseStartIndex();

    // ---- Boosters (GameManagerBoosters.cpp)

    bool CanHint() const;
    bool CanUseBooster() const;
    void OnHint();
    void OnFreeze();
    void DoMagnetThing();
    /// A partner for the toy; any toy at all for none.
    Toy GetHintObject(Toy drag) const;
    /// Locks the board until the highlighted booster is used.
    void OnTutorialBooster() { isTutorialBooster = true; }
    void EndTutorialBoosterHint();
    void EndTutorialBoosterFreeze();

    // ---- The saved board (GameManagerSaving.cpp)

    /// Saves a level that is in progress; never the tutorial.
    void CheckAndSaveGame();
    void UpdateGameData();
    void ClearSaveGame();
    void RestoreGame(const SavedBoard& board);

    // ---- Shortcuts for testers (qa/GameManagerCheats.cpp)

    void CheatKeyBoard();
    void CheatNextLevel();

    // ---- The scene

    Engine::Handle<Engine::Camera> CameraMain;
    Engine::Handle<Engine::Object> UnderBox;
    Engine::Handle<Engine::Object> TopBoundary, BotBoundary, LeftBoundary, RightBoundary;
    /// The holder's slots, from the left.
    std::vector<Engine::Handle<Engine::Object>> ObjectHolders;
    Engine::Handle<Engine::ParticleSystem> ParticleSystem;
    std::vector<Engine::Template> TutorialObjects;

    /// The links of the chute from the top, its mouth, and the object that holds them.
    std::vector<Engine::Handle<Engine::RigidBody>> Piles;
    Engine::Handle<Engine::RigidBody> PileHead;
    Engine::Handle<Engine::Object> PileParent;
    Engine::Handle<Engine::Object> Magnet, LeftMagnet, RightMagnet;

    Engine::Handle<Engine::Object> StateGameRectTransform;
    Engine::Handle<Engine::Object> Hint, Freeze, ComboBarRect;
    /// Points of the board with which those three and the ad break's countdown are level.
    Engine::Handle<Engine::Object> HintWorld, FreezeWorld, ComboBarWorld, AdBreakCountdownWorld;
    Engine::Handle<::ClockController> ClockController;
    Engine::Handle<::AdBreakCountDown> AdBreakCountDown;
    Engine::Handle<Engine::Object> HandTransform;
    Engine::Handle<Engine::Image> HandImage;

private:
    static StateGame& Hud();
    static void Track(const std::string& event);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void ResetLevel();
    void ClearTable();
    void AlignInterface();
    void PutStraysBack();

    DragableObject& Enlist(Engine::Object& object, int type, bool isEventObject);
    void StraightenChute();
    void CreatePairs(int pairs, int startIndex);
    void ShakeChute();
    void HideHand();

    void HandleTouch();
    void Select(Toy toy);
    void Hold(Toy toy, bool isHint, bool vibrate);
    void OganizeHoldObjects();
    void Match(const Toys& sameIndex);
    void ForgetUnpaidPair(int type);
    void OnDragableObjectsRemove();
    void CheckOutOfBox();

    void CheckAdBreak();
    void ShowAudioAdsIconStartLevel();
    void OnReturnToApp();

    void CompleteLevel();
    /// Stores all that a win earns, with its stars, in the frame that ends the level: the popups after it only show
    /// and multiply them.
    void KeepWin(int stars);
    /// The level goes on after a continue: it is saved as it now stands in the frame that ends the refund of a coin
    /// continue, since the loss had emptied the saved board.
    void KeepContinue();

    void UpdateHintButton();
    void UsePreboosters();
    /// Saves the board with the pre-level boosters at work, and so lets go of what Play took for them.
    void SaveWithPreboosters();
    Toys MagnetPicks() const;

    Toys dragableObjects;
    /// Sorted by type.
    Toys holdObjects;
    /// On their way to the holder, sent by a hint.
    Toys hintedObjects;
    /// Pairs that have left the board but have not yet paid their stars. A saved board keeps them in the holder, so
    /// that the restored level matches them again and pays.
    std::vector<SavedBoard::Entry> unpaidPairs;
    Toy currentSelectedDragableObject;
    int pairCount = 0;

    bool isStarted = false;
    bool isSpawning = false;
    bool isComplete = false;
    bool isOutOfBox = false;
    bool disableTouch = true;
    /// A finger is down on the board.
    bool _mouseState = false;

    bool isStartTutorial = false;
    bool isTutorialBooster = false;
    /// 0 outside the tutorial, 1 until its first match, then 2.
    int tutorialIndex = 0;

    float intersTimeCounter = 0;
    /// The first level after a launch starts without an ad, however often the scene is built.
    static inline bool skipSessionBegin = false;
    static inline const bool kept = Engine::RunStatics::Keep(disablePause, skipSessionBegin);
    PlayTime playTime;

    /// The screen's top right corner, on the table.
    Engine::Vec3 screenBounds{0};
    Engine::Vec3 OriginalPilePos{0};
    Engine::Tween pendingResume;
};
