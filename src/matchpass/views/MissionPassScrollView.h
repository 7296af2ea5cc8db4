#pragma once

#include "engine/ui/ScrollView.h"

namespace MetaLayer::MissionPass {

/// Brings a row of the list to the middle of the view.
class MissionPassScrollView : public Engine::Component {
public:
    void CenterOnItem(Engine::Handle<Engine::Object> target, float duration, float delay);

    static Engine::Vec3 GetWidgetWorldPoint(const Engine::Object& widget);
    static Engine::Vec3 GetWorldPointInWidget(const Engine::Object& widget, Engine::Vec3 worldPoint);

    Engine::Handle<Engine::ScrollView> scrollView;
};

}  // namespace MetaLayer::MissionPass
