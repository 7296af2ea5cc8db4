#pragma once

#include "matchpass/views/MissionPassRewardView.h"

namespace MetaLayer::MissionPass {

/// One row of the list: the stage's number, its free and premium cells, its completion fill and tag, and the line
/// that marks where the player stands.
class MissionPassCheckPointWidget : public Engine::Component {
public:
    void InitData(std::shared_ptr<MissionPassCheckPoint> checkPoint, int checkPointIndex);
    void InitUI();
    void UpdateUI(bool hasAnimation);
    void SetComplete(bool isComplete);
    void SetCheckPointFillAmount(float amount);
    void SetImageTag(const Engine::Sprite& picture);
    void PlayAnimationFill(bool skipAnimation, float delay);
    void ShowLineYellow(bool isLeft, bool hasAnimation);
    void HideLineYellow(bool isLeft, bool hasAnimation);
    bool IsReadyToClaim() const;
    bool IsClaimOrReadyClaim() const;

    const std::shared_ptr<MissionPassCheckPoint>& GetCheckPointData() const { return missionPassCheckPoint; }
    Engine::Handle<MissionPassRewardView> GetRewardFree() const { return _rewardFree; }
    Engine::Handle<MissionPassRewardView> GetRewardVip() const { return _rewardVIP; }

    std::shared_ptr<MissionPassCheckPoint> missionPassCheckPoint;
    Engine::Handle<Engine::Text> _textCheckPoint;
    Engine::Handle<MissionPassRewardView> _rewardFree;
    Engine::Handle<MissionPassRewardView> _rewardVIP;
    int _checkPointIndex = 0;
    Engine::Handle<Engine::Object> _gameObjectStar;
    Engine::Handle<Engine::Image> _imageCheckPoint;
    Engine::Handle<Engine::Image> _imageTag;
    /// The complete tag, then the incomplete one.
    std::array<Engine::Sprite, 2> _spritesTag;
    Engine::Handle<Engine::Object> _rectTransformLineYellow;
};

}  // namespace MetaLayer::MissionPass
