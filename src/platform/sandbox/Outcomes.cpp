/*
 * Keeps one word for each service in `settings` and answers from it how that service is to behave.
 * Set checks the name and then the word, and writes nothing unless both pass; Of and Is only read.
 * A service without an entry counts as "ok", so Reset need only empty the map.
 */
#include "platform/sandbox/Outcomes.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/RunStatics.h"

namespace Platform::Outcomes {
namespace {

/// In the order of Outcome.
constexpr std::string_view commonWords[] = {"ok", "fail", "slow", "silent"};

struct Service {
    std::string_view name;
    std::string_view group = {};
    std::vector<std::string_view> ownWords = {};
};

const Service services[] = {
    {"analytics"},
    {"consent", {}, {"noform"}},
    {"games"},
    {"messaging", {}, {"message"}},
    {"readiness", "cloud"},
    {"remote", "cloud"},
    {"auth", "cloud"},
    {"documents", "cloud"},
    {"functions", "cloud"},
    {"identity"},
    {"store"},
    {"web"},
    {"mediation", "ads"},
    {"banner", "ads"},
    {"interstitial", "ads"},
    {"rewarded", "ads", {"late", "noreward"}},
    {"backfill", "ads", {"expired"}},
    {"audio", "ads"},
    {"offerwall", {}, {"empty", "nospend", "lostreply"}},
};

// The keys are views of the literals in `services`, which live as long as the program. A view of a
// caller's string could dangle.
std::map<std::string_view, std::string> settings;
const bool registered = Engine::RunStatics::Register(Reset);

// Without the check for an empty name, "" would match the services that have no group.
bool Names(std::string_view name, const Service& service) {
    return name == "all" || name == service.name || (!name.empty() && name == service.group);
}

void CheckService(std::string_view name) {
    if (std::ranges::any_of(services, [name](const Service& service) { return Names(name, service); })) return;
    std::set<std::string_view> choices = {"all"};
    for (const Service& service : services) choices.insert({service.name, service.group});
    choices.erase("");
    throw std::invalid_argument(fmt::format("No sandbox \"{}\"; there are: {}", name, fmt::join(choices, ", ")));
}

void CheckWord(std::string_view name, std::string_view word) {
    std::vector<std::string_view> choices(std::begin(commonWords), std::end(commonWords));
    // A group's name finds no service here, so a group takes the common words only: "late" is
    // accepted for "rewarded" but not for "ads".
    if (const auto service = std::ranges::find(services, name, &Service::name); service != std::end(services))
        choices.insert(choices.end(), service->ownWords.begin(), service->ownWords.end());
    if (std::ranges::count(choices, word) > 0) return;
    throw std::invalid_argument(
        fmt::format("No outcome \"{}\" for {}; there are: {}", word, name, fmt::join(choices, ", ")));
}

}  // namespace

void Set(std::string_view name, std::string_view word) {
    CheckService(name);
    CheckWord(name, word);
    for (const Service& service : services) {
        if (Names(name, service)) settings[service.name] = word;
    }
}

Outcome Of(std::string_view service) {
    const auto word = std::ranges::find_if(commonWords, [service](std::string_view word) { return Is(service, word); });
    // The enumerators match the positions in `commonWords`: "slow" is at 2, which is
    // Outcome::Slow. A service's own word, such as "expired", is not found and gives Ok.
    return word == std::end(commonWords) ? Outcome::Ok : static_cast<Outcome>(word - commonWords);
}

bool Is(std::string_view service, std::string_view word) {
    const auto setting = settings.find(service);
    return word == (setting == settings.end() ? commonWords[0] : setting->second);
}

void Reset() {
    settings.clear();
}

}  // namespace Platform::Outcomes
