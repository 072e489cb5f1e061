// The main menu's offer wall against the real game server on a loopback port: the offer wall
// credited this device (under its identifier's hash, as the offer link carries it); the
// runner opens "Offers", opens the wall's page, claims the Gold, and claims again.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "apps/game/GameRunner.h"
#include "engine/data/Sha256.h"
#include "engine/services/Services.h"
#include "engine/services/UrlOpener.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "server/Database.h"
#include "tests/e2e/support/LoopbackServer.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/engine/stores/support/OpenStores.h"

namespace {

namespace fs = std::filesystem;
using e2e::Repository;

constexpr int kEarned = 250;

int Count(const std::vector<std::string>& lines, const std::string& text) {
  int count = 0;
  for (int at = e2e::Find(lines, text); at >= 0; at = e2e::Find(lines, text, at + 1)) ++count;
  return count;
}

// The Gold the offer wall still owes the device with this hash (-1: no row).
long long Pending(gameserver::Database& db, const std::string& hash) {
  long long pending = -1;
  db.Transact(gameserver::TxKind::Read, [&](gameserver::Connection& c) {
    const gameserver::SqlResult row =
        c.Run("SELECT pending_gold FROM affiliate WHERE device_id = $1", {std::string_view(hash)});
    pending = row.Empty() ? -1 : row.Int(0, 0);
  });
  return pending;
}

runner::RunResult RunMenu(const std::string& data, const std::string& server, const std::string& script,
                          std::vector<std::string>& opened) {
  runner::RunnerOptions o;
  o.dataDir = data;
  o.scene = "MainMenu";
  o.contentDir = Repository() + "/content";
  o.app.gameServerUrl = server;
  o.inputFile = script;
  o.maxGameSeconds = 90.0;
  o.logLevel = engine::LogLevel::Error;
  return runner::RunGame(o, [&](const std::string& line) {
    if (line.find("Offers: the offer wall opened") != std::string::npos) opened = engine::Services::Urls().Opened();
  });
}

TEST(OfferWallRunTest, TheClaimCreditsTheEarnedGoldOnceAndTheSecondClaimPaysNothing) {
  engine::TempDirectory tmp;
  const std::string data = (tmp.Path() / "data").string();
  const std::string serverFolder = (tmp.Path() / "server").string();
  fs::create_directories(data);
  fs::create_directories(serverFolder);
  e2e::LoopbackServer server(serverFolder);
  ASSERT_TRUE(server.Running()) << server.Output();

  // The device's identifier, and what the offer wall earned it, kept under its hash.
  std::string id;
  {
    engine::OpenStores stores(data);
    id = engine::Stores::Device().Value();
  }
  const std::string hash = engine::Sha256::Hex(id);
  auto db = gameserver::OpenDatabase("sqlite:" + serverFolder + "/game-server.sqlite", 1);
  db->Transact(gameserver::TxKind::Write, [&](gameserver::Connection& c) {
    c.Run("INSERT INTO affiliate (device_id, pending_gold) VALUES ($1, $2)",
          {std::string_view(hash), std::int64_t{kEarned}});
  });

  const std::string script = (tmp.Path() / "offers.txt").string();
  std::ofstream(script) << "clock realtime\n"
                           "0   wait 10 press \"Multiplayer Question/No\"\n"
                           "0   wait 10 press \"Sync Panel/Close\"\n"
                           "0.5 wait 20 press \"Main Menu/Offers\"\n"
                           "0.5 press \"Offer Wall/Open Offers\"\n"
                           "1   press \"Offer Wall/Claim\"\n"
                           "1.1 wait 30 press \"Offer Reward/Close\"\n"
                           "1.5 press \"Offer Wall/Claim\"\n"
                           "1.6 wait 30 press \"No Offer Reward/Close\"\n";
  std::vector<std::string> opened;
  const runner::RunResult r = RunMenu(data, "http://127.0.0.1:" + std::to_string(server.Port()), script, opened);
  ASSERT_EQ(r.exitCode, 0) << r.refusal << e2e::All(r.transcript);
  EXPECT_TRUE(r.scriptFailures.empty()) << r.scriptFailures.front() << e2e::All(r.transcript);

  // The wall's page got the hash, never the identifier.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened.front().find("user=" + hash), std::string::npos) << opened.front();
  EXPECT_EQ(opened.front().find(id), std::string::npos);

  EXPECT_EQ(Count(r.transcript, "Offers: +" + std::to_string(kEarned) + " Gold"), 1) << e2e::All(r.transcript);
  EXPECT_EQ(Count(r.transcript, "Offers: no gold earned yet"), 1) << e2e::All(r.transcript);
  EXPECT_LT(e2e::Find(r.transcript, "Offers: +"), e2e::Find(r.transcript, "Offers: no gold earned yet"));
  EXPECT_EQ(Pending(*db, hash), 0) << "the server paid it out";

  // A fresh start of the menu on the same data folder: the Gold was kept.
  engine::OpenStores stores(data);
  const int gold = engine::Stores::Prefs().GetInt("Gold");
  EXPECT_EQ(gold, 100 + kEarned) << "the first start's 100 and the offer wall's Gold";
}

}  // namespace
