/*
 * Shows a stage's progress as a bar and a figure, and plays the run from one stage to another.
 * InitData and UpdateUI draw the stage that the view holds. The run takes its stages from the
 * shared manager instead and draws them through UpdateTempUI, which leaves the held stage as it
 * is. A caller's callback is also called when there is nothing to animate, so that whatever waits
 * for it can go on.
 */
#include "matchpass/views/MissionPassProgressView.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "matchpass/progress/MissionPassCheckPointManager.h"

namespace MetaLayer::MissionPass {

using namespace Engine;
using Holder = MissionPassGameEventDataManager;

namespace {

constexpr float fillSeconds = 0.5f;
constexpr float leadIn = 0.5f;
constexpr float afterFill = 0.4f;
constexpr float betweenStages = 0.5f;
constexpr float particleSeconds = 0.6f;

}  // namespace

void MissionPassProgressView::InitData(std::shared_ptr<MissionPassCheckPoint> checkPoint) {
    _checkPoint = std::move(checkPoint);
    _target = _checkPoint ? _checkPoint->GetMission().GetTarget() : 0;
    InitUI();
}

void MissionPassProgressView::InitUI() {
    if (_textCurrentCheckPoint && Holder::UserProgress)
        _textCurrentCheckPoint->text = std::to_string(Holder::UserProgress->currentCheckPoint);
    UpdateUI();
}

void MissionPassProgressView::UpdateUI() {
    if (_checkPoint) Show(_checkPoint->GetMission().GetProgress(), _target);
}

void MissionPassProgressView::Show(int progress, int target) {
    // With fullProgress at 0.8, 3 of 4 fills the image to 0.6 and a finished stage to 0.8. A
    // target of 0 fills it to 1 instead of dividing by zero.
    if (_imageProgress) _imageProgress->fillAmount = target > 0 ? fullProgress * float(progress) / float(target) : 1;
    if (_textProgress) _textProgress->text = fmt::format("{}/{}", std::min(progress, target), target);
}

void MissionPassProgressView::UpdateTempUI(const MissionPassMission& mission, int index) {
    if (_textCurrentCheckPoint) _textCurrentCheckPoint->text = std::to_string(index);
    _target = mission.GetTarget();
    Show(mission.GetProgress(), _target);
}

void MissionPassProgressView::PlayParticle() {
    if (!_particle) return;
    _particle->SetActive(true);
    // The copied handle is checked when the time is up, as the effect may be gone by then.
    Tweens::After(*this, particleSeconds, [particle = _particle] {
        if (particle) particle->SetActive(false);
    });
}

void MissionPassProgressView::PlayAnimationIncrease(int startIndex, int endIndex, bool skipAnimation, Action callback) {
    const auto manager = Holder::CheckPointManager;
    if (!manager || !manager->IsInitialized()) {
        if (callback) callback();
        return;
    }
    const int last = int(manager->GetCheckPoints().size()) - 1;
    // The end is capped first because it bounds the start: with 31 stages, a call for 29 to 40
    // plays 29 to 30. The clamp needs an end of at least 0.
    endIndex = std::min(endIndex, last);
    startIndex = std::clamp(startIndex, 0, endIndex);
    Log::Info("{} {}", startIndex, endIndex);
    if (skipAnimation) {
        UpdateTempUI(manager->GetCheckPointByIndex(endIndex)->GetMission(), endIndex);
        if (callback) callback();
        return;
    }

    // With equal ends the sequence only sets the values: no waits, a fill of zero length and no
    // particle.
    const bool moves = startIndex != endIndex;
    const Tween sequence = Tweens::Sequence(*this);
    if (moves) sequence.AppendInterval(leadIn);
    for (int i = startIndex; i <= endIndex; ++i) {
        // The stages are held, so that a refresh while the bar runs cannot pull them away.
        const auto stage = manager->GetCheckPointByIndex(i);
        const auto next = manager->GetCheckPointByIndex(i + 1);
        const MissionPassMission& mission = stage->GetMission();
        const float to =
            mission.GetTarget() > 0 ? fullProgress * float(mission.GetProgress()) / float(mission.GetTarget()) : 1;
        // Runs when the bar has reached its mark, so the figure and the stage number change after
        // the fill and not before it.
        const auto arrive = [this, stage, i, moves] {
            UpdateTempUI(stage->GetMission(), i);
            if (!stage->IsComplete() || !moves) return;
            PlayParticle();
            if (_panelCurrentCheckPointNuber)
                Tweens::Scale(*_panelCurrentCheckPointNuber, 1.1f, 0.22f).Looped(2, Tween::Loop::Yoyo).Delayed(0.1f);
        };
        if (_imageProgress) {
            sequence.Append(Tweens::Fill(*_imageProgress, to, moves ? fillSeconds : 0).Eased(Ease::Linear));
        }
        sequence.AppendCallback(arrive);
        if (moves) sequence.AppendInterval(afterFill);
        // A finished stage hands the bar to its successor, at the end of the run too, which then
        // rests on the next stage at 0. Without a next stage the bar keeps its fill.
        if (stage->IsComplete() && next) {
            sequence.AppendCallback([this, next, i] {
                if (_imageProgress) _imageProgress->fillAmount = 0;
                if (_textProgress) _textProgress->text = fmt::format("0/{}", next->GetMission().GetTarget());
                if (_textCurrentCheckPoint) _textCurrentCheckPoint->text = std::to_string(i + 1);
            });
        }
        if (moves && i != endIndex) sequence.AppendInterval(betweenStages);
    }
    // The callback comes after every wait: from stage 3 to 4 that is 0.5 + 2 × (0.5 + 0.4) + 0.5 =
    // 2.8 s.
    if (callback) sequence.AppendCallback(std::move(callback));
}

}  // namespace MetaLayer::MissionPass
