#pragma once

#include "engine/scene/Object.h"

namespace Platform {

/// Shows a web page's headings, paragraphs and links in a scrolling view; it runs no scripts. It draws on the canvas
/// above its object, fills that but for its margins, and starts hidden.
class WebView final : public Engine::Component {
public:
    using Callback = std::function<void(const std::string&)>;

    /// Each may be empty.
    struct Callbacks {
        Callback onMessage = {};
        Callback onError = {};
        /// With the page's address.
        Callback onLoaded = {};
        /// With the address of a page, or of a link that the player tapped. A link to the web then opens in the
        /// device's browser; any other is left to this callback.
        Callback onStarted = {};
    };

    void Init(Callbacks newCallbacks) { callbacks = std::move(newCallbacks); }
    /// In canvas units.
    void SetMargins(Engine::Insets margins) { Owner().Stretch(margins); }
    void SetVisibility(bool visible) { frame->SetActive(visible); }

    /// "file://", "https://", or "http://" on this machine. The page arrives on a later frame.
    void LoadURL(const std::string& url);
    /// Sends `prefix` and the view's user agent as a message from the page.
    void ReportUserAgent(const std::string& prefix) const;

private:
    void OnAttach() override;
    Engine::Routine Load(std::string url);
    void Show(const std::string& html);
    void Fail(const std::string& reason);
    void Follow(const std::string& link) const;

    Callbacks callbacks;
    Engine::Handle<Engine::Object> frame;
    Engine::Handle<Engine::Object> page;
    Engine::RoutineHandle loading;
};

}  // namespace Platform
