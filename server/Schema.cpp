/*
 * Brings a store from the schema version it records up to the newest inside one write transaction,
 * so the version number and the tables it stands for are committed together. The stored version is
 * the count of migration lists already applied: it is read, the remaining lists run in order, and
 * the new count is written back. Each statement is adapted to the database's dialect just before
 * it runs. A store that began at version 0 then also receives its game version and ladder rewards.
 */
#include "server/Schema.h"

#include "server/SeedData.h"

#include <string>
#include <vector>

namespace gameserver {

namespace {
// Replaces every {ID} marker with the dialect's self-numbering key, so one migration text serves
// both databases: "id {ID}" becomes "id BIGSERIAL PRIMARY KEY" on Postgres. The search starts over
// after each replacement and still ends, because neither replacement contains the marker.
std::string Dialected(std::string sql, Dialect dialect) {
  const std::string marker = "{ID}";
  const std::string id = dialect == Dialect::Sqlite ? "INTEGER PRIMARY KEY AUTOINCREMENT" : "BIGSERIAL PRIMARY KEY";
  for (std::size_t at = sql.find(marker); at != std::string::npos; at = sql.find(marker)) {
    sql.replace(at, marker.size(), id);
  }
  return sql;
}

// Each entry is one schema version; the list only ever grows.
const std::vector<std::vector<std::string>>& Migrations() {
  // A store never runs an entry again once its version has passed it, so a schema change belongs
  // in a new entry at the end, not in an old one. Columns added to a filled table need their
  // default, since NOT NULL has to hold for the existing rows too.
  static const std::vector<std::vector<std::string>> migrations = {
      {
          "CREATE TABLE cloud_rows (device_id TEXT PRIMARY KEY, game_progress TEXT NOT NULL, "
          "fighters TEXT NOT NULL, others TEXT NOT NULL, updated_at BIGINT NOT NULL)",
          "CREATE TABLE users (id {ID}, device_id TEXT NOT NULL UNIQUE, username TEXT NOT NULL, "
          "username_key TEXT NOT NULL UNIQUE, email TEXT NOT NULL, email_key TEXT NOT NULL UNIQUE, "
          "fighter_name TEXT NOT NULL DEFAULT '', belts_won BIGINT NOT NULL DEFAULT 0, "
          "total_wins BIGINT NOT NULL DEFAULT 0, total_lost BIGINT NOT NULL DEFAULT 0, "
          "total_mxp BIGINT NOT NULL DEFAULT 0, banned INTEGER NOT NULL DEFAULT 0, "
          "created_at BIGINT NOT NULL, updated_at BIGINT NOT NULL)",
          "CREATE INDEX users_rank ON users (banned, total_mxp DESC, total_wins DESC, total_lost, updated_at, id)",
          "CREATE TABLE ladder_stats (ladder TEXT NOT NULL, period_start BIGINT NOT NULL, user_id BIGINT NOT NULL, "
          "wins BIGINT NOT NULL DEFAULT 0, losses BIGINT NOT NULL DEFAULT 0, mxp BIGINT NOT NULL DEFAULT 0, "
          "belts BIGINT NOT NULL DEFAULT 0, updated_at BIGINT NOT NULL, PRIMARY KEY (ladder, period_start, user_id))",
          "CREATE INDEX ladder_rank ON ladder_stats (ladder, period_start, mxp DESC, wins DESC, losses, updated_at, "
          "user_id)",
          "CREATE TABLE ladder_reward_table (ladder TEXT NOT NULL, position INTEGER NOT NULL, seq INTEGER NOT NULL, "
          "reward_name TEXT NOT NULL, amount_name TEXT NOT NULL, PRIMARY KEY (ladder, position, seq))",
          "CREATE TABLE rewards_won (id {ID}, user_id BIGINT NOT NULL, ladder TEXT NOT NULL, "
          "period_start BIGINT NOT NULL, position INTEGER NOT NULL, reward_name TEXT NOT NULL, "
          "amount_name TEXT NOT NULL, claimed INTEGER NOT NULL DEFAULT 0, claimed_at BIGINT)",
          "CREATE INDEX rewards_won_user ON rewards_won (user_id, claimed)",
          "CREATE TABLE closed_periods (ladder TEXT NOT NULL, period_start BIGINT NOT NULL, closed_at BIGINT NOT NULL, "
          "PRIMARY KEY (ladder, period_start))",
          "CREATE TABLE credits (id {ID}, device_id TEXT NOT NULL, reward_name TEXT NOT NULL, "
          "amount_name TEXT NOT NULL, applied INTEGER NOT NULL DEFAULT 0, created_at BIGINT NOT NULL)",
          "CREATE INDEX credits_device ON credits (device_id)",
          "CREATE TABLE misc (type TEXT PRIMARY KEY, value TEXT NOT NULL)",
          "CREATE TABLE developer_devices (device_hash TEXT PRIMARY KEY)",
          "CREATE TABLE affiliate (device_id TEXT PRIMARY KEY, pending_gold BIGINT NOT NULL DEFAULT 0)",
      },
      {
          "ALTER TABLE users ADD COLUMN last_fight_at BIGINT NOT NULL DEFAULT 0",
          "ALTER TABLE users ADD COLUMN last_belt_at BIGINT NOT NULL DEFAULT 0",
      },
      {
          // A ladder row carries its player's ban, so that a rank counts over the ladder index
          // alone, without a join to the users table.
          "ALTER TABLE ladder_stats ADD COLUMN banned INTEGER NOT NULL DEFAULT 0",
          "UPDATE ladder_stats SET banned = 1 WHERE user_id IN (SELECT id FROM users WHERE banned <> 0)",
          "DROP INDEX ladder_rank",
          "CREATE INDEX ladder_rank ON ladder_stats (ladder, period_start, banned, mxp DESC, wins DESC, losses, "
          "updated_at, user_id)",
      },
  };
  return migrations;
}
}  // namespace

void MigrateSchema(Database& database, const SeedContent& seed) {
  database.Transact(TxKind::Write, [&](Connection& connection) {
    const Dialect dialect = connection.GetDialect();
    // The lock lasts until this transaction ends and has to be taken before the version is read; a
    // second server then waits here instead of running the same migrations.
    if (dialect == Dialect::Postgres) {
      // Several servers may start on one database at once.
      connection.Run("SELECT pg_advisory_xact_lock(7312001)");
    }
    connection.Run("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    SqlResult current = connection.Run("SELECT version FROM schema_version");
    std::int64_t version = 0;
    // The row is inserted now because the UPDATE further down has no WHERE clause and would change
    // nothing in an empty table.
    if (current.Empty()) {
      connection.Run("INSERT INTO schema_version (version) VALUES (0)");
    } else {
      version = current.Int(0, 0);
    }
    const auto& migrations = Migrations();
    // With three entries, a store at version 1 starts at index 1 and runs the second and third; a
    // store at version 3 runs none.
    for (std::size_t v = static_cast<std::size_t>(version); v < migrations.size(); ++v) {
      // Each string must hold a single statement, because the SQLite connection prepares only the
      // first one in a text.
      for (const std::string& statement : migrations[v]) connection.Run(Dialected(statement, dialect));
    }
    connection.Run("UPDATE schema_version SET version = $1", {static_cast<std::int64_t>(migrations.size())});
    // `version` still holds the value read before the migrations, so reward rows deleted later do
    // not come back at the next start.
    if (version == 0) {
      connection.Run("INSERT INTO misc (type, value) VALUES ('game_version', $1) ON CONFLICT (type) DO NOTHING",
                     {std::string_view(seed.gameVersion)});
      for (const LadderRewardSeed& reward : LadderRewardSeeds()) {
        connection.Run(
            "INSERT INTO ladder_reward_table (ladder, position, seq, reward_name, amount_name) "
            "VALUES ($1, $2, $3, $4, $5) ON CONFLICT DO NOTHING",
            {std::string_view(reward.ladder), std::int64_t{reward.position}, std::int64_t{reward.seq},
             std::string_view(reward.rewardName), std::string_view(reward.amountName)});
      }
    }
  });
}

}  // namespace gameserver
