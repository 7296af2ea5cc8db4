/*
 * Runs the level screen's two tutorials: the matching instructions with a compliment between them,
 * and the one that points at a booster button. The first goes from ShowTutAnimation1 to
 * ShowTutAnimation2, whose chain of tweens is kept in tutSequence so that EndTut and ResetTut can
 * stop it midway. The second starts in CheckAndShowBoosterTut, which picks a booster to highlight,
 * and LowLight takes the highlight down again.
 */
#include "level/board/GameManager.h"
#include "level/data/GameData.h"
#include "level/hud/StateGame.h"
#include "screens/audio/AudioSystem.h"

using namespace Engine;

namespace {

constexpr const char* TutInstructionContent1 = "Tap two identical objects to match!";
constexpr const char* TutInstructionContent2 = "Match all objects to win the level!";
constexpr float fadeTime = 0.3f;
constexpr float praiseTime = 1;

constexpr float dimTime = 0.2f;
// Above the highlighted button.
constexpr float instructionRise = 300;
constexpr float handRise = 50;

}  // namespace

// The loop has no end of its own, so whoever hides the hand must kill it, as LowLight does. The
// kill and the reset to full size let a second call start cleanly instead of from the middle of a
// stroke.
void KeepTapping(Object& hand) {
    constexpr float pressedScale = 0.9f;
    constexpr float strokeTime = 0.3f;
    Tweens::Kill(hand);
    hand.SetScale(1);
    Tweens::Sequence(hand)
        .Append(Tweens::Scale(hand, pressedScale, strokeTime))
        .Append(Tweens::Scale(hand, 1, strokeTime))
        .Looped(Tween::Forever)
        .RealTime();
}

void StateGame::ShowTutAnimation1() {
    TutInstruction->Owner().SetActive(true);
    TutInstruction->alpha = 0;
    TextTutInstruction->text = TutInstructionContent1;
    Tweens::Fade(*TutInstruction, 1, fadeTime);
    AudioSystem::playEffect("Correct", 1);
}

// With the present times the chain lasts 0.3 + 0.3 + 0.2 + 0.1 + 1 + 0.3 + 0.3 = 2.5 seconds. The
// compliment overshoots to 1.2, dips to 0.9 and settles at 1.
void StateGame::ShowTutAnimation2() {
    Object& praise = Compliment->Owner();
    praise.SetActive(true);
    praise.SetScale(0);
    Compliment->alpha = 0;
    // Runs while the instruction is at alpha 0, between its fade out and its fade in, so the
    // player does not see the text change.
    const auto nextInstruction = [this] {
        AudioSystem::playEffect("Correct", 1);
        TextTutInstruction->text = TutInstructionContent2;
    };
    tutSequence = Tweens::Sequence(*this)
                      .Append(Tweens::Fade(*TutInstruction, 0, fadeTime))
                      .AppendCallback([] { AudioSystem::playEffect("create_bonus", 1); })
                      .Append(Tweens::Fade(*Compliment, 1, fadeTime))
                      .Join(Tweens::Scale(praise, 1.2f, fadeTime))
                      .Append(Tweens::Scale(praise, 0.9f, 0.2f))
                      .Append(Tweens::Scale(praise, 1, 0.1f))
                      .AppendInterval(praiseTime)
                      .Append(Tweens::Fade(*Compliment, 0, fadeTime))
                      .AppendCallback(nextInstruction)
                      .Append(Tweens::Fade(*TutInstruction, 1, fadeTime));
}

void StateGame::EndTut() {
    // A quick player wins while still being praised, and needs no further instruction.
    tutSequence.Kill();
    // The fades set out from whatever alpha the stopped chain left. Both objects stay active
    // afterwards; ResetTut switches them off.
    Tweens::Fade(*Compliment, 0, fadeTime);
    Tweens::Fade(*TutInstruction, 0, fadeTime);
}

void StateGame::ResetTut() {
    // An instruction fade from ShowTutAnimation1 or EndTut is not part of tutSequence, so it has
    // to be stopped separately.
    Tweens::Kill(*TutInstruction);
    tutSequence.Kill();
    TutInstruction->Owner().SetActive(false);
    Compliment->Owner().SetActive(false);
}

// The board stays locked until the booster is used, so there must be one to use.
bool StateGame::CheckAndShowBoosterTut() {
    // Returns true when a tutorial was put up. At freezeLevel with no freeze in stock, for
    // example, the first test fails and nothing is highlighted for it.
    const int level = GameData::GetCurrentLevel();
    if (level == freezeLevel && !GameData::UsedToUseFreeze() && GameData::GetFreeze() > 0) {
        HighlightFreeze();
        return true;
    }
    if (level == hintLevel && !GameData::UsedToUseHint() && GameData::GetHint() > 0) {
        HighLightHint();
        return true;
    }
    return false;
}

void StateGame::Highlight(const Booster& booster) {
    GameManager::I().OnTutorialBooster();
    Object& dim = BoosterTutCanvasgroup->Owner();
    dim.SetActive(true);
    BoosterTutCanvasgroup->alpha = 0;
    Tweens::Fade(*BoosterTutCanvasgroup, 1, dimTime);

    Object& button = booster.button->Owner();
    // The button takes the dimmer's place among the siblings. Its old index is not kept here, so
    // the caller must note it beforehand and hand it to LowLight.
    button.SetSiblingIndex(dim.SiblingIndex());
    const Vec3 at = button.Position();
    booster.tutInstruction->SetActive(true);
    // The instruction keeps its own x and takes just its height from the button, while the hand
    // follows both. For a button at y = -700 they land at -400 and -650.
    booster.tutInstruction->SetPosition({booster.tutInstruction->Position().x, at.y + instructionRise, 0});
    booster.tutHand->SetActive(true);
    booster.tutHand->SetPosition({at.x, at.y + handRise, 0});
    KeepTapping(booster.tutHand);
}

void StateGame::LowLight(const Booster& booster, int siblingIndex) {
    booster.button->Owner().SetSiblingIndex(siblingIndex);
    Tweens::Kill(*BoosterTutCanvasgroup);
    BoosterTutCanvasgroup->Owner().SetActive(false);
    Tweens::Kill(*booster.tutHand);
    booster.tutHand->SetActive(false);
    booster.tutInstruction->SetActive(false);
}
