/*
 * Holds an event's named values as one JSON object and makes converted copies for services that
 * take only texts, or texts and numbers. The stored values keep their types, since both
 * conversions work on a copy.
 */
#include "platform/analytics/EventParameters.h"

#include "common/JsonRead.h"
#include "engine/core/TextForms.h"

namespace Platform {
namespace {

std::string TextOf(const Json& value) {
    using namespace Engine::TextForms;
    if (value.is_null()) return "";
    if (value.is_string()) return value;
    if (value.is_boolean()) return BoolText(value);
    if (!value.is_number_float()) return JsonRead::Dump(value);

    // A float was widened when it was stored, and 0.1f must not read "0.10000000149011612".
    const double number = value;
    // The range check comes first because casting a double beyond float's range is undefined. A
    // stored 0.1f survives the round trip and is written as a float; the double 0.1 does not, and
    // keeps its double form.
    const bool isFloat = std::abs(number) <= std::numeric_limits<float>::max() && double(float(number)) == number;
    return isFloat ? FloatText(float(number)) : FloatText(number);
}

}  // namespace

EventParameters::EventParameters(std::initializer_list<std::pair<std::string, Json>> entries) {
    // When a name is listed twice, the later value wins.
    for (const auto& [name, value] : entries) values[name] = value;
}

EventParameters EventParameters::FromJson(const Json& object) {
    EventParameters parameters;
    if (object.is_object()) parameters.values = object;
    return parameters;
}

EventParameters EventParameters::AsTexts() const {
    EventParameters converted = *this;
    for (Json& value : converted.values) value = TextOf(value);
    return converted;
}

EventParameters EventParameters::AsTextsAndNumbers() const {
    EventParameters converted = *this;
    for (Json& value : converted.values) {
        if (!value.is_number()) value = TextOf(value);
    }
    return converted;
}

}  // namespace Platform
