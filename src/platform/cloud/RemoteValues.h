#pragma once

#include "platform/cloud/CloudOptions.h"
#include "platform/cloud/Task.h"

namespace Platform {

class CloudLink;

/// The remote configuration: texts by key. Fetched values count once they are activated, and from then on in later
/// runs too, until another fetch is activated.
class RemoteValues {
public:
    RemoteValues(CloudLink& link, const CloudOptions& options);

    /// An object of texts, numbers and booleans. They hold at once; the task only says so on a later frame.
    Task<> SetDefaults(const Json& values);
    /// Always asks the server.
    Task<> Fetch();
    /// Takes effect at once. False when nothing was fetched since the last time.
    bool Activate();

    /// The active value; where that is missing or does not convert, the default; without one, "", 0 or false.
    std::string GetString(std::string_view key) const;
    /// Drops a fraction.
    std::int64_t GetLong(std::string_view key) const;
    double GetDouble(std::string_view key) const;
    /// "true" or "false" in any case, or a number, which is true unless 0.
    bool GetBool(std::string_view key) const;

private:
    template <class T>
    T Read(std::string_view key, std::optional<T> (*convert)(const Json&)) const;

    CloudLink& link;
    std::filesystem::path activeFile;
    std::optional<Json> replacement;
    std::optional<Json> fetched;
    Json active;
    Json defaults;
};

}  // namespace Platform
