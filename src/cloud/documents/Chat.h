#pragma once

#include "cloud/core/Call.h"
#include "cloud/documents/Documents.h"

/// Chat messages. A channel is a guild's id, and open to its members only.
namespace Cloud::Chat {

// What a client may do.
/// Takes the channel and the text; the sender and the times are the server's own.
void Add(Call& call, const std::string& id, const Arguments& message);
/// One's own messages only.
void Remove(Call& call, const std::string& id);
std::vector<Document> Find(Call& call, Query query);

// For the rest of the backend.
void RemoveMessagesBy(Sql::Database& database, const std::string& uid);
void RemoveChannel(Sql::Database& database, const std::string& channel);
void RemoveExpired(Sql::Database& database, std::int64_t now);

}  // namespace Cloud::Chat
