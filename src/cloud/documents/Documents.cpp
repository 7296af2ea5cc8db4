/*
 * Stores JSON documents in SQLite, one table per collection, each row holding an id and the
 * document as text. Searches are turned into SQL over json_extract expressions, and the same table
 * of indexes that creates the database also decides which fields a query may name. Values are
 * bound to placeholders, in the order in which the clause builders wrote them. Documents are read,
 * merged and written back whole.
 */
#include "cloud/documents/Documents.h"

#include <fmt/format.h>

#include <algorithm>

#include "cloud/core/Arguments.h"
#include "common/Crypto.h"

namespace Cloud::Documents {
namespace {

/// Names reach the text of a statement only after they were found in this table.
struct Table {
    std::string_view name;
    // Each inner list is one index with its fields in order. The first field names the index and
    // decides which rows it holds.
    std::vector<std::vector<std::string_view>> indexes;

    // The field may stand at any position of any index. CreateTables builds its indexes from this
    // same text, and SQLite uses an index on an expression only where the query repeats that
    // expression.
    std::string Column(std::string_view field) const {
        const auto covers = [field](const auto& index) { return std::ranges::count(index, field) > 0; };
        Require(std::ranges::any_of(indexes, covers), Status::Invalid, "This field cannot be searched or ordered by.");
        return fmt::format("json_extract(fields, '$.{}')", field);
    }
};

const Table tables[] = {
    {Collections::users, {{"guild"}, {"facebookUserId"}, {"appleUserId"}}},
    {Collections::leaderboardTrees, {{"leaderboardId", "filterValue"}}},
    {Collections::guilds, {{"name"}, {"description"}}},
    {Collections::guildApplications, {{"guildId"}, {"uid"}}},
    {Collections::chat, {{"Channel", "Timestamp"}, {"Uid"}, {"ExpirationTimestamp"}}},
};

const Table& TableOf(std::string_view collection) {
    const auto table = std::ranges::find(tables, collection, &Table::name);
    Require(table != std::end(tables), Status::NotFound, "There is no such collection.");
    return *table;
}

// Starting from TRUE lets each condition add its own AND, and leaves a valid clause when there is
// none. The placeholders follow the order of the conditions, which BindConditions relies on.
std::string WhereClause(const Table& table, const Query& query) {
    std::string clause = "TRUE";
    for (const auto& condition : query.conditions)
        clause += fmt::format(" AND {} {} ?", table.Column(condition.field), Symbol(condition.relation));
    // Leaves out documents that lack the field. The indexes hold no rows without their first
    // field, so SQLite needs this condition before it can use one for the ordering.
    for (const auto& order : query.orders) clause += fmt::format(" AND {} IS NOT NULL", table.Column(order.field));
    return clause;
}

std::string OrderClause(const Table& table, const Query& query) {
    std::vector<Query::Order> orders = query.orders;
    // A range without an order of its own starts at its bound, as a search should.
    for (const auto& condition : query.conditions) {
        // The first range fills the list, so later ranges add nothing. Equality conditions are
        // skipped, as their field is the same in all results.
        if (orders.empty() && condition.relation != Query::Relation::Equal) orders.push_back({condition.field});
    }
    std::string clause;
    for (const auto& [field, isDescending] : orders) clause += table.Column(field) + (isDescending ? " DESC, " : ", ");
    // The rowid settles ties and follows the direction of the last order. Ordering by Timestamp
    // descending gives "json_extract(fields, '$.Timestamp') DESC, rowid DESC"; with no order and
    // no range it is plain "rowid".
    return clause + (!orders.empty() && orders.back().isDescending ? "rowid DESC" : "rowid");
}

void BindConditions(Sql::Statement& statement, const Query& query) {
    for (const auto& condition : query.conditions) {
        const Json& value = condition.value;
        if (value.is_string()) {
            statement.Bind(value.get<std::string>());
        } else if (value.is_number_float()) {
            statement.Bind(value.get<double>());
        } else {
            // Booleans go in as 1 or 0, which is how json_extract returns them.
            statement.Bind(value.is_boolean() ? value.get<bool>() : value.get<std::int64_t>());
        }
    }
}

}  // namespace

// Meant for a new database: without IF NOT EXISTS, a second run fails on the first table.
void CreateTables(Sql::Database& database) {
    for (const Table& table : tables) {
        database.Execute(fmt::format("CREATE TABLE {} (id TEXT NOT NULL UNIQUE, fields TEXT NOT NULL)", table.name));
        for (const auto& index : table.indexes) {
            std::vector<std::string> columns;
            for (const std::string_view field : index) columns.push_back(table.Column(field));
            // The name is made of the table and the first field, as in UserChat_Channel, so two
            // indexes of one table must not start with the same field.
            database.Execute(fmt::format("CREATE INDEX {0}_{1} ON {0} ({2}) WHERE {3} IS NOT NULL", table.name,
                                         index.front(), fmt::join(columns, ", "), columns.front()));
        }
    }
}

std::optional<Json> Get(Sql::Database& database, std::string_view collection, const std::string& id) {
    const auto text = database.Text(fmt::format("SELECT fields FROM {} WHERE id = ?", TableOf(collection).name), id);
    if (!text) return std::nullopt;
    return Json::parse(*text);
}

// Hashes the stored text as it is, without parsing it. Any change in how documents are dumped
// would therefore change the versions that clients hold.
std::string Version(Sql::Database& database, std::string_view collection, const std::string& id) {
    const auto text = database.Text(fmt::format("SELECT fields FROM {} WHERE id = ?", TableOf(collection).name), id);
    return text ? Crypto::Base64Url(Crypto::Sha256(*text)) : std::string();
}

void Put(Sql::Database& database, std::string_view collection, const std::string& id, const Json& fields) {
    // A conflict updates the row in place, so a replaced document keeps its rowid and with it its
    // place among ties. Where the text is the same, nothing is written.
    database.Run(fmt::format("INSERT INTO {} VALUES (?1, ?2) ON CONFLICT DO UPDATE SET fields = ?2 WHERE fields != ?2",
                             TableOf(collection).name),
                 id, JsonRead::Dump(fields));
}

void Remove(Sql::Database& database, std::string_view collection, const std::string& id) {
    database.Run(fmt::format("DELETE FROM {} WHERE id = ?", TableOf(collection).name), id);
}

std::vector<Document> Find(Sql::Database& database, const Query& query) {
    const Table& table = TableOf(query.collection);
    auto row = database.Query(fmt::format("SELECT id, fields FROM {} WHERE {} ORDER BY {} LIMIT ?", table.name,
                                          WhereClause(table, query), OrderClause(table, query)));
    BindConditions(row, query);
    // Bound last because its placeholder comes after those of the conditions. A query without a
    // limit gets maxResults.
    row.Bind(std::min(query.limit.value_or(maxResults), maxResults));

    std::vector<Document> documents;
    while (row.Next()) documents.push_back({row.Text(0), Json::parse(row.Text(1))});
    return documents;
}

// The query's limit plays no part here, and a query without conditions empties the whole
// collection.
void RemoveAll(Sql::Database& database, const Query& query) {
    const Table& table = TableOf(query.collection);
    auto statement = database.Query(fmt::format("DELETE FROM {} WHERE {}", table.name, WhereClause(table, query)));
    BindConditions(statement, query);
    // A DELETE returns no rows, so a single step carries it out.
    statement.Next();
}

// A document without the field yields NULL, which no comparison meets, so it stays.
void RemoveUpTo(Sql::Database& database, std::string_view collection, const std::string& field, std::int64_t limit) {
    const Table& table = TableOf(collection);
    database.Run(fmt::format("DELETE FROM {} WHERE {} <= ?", table.name, table.Column(field)), limit);
}

Json Merged(Json fields, const Json& changes) {
    // The lambda receives itself as its first argument so that it can recurse.
    const auto merge = [](const auto& self, Json& into, const Json& from) -> void {
        for (const auto& [key, value] : from.items()) {
            // Creates a null slot for a new key, which then simply takes the value.
            Json& slot = into[key];
            // Only two maps are merged: {"a":{"x":1,"y":2}} changed by {"a":{"y":3}} gives
            // {"a":{"x":1,"y":3}}. Anything else replaces the old value, arrays included, and a
            // null is stored as null instead of removing the key.
            if (slot.is_object() && value.is_object()) {
                self(self, slot, value);
            } else {
                slot = value;
            }
        }
    };
    merge(merge, fields, changes);
    return ParseBody(JsonRead::Dump(fields));
}

}  // namespace Cloud::Documents
