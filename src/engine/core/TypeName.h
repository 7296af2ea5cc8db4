#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The type as it is written in source, with its namespaces.
std::string FullTypeName(const std::type_info& type);
/// The name of a plain class without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace Engine
