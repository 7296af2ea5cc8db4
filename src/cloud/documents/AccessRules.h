#pragma once

#include "cloud/core/Call.h"

/// The document operations as a signed-in client sees them. What no rule allows is denied.
namespace Cloud::AccessRules {

Json Add(Call& call);
Json Merge(Call& call);
Json Get(Call& call);
Json Remove(Call& call);
/// The answer carries a version. A listener sends it back, and gets the documents again only when they changed.
Json Find(Call& call);

}  // namespace Cloud::AccessRules
