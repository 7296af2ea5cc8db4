/*
 * Keeps guild chat messages as documents that carry their channel, sender, time of writing and
 * time of expiry. Clients come in through Add, Remove and Find, which check the caller against the
 * guild or the sender first. The remaining functions take a database instead of a call, check
 * nobody, and clear messages by sender, channel or age.
 */
#include "cloud/documents/Chat.h"

#include "cloud/documents/Users.h"

namespace Cloud::Chat {
namespace {

// Three days in seconds, 259200, so `call.now` has to count seconds as well.
constexpr std::int64_t messageLifetime = 3 * 24 * 60 * 60;
constexpr std::size_t maxMessageBytes = 2000;

}  // namespace

void Add(Call& call, const std::string& id, const Arguments& message) {
    const std::string channel = message.Text("Channel");
    Require(channel == Users::GuildOf(call.database, call.uid), Status::Denied,
            "Only a guild's members write to its channel.");
    Documents::Put(call.database, Collections::chat, id,
                   {{"Channel", channel},
                    {"Uid", call.uid},
                    {"Message", message.Text("Message", maxMessageBytes)},
                    {"Timestamp", call.now},
                    {"ExpirationTimestamp", call.now + messageLifetime}});
}

void Remove(Call& call, const std::string& id) {
    const auto message = Documents::Get(call.database, Collections::chat, id);
    // A message that is already gone passes the check, and deleting it again changes nothing.
    Require(!message || message->at("Uid") == call.uid, Status::Denied, "Only its sender deletes a message.");
    Documents::Remove(call.database, Collections::chat, id);
}

std::vector<Document> Find(Call& call, Query query) {
    Users::RequireOwnGuild(call, query, "Channel");
    // Every message lives equally long, so the channel's own index can skip the expired ones.
    return Documents::Find(call.database, query.WhereGreaterThan("Timestamp", call.now - messageLifetime));
}

void RemoveMessagesBy(Sql::Database& database, const std::string& uid) {
    Documents::RemoveAll(database, Query(Collections::chat).WhereEqualTo("Uid", uid));
}

void RemoveChannel(Sql::Database& database, const std::string& channel) {
    Documents::RemoveAll(database, Query(Collections::chat).WhereEqualTo("Channel", channel));
}

// Meets the cutoff in Find exactly: a message written at 1000 expires at 260200, and from that
// second on Find skips it and this removes it.
void RemoveExpired(Sql::Database& database, std::int64_t now) {
    Documents::RemoveUpTo(database, Collections::chat, "ExpirationTimestamp", now);
}

}  // namespace Cloud::Chat
