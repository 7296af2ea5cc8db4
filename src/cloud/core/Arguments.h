#pragma once

#include <limits>
#include <vector>

#include "cloud/Protocol.h"

namespace Cloud {

/// Parses a request's body. Throws Failure when it is malformed, too large, too deep or holds too many values.
Json ParseBody(std::string_view text);

/// Checked reading of a JSON object that a client sent. A missing or ill-typed member throws Failure.
class Arguments {
public:
    static constexpr std::size_t maxTextBytes = 256;

    /// A view: `object` must outlive it.
    explicit Arguments(const Json& object);

    const Json& All() const { return *object; }
    bool Has(const char* name) const { return object->contains(name); }

    /// A text that is not empty.
    std::string Text(const char* name, std::size_t maxBytes = maxTextBytes) const;
    /// Empty when absent.
    std::string OptionalText(const char* name, std::size_t maxBytes = maxTextBytes) const;
    /// A text of letters, digits, '-', '_' and '.'.
    std::string Id(const char* name) const;
    std::int64_t Integer(const char* name, std::int64_t min = std::numeric_limits<std::int64_t>::min(),
                         std::int64_t max = std::numeric_limits<std::int64_t>::max()) const;
    bool Flag(const char* name) const;
    /// A text, a number or a boolean.
    const Json& Scalar(const char* name) const;
    Arguments Object(const char* name) const;
    /// A list of objects; empty when absent.
    std::vector<Arguments> Objects(const char* name, std::size_t maxCount) const;

private:
    const Json& Member(const char* name) const;

    const Json* object;
};

}  // namespace Cloud
