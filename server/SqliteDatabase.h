#pragma once
#include "server/ConnectionPool.h"
#include "server/Database.h"

#include <mutex>
#include <string>

namespace gameserver {

class SqliteConnection;

// One SQLite file in WAL mode: readers run side by side, one writer at a time.
class SqliteDatabase : public Database {
public:
    SqliteDatabase(const std::string& path, int poolSize);
    ~SqliteDatabase() override;
    void Transact(TxKind kind, const std::function<void(Connection&)>& body) override;
    Dialect GetDialect() const override { return Dialect::Sqlite; }

private:
    ConnectionPool<SqliteConnection> pool_;
    std::mutex writer_;
};

}  // namespace gameserver
