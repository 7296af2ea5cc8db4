/*
 * Sends each document operation to the handler that a table holds for the collection named in the
 * call, and denies it where the table holds none. The handler then makes its own checks, such as
 * ownership or guild membership, and reads or writes through Documents. The functions at the end
 * shape the JSON answers and add version digests, which serve both conditional writes and repeated
 * searches.
 */
#include "cloud/documents/AccessRules.h"

#include <algorithm>

#include "cloud/documents/Chat.h"
#include "cloud/documents/Users.h"

namespace Cloud::AccessRules {
namespace {

using Write = void (*)(Call&, const std::string& id, const Arguments& fields);

// A null handler means that the operation is denied. The rows below fill these members by
// position, so reordering them would change what clients may do.
struct Rule {
    std::string_view collection;
    std::optional<Json> (*get)(Call&, const std::string& id) = nullptr;
    std::vector<Document> (*find)(Call&, Query) = nullptr;
    Write add = nullptr;
    Write merge = nullptr;
    void (*remove)(Call&, const std::string& id) = nullptr;
};

std::optional<Json> AnyoneGets(Call& call, const std::string& id) {
    return Documents::Get(call.database, call.arguments.Id("collection"), id);
}

std::vector<Document> AnyoneFinds(Call& call, Query query) {
    return Documents::Find(call.database, query);
}

std::vector<Document> MembersFind(Call& call, Query query) {
    Users::RequireOwnGuild(call, query, "guildId");
    return Documents::Find(call.database, query);
}

// Handlers left off the end of a row stay null: the guilds row stops after get and find, so
// adding, merging or removing a guild document is denied here.
constexpr Rule rules[] = {
    {Collections::users, Users::Get, Users::Find, nullptr, Users::Merge, Users::Remove},
    {Collections::leaderboardTrees, AnyoneGets, AnyoneFinds},
    {Collections::guilds, AnyoneGets, AnyoneFinds},
    {Collections::guildApplications, nullptr, MembersFind},
    {Collections::chat, nullptr, Chat::Find, Chat::Add, nullptr, Chat::Remove},
};

template <class Handler>
Handler Allowed(const Call& call, Handler Rule::*operation) {
    const auto rule = std::ranges::find(rules, call.arguments.Id("collection"), &Rule::collection);
    // The end is tested first because only a found row may be read. An unknown collection and a
    // missing handler fail alike.
    Require(rule != std::end(rules) && rule->*operation, Status::Denied, "This collection does not allow that.");
    return rule->*operation;
}

}  // namespace

Json Add(Call& call) {
    const std::string id = NewId();
    Allowed(call, &Rule::add)(call, id, call.arguments.Object("fields"));
    return {{"id", id}};
}

Json Merge(Call& call) {
    const Write merge = Allowed(call, &Rule::merge);
    const std::string id = call.arguments.Id("id");
    const std::string collection = call.arguments.Id("collection");
    const bool isConditional = call.arguments.Has("expectedVersion");
    const std::string expected = call.arguments.OptionalText("expectedVersion");
    // Has to be read before the merge, which replaces the text that the digest is made from.
    const std::string found = Documents::Version(call.database, collection, id);
    merge(call, id, call.arguments.Object("fields"));
    // Only once the rule has let the caller write, so that nobody learns anything of a document that is not theirs.
    // Throwing undoes the write.
    Require(!isConditional || expected == found, Status::Conflict, "The document has changed since it was read.");
    return Success();
}

Json Get(Call& call) {
    const std::string id = call.arguments.Id("id");
    // A missing document is no failure: its fields come back as null, beside an empty version.
    Json fields = Allowed(call, &Rule::get)(call, id).value_or(nullptr);
    return {{"fields", std::move(fields)},
            {"version", Documents::Version(call.database, call.arguments.Id("collection"), id)}};
}

Json Remove(Call& call) {
    Allowed(call, &Rule::remove)(call, call.arguments.Id("id"));
    return Success();
}

Json Find(Call& call) {
    Json documents = Json::array();
    for (Document& document : Allowed(call, &Rule::find)(call, Query::FromJson(call.arguments.All())))
        documents.push_back({{"id", document.id}, {"fields", std::move(document.fields)}});

    // The digest covers ids, fields and order, so a mere change of order counts as a change too.
    // It is taken before the documents are moved into the answer.
    const std::string version = Crypto::Base64Url(Crypto::Sha256(JsonRead::Dump(documents)));
    Json answer = {{"version", version}};
    if (version != call.arguments.OptionalText("knownVersion")) answer["documents"] = std::move(documents);
    return answer;
}

}  // namespace Cloud::AccessRules
