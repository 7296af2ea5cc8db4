#pragma once

#include <string>

#include "common/Json.h"

/// What follows a command's name, counted from 0. A reader throws when the argument is missing or of another kind.
class Arguments {
public:
    explicit Arguments(const Json& command) : command(command) {}

    std::size_t Count() const { return command.size() - 1; }
    const Json& Any(std::size_t index) const;
    std::string Text(std::size_t index) const;
    bool Flag(std::size_t index) const;
    double Number(std::size_t index, double min, double max) const;

private:
    const Json& command;
};
