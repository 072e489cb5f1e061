#pragma once
#include "server/ConnectionPool.h"
#include "server/Database.h"

#include <string>

namespace gameserver {

class PostgresConnection;

// PostgreSQL through libpq: a small pool; write transactions are SERIALIZABLE and are run
// again on a serialization failure (SQLSTATE 40001) or a deadlock (40P01).
class PostgresDatabase : public Database {
 public:
  PostgresDatabase(const std::string& connectionString, int poolSize);
  ~PostgresDatabase() override;
  void Transact(TxKind kind, const std::function<void(Connection&)>& body) override;
  Dialect GetDialect() const override { return Dialect::Postgres; }

 private:
  ConnectionPool<PostgresConnection> pool_;
};

}  // namespace gameserver
