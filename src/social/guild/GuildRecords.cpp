/*
 * Reads guild records out of the {"id", "fields"} documents that the guild client answers with.
 * For example, id "g1" with a member {"uid": "u1", "role": "admin"} gives a GuildInfo with one
 * member, whose IsAdmin is true.
 */
#include "social/guild/GuildRecords.h"

#include "common/JsonRead.h"

namespace SocialServices::Guild {

bool MemberInfo::IsAdmin() const {
    return role == "admin" || role == GuildRole::Admin;
}

GuildInfo GuildInfo::From(const Json& document) {
    const Json& fields = JsonRead::Member(document, "fields");
    GuildInfo info{JsonRead::String(document, "id"), JsonRead::String(fields, "name"),
                   JsonRead::String(fields, "description")};
    for (const Json& member : JsonRead::Array(fields, "members"))
        info.members.push_back({JsonRead::String(member, "uid"), JsonRead::String(member, "role")});
    return info;
}

GuildApplication GuildApplication::From(const Json& document) {
    const Json& fields = JsonRead::Member(document, "fields");
    const Json& moreInfo = JsonRead::Member(fields, "moreInfo");
    // A moreInfo that is not an object becomes an empty one, so readers can look up keys without
    // checking its type.
    return {JsonRead::String(document, "id"), JsonRead::String(fields, "guildId"), JsonRead::String(fields, "uid"),
            JsonRead::String(fields, "inviteBy"), moreInfo.is_object() ? moreInfo : Json::object()};
}

}  // namespace SocialServices::Guild
