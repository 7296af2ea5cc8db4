/*
 * Gives events their default start, home button and popup behaviour, taking asset data and
 * template from the demo fields when isDemoGameEvent is set and from the event's folders
 * otherwise.
 */
#include "events/GameEvent.h"

#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "events/GameEventExtensions.h"

namespace PMQGameEvent {

using namespace Engine;
using namespace FolderPathExtensions;

void GameEvent::Start() {
    AssetData =
        isDemoGameEvent ? DemoAssetData : GameEventAssetData::Load(GetConfigFilePath(*this, "GameEventAssetData"));
    if (AssetData) audioSystem.emplace(AssetData->GameEventAudioList);
}

void GameEvent::RefreshInHomeButton() {
    Log::Info("RefreshInHomeButton ");
    const bool shown = IsEnableInHomeUI();
    if (InHomeButton) InHomeButton->SetActive(shown);
    // The flag goes on the event's own object, not on the button, and is updated even when
    // InHomeButton is empty.
    Owner().GetOrAdd<IgnoreLayout>().SetEnabled(!shown);
}

void GameEvent::Show() {
    if (isDemoGameEvent) {
        GameEventExtensions::Show(this, DemoPopup);
    } else {
        GameEventExtensions::Show(this, GetVariantPrefabPath(*this, "GE_Popup"));
    }
}

}  // namespace PMQGameEvent
