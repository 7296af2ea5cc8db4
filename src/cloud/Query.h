#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Json.h"

namespace Cloud {

struct Document {
    std::string id;
    Json fields = Json::object();
    /// Of a document read by itself: what a merge may name so as to be taken only while the document is unchanged.
    /// None from a query, and from a server that keeps no versions.
    std::optional<std::string> version = {};
};

/// The documents of one collection, narrowed step by step: `Query("UserGuild").OrderBy("name").Limit(10)`.
struct Query {
    enum class Relation { Equal, Greater, GreaterOrEqual };
    struct Condition {
        std::string field;
        Relation relation = Relation::Equal;
        Json value;
    };
    struct Order {
        std::string field;
        bool isDescending = false;
    };

    explicit Query(std::string collection) : collection(std::move(collection)) {}

    Query& WhereEqualTo(std::string field, Json value);
    Query& WhereGreaterThan(std::string field, Json value);
    Query& WhereGreaterThanOrEqualTo(std::string field, Json value);
    Query& OrderBy(std::string field);
    Query& OrderByDescending(std::string field);
    Query& Limit(int count);

    Json ToJson() const;
    /// Throws Failure for anything that ToJson would not write.
    static Query FromJson(const Json& json);

    std::string collection;
    std::vector<Condition> conditions;
    std::vector<Order> orders;
    std::optional<int> limit;
};

/// "==", ">" or ">=", on the wire as in SQL.
const char* Symbol(Query::Relation relation);

}  // namespace Cloud
