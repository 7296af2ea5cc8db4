#pragma once

#include "engine/Engine.h"

namespace Platform {
class WebView;
}

/// Shows the privacy policy inside the game, in a web view under a close bar.
class PolicyController final : public Engine::Component {
public:
    static inline Engine::Handle<PolicyController> Instance;

    void ShowPolicy();
    void HidePolicy();
    /// Opens a mail to the support address that names the game and the device.
    static void SendEmail();

    /// A space becomes "%20", which is the only form that mail programs read.
    static std::string MyEscapeURL(std::string_view text);
    /// From pixels to the reference height's units.
    static float ConvertScreenToGameWorld(float value);

    /// A web address, or the name of an ".html" asset.
    std::string Url;
    Engine::Handle<Engine::Canvas> canvas;
    Engine::Handle<Engine::Object> panelClosePolicy;

private:
    void Awake() override;
    void LateUpdate() override;
    void CreateWebView();
    /// Copies the page, with its picture and its script, to the data folder, and returns the copy's address.
    std::string CopyLocalPage() const;

    Engine::Handle<Platform::WebView> webViewObject;
    /// In canvas units.
    int topMargin = 120;
};

void LayOutPolicy(Engine::Object& root);
