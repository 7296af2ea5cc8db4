#pragma once

#include <string>

/// Lays a banner with the message over everything else, until it is tapped.
void ShowProblemNotice(const std::string& message);
