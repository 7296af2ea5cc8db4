/*
 * Turns the events of three services into JSON lines in one journal, each marked with its sink.
 * LogEvent, SendEvent and ReportActivation share Record, which tells the listeners of Recorded
 * before it writes. Only LogEvent depends on collection being enabled, and only it passes on the
 * user fields.
 */
#include "platform/sandbox/AnalyticsSandbox.h"

#include "platform/sandbox/Outcomes.h"
#include "platform/sandbox/SandboxId.h"

namespace Platform {
namespace {

constexpr char service[] = "analytics";

}  // namespace

Engine::Event<const Json&>& AnalyticsSandbox::Recorded() {
    // A static local, so all instances raise the same event and a listener needs no instance to
    // subscribe.
    static Engine::Event<const Json&> recorded;
    return recorded;
}

void AnalyticsSandbox::LogEvent(const std::string& name, const EventParameters& parameters) {
    if (isCollecting) Record("cloud", name, parameters, user);
}

std::string AnalyticsSandbox::InstallId() const {
    return SandboxId("attribution");
}

void AnalyticsSandbox::SendEvent(const std::string& name, const EventParameters& texts) {
    Record("attribution", name, texts);
}

void AnalyticsSandbox::Initialize(Engine::Action onReady) {
    replies.Answer(service, [this, onReady = std::move(onReady)](bool succeeded) {
        isInitialized = succeeded;
        if (succeeded) onReady();
    });
}

void AnalyticsSandbox::ReportActivation() {
    Record("social", "app_activated", {});
}

void AnalyticsSandbox::Record(const char* sink, const std::string& name, const EventParameters& parameters,
                              const Json& sender) {
    if (Outcomes::Is(service, "fail") || Outcomes::Is(service, "silent")) return;
    Json event = {{"sink", sink}, {"name", name}, {"params", parameters.AsJson()}};
    // Raised before "user" is added, so listeners get the event without the id and properties that
    // the journal keeps.
    Recorded().Raise(event);
    if (!sender.is_null()) event["user"] = sender;
    journal.Append(std::move(event));
}

}  // namespace Platform
