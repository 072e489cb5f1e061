#pragma once
#include "server/Database.h"

#include <string>

namespace gameserver {

struct SeedContent {
  std::string gameVersion;  // digits and dots
};

// Brings the store to the current schema and adds the seed content on first start.
void MigrateSchema(Database& database, const SeedContent& seed);

}  // namespace gameserver
