/*
 * Opens the policy page in a web view that exists only while the page is shown. ShowPolicy turns
 * on the canvas, the shield and the close bar, then creates the view and loads the address;
 * HidePolicy undoes all of it, whether called by the close button, the back key or a repeated
 * ShowPolicy. A page that is no web address is first copied to the data folder and opened from
 * there.
 */
#include "services/PolicyController.h"

#include "engine/core/TextForms.h"
#include "engine/resources/Assets.h"
#include "engine/storage/Storage.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Input.h"
#include "engine/system/Screen.h"
#include "level/states/StateManager.h"
#include "platform/web/WebView.h"

using namespace Engine;
using TextForms::ReplaceAll;

namespace {

std::string SupportMailLink() {
    return "mailto:" + Assets::SettingText("policy.supportMail");
}

}  // namespace

void PolicyController::Awake() {
    Instance = this;
    canvas->SetEnabled(false);
    panelClosePolicy->SetActive(false);
    // The bar's real height replaces the default, so the web view starts right below the bar.
    topMargin = int(panelClosePolicy->Size().y);
}

void PolicyController::ShowPolicy() {
    Log::Info("ShowPolicy Subscription");
    // Closes a page that is still open, which would otherwise leave a second web view behind.
    if (webViewObject) HidePolicy();
    canvas->SetEnabled(true);
    StateManager::I().EnableShield();
    panelClosePolicy->SetActive(true);
    CreateWebView();
    // An address with "https" passes this test as well. Spaces are replaced in both kinds, since a
    // URL may not contain them and a folder's path may.
    webViewObject->LoadURL(ReplaceAll(Url.starts_with("http") ? Url : CopyLocalPage(), " ", "%20"));
}

void PolicyController::HidePolicy() {
    canvas->SetEnabled(false);
    StateManager::I().DisableShield();
    panelClosePolicy->SetActive(false);
    if (webViewObject) webViewObject->Owner().Destroy();
    webViewObject = nullptr;
}

// Late, so that the screen below, which the shield keeps from the key, does not get the same press.
void PolicyController::LateUpdate() {
    if (canvas->IsEnabled() && Input::KeyDown(Input::Key::Back)) HidePolicy();
}

void PolicyController::CreateWebView() {
    auto& view = canvas->Owner().AddChild("WebViewObject").Add<Platform::WebView>();
    const auto onLoaded = [&view](const std::string& address) {
        Log::Info("CallOnLoaded[{}]", address);
        view.ReportUserAgent("ua=");
    };
    const auto onStarted = [](const std::string& address) {
        Log::Info("CallOnStarted[{}]", address);
        // When the page starts to load the support link, a mail with the game's own subject and
        // body is opened.
        if (address == SupportMailLink()) SendEmail();
    };
    view.Init({
        .onMessage = [](const std::string& message) { Log::Info("CallFromJS[{}]", message); },
        .onError = [](const std::string& error) { Log::Info("CallOnError[{}]", error); },
        .onLoaded = onLoaded,
        .onStarted = onStarted,
    });
    view.SetMargins({.top = float(topMargin)});
    view.SetVisibility(true);
    webViewObject = view;
}

std::string PolicyController::CopyLocalPage() const {
    // For "policy.html" this copies policy.jpg, policy.js and policy.html. A file that fails with
    // a runtime_error is logged, and the loop goes on with the next.
    for (const char* extension : {".jpg", ".js", ".html"}) {
        const std::string name = ReplaceAll(Url, ".html", extension);
        try {
            Files::WriteAtomically(Storage::Folder() / name, Assets::ReadText(name));
        } catch (const std::runtime_error& error) {
            Log::Warning("PolicyController: {} is skipped: {}", name, error.what());
        }
    }
    return "file://" + (Storage::Folder() / Url).string();
}

void PolicyController::SendEmail() {
    const std::string body =
        fmt::format("\n\n\n\n\nApp name: {0}\nVersion: {1}\nLanguage: {2}\nModel: {3}", Device::AppName(),
                    Device::AppVersion(), Device::LanguageName(), Device::Model());
    Device::OpenLink(fmt::format("{}?subject={}&body={}", SupportMailLink(),
                                 MyEscapeURL("Oaken Drift - Privacy Policy Question"), MyEscapeURL(body)));
}

std::string PolicyController::MyEscapeURL(std::string_view text) {
    return TextForms::EscapeUrl(text);
}

float PolicyController::ConvertScreenToGameWorld(float value) {
    // With a reference height of 1920, 600 pixels on a 2400-pixel screen become 480.
    return value * Screen::ReferenceSize.y / Screen::Size().y;
}
