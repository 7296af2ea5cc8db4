#pragma once

#include <string>
#include <string_view>

/// The switchboard on which every sandbox looks up how to answer, so that each failure path can be played.
/// A setting holds until it is changed. Main thread only. The services and their words are listed in Outcomes.cpp.
namespace Platform::Outcomes {

enum class Outcome {
    Ok,      ///< "ok"
    Fail,    ///< "fail"
    Slow,    ///< "slow": the usual answer, `slowSeconds` late.
    Silent,  ///< "silent": no answer.
};

/// Real seconds.
inline constexpr float slowSeconds = 3;

/// Setting a group, such as "cloud" or "all", sets each of its services. Throws std::invalid_argument, naming the
/// choices, for an unknown service or word.
void Set(std::string_view service, std::string_view word);

/// Ok as well while the service is set to a word of its own.
Outcome Of(std::string_view service);
/// For the words that only this service knows.
bool Is(std::string_view service, std::string_view word);

void Reset();

}  // namespace Platform::Outcomes
