#pragma once

#include "common/Database.h"

namespace Cloud {

/// Lays out a new database. Throws for one that a newer version of the backend wrote.
void CreateSchema(Sql::Database& database);

}  // namespace Cloud
