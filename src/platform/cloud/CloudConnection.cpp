/*
 * Puts the cloud services on one shared link and moves them forward from the main loop. Services
 * only queue requests; their answers reach callers when Pump calls Deliver. The latest connection
 * made registers itself as the instance, which the static access relies on.
 */
#include "platform/cloud/CloudConnection.h"

#include "engine/core/TextForms.h"

namespace Platform {
namespace {

CloudConnection* instance = nullptr;

}  // namespace

CloudConnection::CloudConnection(const CloudOptions& options)
    : isDeterministic(options.isDeterministic), link(options), remote(link, options), web(link, options) {
    instance = this;
}

CloudConnection::~CloudConnection() {
    // A newer connection may have registered since, and it must stay reachable.
    if (instance == this) instance = nullptr;
}

CloudConnection& CloudConnection::Instance() {
    if (!instance) throw std::logic_error("There is no connection to the cloud.");
    return *instance;
}

bool CloudConnection::Exists() {
    return instance != nullptr;
}

Task<> CloudConnection::CheckReadiness() {
    return link.Prepare("readiness").WithoutResult();
}

Task<Json> CloudConnection::CallFunction(const std::string& name, Json parameters) {
    if (parameters.is_null()) parameters = Json::object();
    if (name == "generateAccessToken") parameters["installSecret"] = Authentication::InstallSecret();
    return authentication.Send("functions", "functions/" + Engine::TextForms::EscapeUrl(name), parameters);
}

void CloudConnection::Pump() {
    // Polls go out first, so that a deterministic run waits for them too and Deliver hands them
    // over in this same frame.
    documents.PollListeners();
    if (isDeterministic) Drain();
    link.Deliver();
}

void CloudConnection::Drain() {
    link.WaitForAnswers();
}

}  // namespace Platform
