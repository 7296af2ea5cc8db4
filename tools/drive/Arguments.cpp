/*
 * Reads a command's arguments: each typed reader first checks presence through Any and then the
 * kind, and Expect throws a message that counts from 1.
 */
#include "drive/Arguments.h"

#include <fmt/format.h>

namespace {

void Expect(bool holds, std::size_t index, std::string_view kind) {
    if (!holds) throw std::invalid_argument(fmt::format("Argument {} must be {}", index + 1, kind));
}

}  // namespace

const Json& Arguments::Any(std::size_t index) const {
    Expect(index < Count(), index, "given");
    // Element 0 is the command's name.
    return command[index + 1];
}

std::string Arguments::Text(std::size_t index) const {
    Expect(Any(index).is_string(), index, "a string");
    return Any(index);
}

bool Arguments::Flag(std::size_t index) const {
    Expect(Any(index).is_boolean(), index, "true or false");
    return Any(index);
}

double Arguments::Number(std::size_t index, double min, double max) const {
    const Json& value = Any(index);
    // The kind is tested first, since get<double> on a text would throw an error without the
    // argument's position.
    const bool fits = value.is_number() && value.get<double>() >= min && value.get<double>() <= max;
    Expect(fits, index, fmt::format("a number from {} to {}", min, max));
    return value;
}
