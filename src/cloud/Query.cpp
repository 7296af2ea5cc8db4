/*
 * Builds a query step by step and carries it between client and backend as JSON. The chained
 * methods only collect conditions, orders and a limit; nothing is looked up here. ToJson writes
 * them out, and FromJson reads the same shape back with checks, since it may come from any client.
 */
#include "cloud/Query.h"

#include <climits>

#include "cloud/core/Arguments.h"

namespace Cloud {
namespace {

constexpr std::size_t maxSteps = 8;

// Compares against Symbol's own output, so reading and writing share one table: ">=" gives
// GreaterOrEqual, and "<" is refused as Invalid.
Query::Relation ReadRelation(const std::string& symbol) {
    using enum Query::Relation;
    for (const auto relation : {Equal, Greater, GreaterOrEqual}) {
        if (symbol == Symbol(relation)) return relation;
    }
    throw Failure(Status::Invalid, "Unknown comparison.");
}

}  // namespace

const char* Symbol(Query::Relation relation) {
    // Indexed by the enumerator's value, so the order must match the declaration of Relation. A
    // new relation needs an entry here and in ReadRelation's list.
    constexpr const char* symbols[] = {"==", ">", ">="};
    return symbols[static_cast<int>(relation)];
}

Query& Query::WhereEqualTo(std::string field, Json value) {
    conditions.push_back({std::move(field), Relation::Equal, std::move(value)});
    return *this;
}

Query& Query::WhereGreaterThan(std::string field, Json value) {
    conditions.push_back({std::move(field), Relation::Greater, std::move(value)});
    return *this;
}

Query& Query::WhereGreaterThanOrEqualTo(std::string field, Json value) {
    conditions.push_back({std::move(field), Relation::GreaterOrEqual, std::move(value)});
    return *this;
}

// Orders add up in the order of the calls, and that order is kept in the JSON.
Query& Query::OrderBy(std::string field) {
    orders.push_back({std::move(field), false});
    return *this;
}

Query& Query::OrderByDescending(std::string field) {
    orders.push_back({std::move(field), true});
    return *this;
}

// Unlike conditions and orders, a second limit replaces the first.
Query& Query::Limit(int count) {
    limit = count;
    return *this;
}

Json Query::ToJson() const {
    Json json = {{"collection", collection}};
    // The first push_back turns the missing "where" into an array, so a query without conditions
    // has no such key at all. A score above 5 becomes {"field": "score", "is": ">", "value": 5}.
    for (const auto& [field, relation, value] : conditions)
        json["where"].push_back({{"field", field}, {"is", Symbol(relation)}, {"value", value}});
    for (const auto& [field, isDescending] : orders)
        json["orderBy"].push_back({{"field", field}, {"descending", isDescending}});
    // Tests whether a limit was set, not its value, so a limit of 0 is still sent.
    if (limit) json["limit"] = *limit;
    return json;
}

Query Query::FromJson(const Json& json) {
    const Arguments arguments(json);
    Query query(arguments.Id("collection"));
    for (const Arguments& step : arguments.Objects("where", maxSteps))
        query.conditions.push_back({step.Id("field"), ReadRelation(step.Text("is")), step.Scalar("value")});
    for (const Arguments& step : arguments.Objects("orderBy", maxSteps))
        query.orders.push_back({step.Id("field"), step.Flag("descending")});
    // The upper bound of INT_MAX is what keeps the cast to int from losing digits.
    if (arguments.Has("limit")) query.limit = static_cast<int>(arguments.Integer("limit", 0, INT_MAX));
    return query;
}

}  // namespace Cloud
