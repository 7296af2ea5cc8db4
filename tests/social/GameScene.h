#pragma once

#include "app/Scenes.h"
#include "social/core/UserManager.h"
#include "support/ServicesPlay.h"

/// The whole game in this process, on its built-in cloud, signed in as the device's guest.
class GameScene : public ServicesPlay {
protected:
    GameScene() {
        RegisterTemplates();
        Engine::Scene::Build(BuildMainScene);
        WaitUntil([] { return SocialServices::UserManager::HasField(SocialServices::UserField::userId); });
    }
};
