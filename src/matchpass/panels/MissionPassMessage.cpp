#include "matchpass/panels/MissionPassMessage.h"

#include "engine/core/Log.h"
#include "engine/system/Input.h"
#include "engine/tween/Tweens.h"

namespace MetaLayer::MissionPass {

using namespace Engine;

namespace {

constexpr float popSeconds = 0.3f;

}  // namespace

void MissionPassMessage::Awake() {
    SetInstance(this);
    HideMessage();
}

void MissionPassMessage::Update() {
    if (Input::PointerDown()) HideMessage();
}

void MissionPassMessage::HideMessage() {
    if (!_rectTransformArrow) return;
    Tweens::Kill(*_rectTransformArrow);
    _rectTransformArrow->SetActive(false);
}

void MissionPassMessage::ShowMessage(Vec3 position, const std::string& message) {
    if (!_rectTransformArrow) return;
    Object& arrow = *_rectTransformArrow;
    Tweens::Kill(arrow);
    arrow.SetScale(0);
    arrow.SetActive(true);
    Tweens::Scale(arrow, 1, popSeconds).Eased(Ease::OutBack);
    if (_textMessage) _textMessage->text = message;

    // The body hangs away from the tap, towards the middle of the screen, so that it never leaves it. The pointer
    // turns to face the tap; the text is never turned.
    const Vec3 centre = Owner().Position();
    const bool left = position.x < centre.x;
    const bool above = position.y >= centre.y;
    arrow.SetPosition(position + Vec3(0, above ? -yOffset : yOffset, 0));
    arrow.SetLocalEuler({0, 0, above ? 180.f : 0.f});
    if (!_rectTransformBackground) return;
    _rectTransformBackground->SetLocalEuler({0, 0, above ? 180.f : 0.f});
    _rectTransformBackground->SetAnchoredPosition(above ? (left ? _topLeftPosition : _topRightPosition)
                                                        : (left ? _bottomLeftPosition : _bottomRightPosition));
    if (_textMessage) _textMessage->Owner().SetEuler(Vec3(0));
}

}  // namespace MetaLayer::MissionPass
