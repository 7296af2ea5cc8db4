/*
 * Shows the bubble of a tapped reward and hides it again on the next press. ShowMessage restarts
 * the pop animation, lets ShowItems turn sprite tags into icons with amounts, falls back to plain
 * text when there are none, and then places the bubble according to the quarter of the screen that
 * was tapped. The arrow is the root that is shown, scaled and hidden, so the methods do nothing
 * without it.
 */
#include "matchpass/panels/MissionPassMessage.h"

#include <regex>

#include "engine/core/Log.h"
#include "engine/core/TextForms.h"
#include "engine/system/Input.h"
#include "engine/tween/Tweens.h"
#include "matchpass/MissionPassFacades.h"
#include "matchpass/views/PassArt.h"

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
    // The pop tween is stopped first, so that it does not go on scaling a hidden bubble.
    Tweens::Kill(*_rectTransformArrow);
    _rectTransformArrow->SetActive(false);
}

// Each match yields a code and the text up to the next tag: "<sprite name=C> +100" gives "C" and
// "+100". Tags beyond the number of item slots are ignored.
bool MissionPassMessage::ShowItems(const std::string& message) {
    static const std::regex tag(R"(<sprite name=([A-Za-z0-9_]+)>\s*([^<]*))");
    std::size_t shown = 0;
    for (auto match = std::sregex_iterator(message.begin(), message.end(), tag);
         match != std::sregex_iterator() && shown < _items.size(); ++match, ++shown) {
        const Item& item = _items[shown];
        const auto type = MissionPassRewardTypeManager::GetRewardType((*match)[1].str());
        const auto* sprites = PassSprites();
        // A code that the table does not know has no picture, rather than the last one that this item showed.
        if (item.icon) ShowPicture(*item.icon, type && sprites ? sprites->GetSpriteByName(type->RewardName) : Sprite());
        if (item.amount) item.amount->text = TextForms::Trim((*match)[2].str());
    }
    // Icons sit inside a parent that also gets switched, so unused slots left from a longer
    // message disappear as a whole.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i].icon) _items[i].icon->Owner().Parent()->SetActive(i < shown);
    }
    return shown > 0;
}

void MissionPassMessage::ShowMessage(Vec3 position, const std::string& message) {
    if (!_rectTransformArrow) return;
    Object& arrow = *_rectTransformArrow;
    Tweens::Kill(arrow);
    // Scaling to zero before activation keeps the bubble from flashing at full size before the
    // tween starts.
    arrow.SetScale(0);
    arrow.SetActive(true);
    Tweens::Scale(arrow, 1, popSeconds).Eased(Ease::OutBack);
    const bool hasItems = ShowItems(message);
    if (_textMessage) {
        _textMessage->text = hasItems ? "" : message;
        _textMessage->Owner().SetActive(!hasItems);
    }

    // The body hangs away from the tap, towards the middle of the screen, so that it never leaves it. The pointer
    // turns to face the tap; the text is never turned.
    const Vec3 centre = Owner().Position();
    // A tap exactly on the centre counts as right and above. For a tap above, the arrow moves down
    // by yOffset and turns by 180 degrees.
    const bool left = position.x < centre.x;
    const bool above = position.y >= centre.y;
    arrow.SetPosition(position + Vec3(0, above ? -yOffset : yOffset, 0));
    arrow.SetLocalEuler({0, 0, above ? 180.f : 0.f});
    if (!_rectTransformBackground) return;
    // The same half turn cancels the arrow's, 180 + 180 = 360, so the body stays upright.
    _rectTransformBackground->SetLocalEuler({0, 0, above ? 180.f : 0.f});
    _rectTransformBackground->SetAnchoredPosition(above ? (left ? _topLeftPosition : _topRightPosition)
                                                        : (left ? _bottomLeftPosition : _bottomRightPosition));
    if (_textMessage) _textMessage->Owner().SetEuler(Vec3(0));
}

}  // namespace MetaLayer::MissionPass
