#pragma once

#include <string>
#include <vector>

#include "common/Json.h"

/// The guild documents as records. A document comes as {"id", "fields"}; its id goes to `id`, and a field that is
/// missing or of another type keeps the record's initial value.
namespace SocialServices::Guild {

/// The texts that the server accepts, spelled either way.
struct GuildRole {
    static constexpr char Admin[] = "Admin";
    static constexpr char Member[] = "Member";
};

struct MemberInfo {
    std::string uid;
    std::string role;

    bool IsAdmin() const;
};

struct GuildInfo {
    std::string id;
    std::string name;
    std::string description;
    /// The longest-serving first.
    std::vector<MemberInfo> members;

    static GuildInfo From(const Json& document);
};

struct GuildApplication {
    std::string id;
    std::string guildId;
    /// The applicant.
    std::string uid;
    std::string inviteBy;
    /// Holds the applicant's "displayName".
    Json moreInfo = Json::object();

    static GuildApplication From(const Json& document);
};

}  // namespace SocialServices::Guild
