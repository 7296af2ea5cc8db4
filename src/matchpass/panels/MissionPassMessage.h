#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "matchpass/support/SceneSingleton.h"

namespace MetaLayer::MissionPass {

/// The bubble that explains a tapped reward. It points at the tap and turns away from the nearest corner, and the
/// next tap anywhere hides it.
class MissionPassMessage : public SupportLib::SceneSingleton<MissionPassMessage> {
public:
    void ShowMessage(Engine::Vec3 position, const std::string& message);
    void HideMessage();

    Engine::Handle<Engine::Object> _rectTransformBackground;
    Engine::Handle<Engine::Object> _rectTransformArrow;
    Engine::Handle<Engine::Text> _textMessage;
    /// The text shows sprite tags, such as "<sprite name=C> +100", as these icons with their amounts.
    struct Item {
        Engine::Handle<Engine::Image> icon;
        Engine::Handle<Engine::Text> amount;
    };
    std::vector<Item> _items;
    Engine::Vec2 _topLeftPosition{0};
    Engine::Vec2 _topRightPosition{0};
    Engine::Vec2 _bottomLeftPosition{0};
    Engine::Vec2 _bottomRightPosition{0};
    float yOffset = 10;

private:
    /// False when the message holds no sprite tag.
    bool ShowItems(const std::string& message);

    void Awake() override;
    void Update() override;
};

}  // namespace MetaLayer::MissionPass
