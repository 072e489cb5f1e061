// The online road against the game server started in this process on a loopback port (SQLite,
// its clock set by the test): two devices, data folders A, then B, then A again, each a fresh
// start of the lobby. Each registers and logs in, pays an event's fee, gets an opponent from the
// server and books its fight through the results board's multiplayer bookkeeping (A wins, B
// loses); the ladders then rank A first and B second. After the server's day ends, the second
// start of the day shows A its daily rewards, and the bar spent the day before is back; A claims
// them (the Gold arrives once), spends two bars, and two cooldowns later its bars are full.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/BuildInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/UtcClock.h"
#include "engine/net/Network.h"
#include "engine/services/DiagnosticsConsole.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/cloud_save/UploadDB.h"
#include "game/common/CooldownTimer.h"
#include "game/common/GameModeFile.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/multiplayer/LeaderboardScript.h"
#include "game/multiplayer/MultiplayerOnlineStats.h"
#include "game/multiplayer/MultiplayerUsernameCreator.h"
#include "game/multiplayer/ScrollScript.h"
#include "game/multiplayer/StartMultiplayer.h"
#include "game/multiplayer/UploadDBMultiplayer.h"
#include "game/presentation/Ending.h"
#include "game/presentation/WinBoard.h"
#include "game/roster/StageStrength.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/ShellScenes.h"
#include "game/sync/MultiplayerEvents.h"
#include "game/sync/ServerCall.h"
#include "game/sync/ServerReply.h"
#include "game/sync/SyncIndicator.h"
#include "game/sync/SyncLog.h"
#include "server/GameContext.h"
#include "server/GameServer.h"
#include "server/HttpServer.h"
#include "tests/e2e/support/LoopbackServer.h"
#include "tests/e2e/support/WallClockDriver.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/server/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// 27 December 2026, 12:00 UTC (a Sunday).
constexpr std::int64_t kStart = 1798372800;

// The game server in this process on a test store (a SQLite file, or a schema of the test
// cluster's PostgreSQL), its clock the test's.
class InProcessServer {
 public:
  explicit InProcessServer(gameserver::Database& db) : context_(db, [this] { return now.load(); }), game_(context_) {
    gameserver::HttpOptions options;
    options.port = 0;
    options.threads = 2;
    http_ = std::make_unique<gameserver::HttpServer>(
        options, [this](const gameserver::Request& request) { return game_.Handle(request); },
        &gameserver::GameServer::IsGamePath);
    http_->Start();
  }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(http_->Port()) + "/varnok/"; }

  std::atomic<std::int64_t> now{kStart};

 private:
  gameserver::GameContext context_;
  gameserver::GameServer game_;
  std::unique_ptr<gameserver::HttpServer> http_;
};

// One fresh start of the app on a data folder: an engine with the game's scenes and content.
struct Device {
  Device(const std::string& folder, const std::string& server, const std::atomic<std::int64_t>& clock)
      : driver(engine) {
    // The device's clock reads the server's: the same instant on both sides.
    engine::UtcClock::Set(
        [&clock] { return std::chrono::system_clock::time_point(std::chrono::seconds(clock.load())); });
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    engine::Resources::SetContentRoot(std::string(root != nullptr ? root : ".") + "/content");
    game::GameSetup::RegisterContent();
    game::ShellScenes::Register();
    engine::SceneManager::RegisterScene("MMA_GameScene", [] { engine::GameObject::Create("Fight"); });
    engine::Stores::Open(folder);
    engine::Network::Reset();
    engine::Network::Settings().gameServerBaseUrl = server;
    engine::DiagnosticsConsole::Reset();
    engine::BuildInfo::SetDevelopmentBuild(false);
    game::SyncLog::Init();
  }
  // The app quits: the quit calls run (the online state is cleared), then the stores close.
  ~Device() {
    engine.Quit();
    engine::Network::Reset();
    engine::Stores::Close();
  }

  void Enter(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    driver.Frames(2);
  }
  bool Until(const std::function<bool()>& condition, float seconds = 30.0f) { return driver.Until(condition, seconds); }
  static engine::PreferenceStore& Prefs() { return engine::Stores::Prefs(); }

  engine::Engine engine;
  e2e::WallClockDriver driver;
};

std::string TextOf(engine::GameObject* root, const std::string& name) {
  engine::Transform* found = game::TransformDeepChildExtension::FindDeepChild(root->GetTransform(), name);
  auto* text = found ? found->GetGameObject().GetComponent<engine::Text>() : nullptr;
  return text ? text->GetText() : "<none>";
}

using gameserver::test::Backend;

class OnlineLadderE2E : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    store = std::make_unique<gameserver::test::TestStore>(GetParam());
    REQUIRE_STORE(*store);
  }
  // The stored GameProgress of a device's row, empty without one.
  std::string StoredProgress(const std::string& device) {
    std::string text;
    store->Db().Transact(gameserver::TxKind::Read, [&](gameserver::Connection& c) {
      const gameserver::SqlResult row =
          c.Run("SELECT game_progress FROM cloud_rows WHERE device_id = $1", {std::string_view(device)});
      if (!row.Empty()) text = row.Text(0, 0);
    });
    return text;
  }

  // Registers and logs in the device's account in the lobby.
  void Register(Device& device, const std::string& name) {
    game::GameModeFile::Write("Multiplayer");  // the main menu's way into the lobby
    device.Enter("Multiplayer");
    auto* account = engine::Object::FindObjectOfType<game::MultiplayerUsernameCreator>(true);
    ASSERT_NE(account, nullptr);
    account->usernameField->SetText(name);
    account->emailField->SetText(name + "@example.test");
    account->fighterNameField->SetText("Fighter");
    account->fighterSurnameField->SetText(name);
    account->CheckInfo(false);
    ASSERT_TRUE(device.Until([] { return Device::Prefs().GetInt("!MP_USERID", 0) > 0; })) << "registered and logged in";
    EXPECT_EQ(Device::Prefs().GetString("!MP_USERNAME"), name);
  }

  // Pays the first event's fee in the picker and gets an opponent from the server.
  // `inSearch` runs once the search scene is up, before the opponent is made.
  void FeeAndOpponent(Device& device, const std::function<void()>& inSearch = {}) {
    Device::Prefs().SetInt("Gold", 100);  // the first run's Gold
    auto* start = engine::Object::FindObjectOfType<game::StartMultiplayer>(true);
    auto* picker = engine::Object::FindObjectOfType<game::ScrollScript>(true);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(picker, nullptr);
    const int energy = game::CooldownTimer::RefreshEnergy();
    Device::Prefs().SetInt("MultiplayerEvent", 0);
    start->StartFight();
    device.driver.Frames(40);
    picker->TEST_LoadLevelIfClicked();
    EXPECT_EQ(Device::Prefs().GetInt("Gold"), 100 - game::MultiplayerEvents::Load().EntyFee_Int[0]);
    ASSERT_TRUE(device.Until([] { return engine::SceneManager::ActiveSceneName() == "MultiPlayerSelection"; }));
    if (inSearch) inSearch();
    ASSERT_TRUE(
        device.Until([] { return engine::Stores::SaveFiles().Exists("MultiplayerOpponent.txt?tag=Surname"); }, 20.0f));
    const std::string opponent =
        engine::Stores::SaveFiles().LoadString("MultiplayerOpponent.txt?tag=Surname").ValueOr("");
    EXPECT_TRUE(game::ServerReply::IsUserName(opponent)) << opponent;
    EXPECT_EQ(Device::Prefs().GetInt(game::CooldownTimer::EnergyKey), energy - 1);
  }

  // The fight's end through the results board's multiplayer bookkeeping.
  void BookFight(Device& device, bool won) {
    EXPECT_EQ(game::GameModeFile::Read(), "Multiplayer");
    engine::Network::Settings().pingAnswers = false;
    engine::GameObject* logic = engine::GameObject::Create("GameLogic");
    auto* ending = logic->AddComponent<game::Ending>();
    ending->SetEnabled(false);
    ending->Player1WinsBool = won;
    engine::GameObject* boardObject = engine::GameObject::Create("WinBoard");
    boardObject->SetActive(false);
    auto* board = boardObject->AddComponent<game::WinBoard>();
    board->GameLogicGO = logic;
    boardObject->SetActive(true);
    device.driver.Frames(30);
  }

  // The ladder tab's rows and own place after choosing it.
  void ExpectLadders(Device& device, const std::string& first, const std::string& second, const std::string& own) {
    device.Enter("Multiplayer");
    auto* board = engine::Object::FindObjectOfType<game::LeaderboardScript>(true);
    ASSERT_NE(board, nullptr);
    board->GetGameObject().SetActive(true);
    // Opening the screen shows the daily tab; then the other tabs in turn.
    void (game::LeaderboardScript::*tabs[])() = {nullptr, &game::LeaderboardScript::ChooseWeekly,
                                                 &game::LeaderboardScript::ChooseMonthly,
                                                 &game::LeaderboardScript::ChooseAllTime};
    for (auto tab : tabs) {
      if (tab != nullptr) (board->*tab)();
      device.driver.Frames(2);
      engine::GameObject* row = board->ourLeaderboardSlot.Get();
      ASSERT_TRUE(device.Until([row, board] { return TextOf(row, "POS") != "-" && board->rows.size() >= 2; }, 10.0f));
      EXPECT_EQ(board->rows[0].username, first);
      EXPECT_EQ(board->rows[1].username, second);
      EXPECT_EQ(TextOf(board->ourLeaderboardSlot.Get(), "POS"), own);
    }
  }

  // The lobby's cloud-save push; true once it has ended.
  static bool Push(Device& device) {
    auto* runner = engine::Object::FindObjectOfType<game::UploadDB>(true);
    if (runner == nullptr) return false;
    runner->UpdateDB();
    device.driver.Frames(2);
    return device.Until([runner] { return !runner->syncRunning && !runner->syncQueued; });
  }
  // The lobby's login on a fresh start; true once the profile shows.
  static bool LoggedIn(Device& device) {
    device.Enter("Multiplayer");
    return device.Until([] { return Device::Prefs().GetInt("!MP_Connected") == 1; });
  }

  // A: registered, one won fight pushed; the next day's second start shows its daily rewards.
  // Returns the Gold those rewards pay.
  int DailyRewardsShown(InProcessServer& server, std::unique_ptr<Device>& a) {
    {
      Device first(folderA.Path().string(), server.BaseUrl(), server.now);
      Register(first, "alpha_A");
      FeeAndOpponent(first);
      BookFight(first, true);
      first.Enter("Multiplayer");
      EXPECT_TRUE(Push(first));
    }
    server.now = kStart + 12 * 3600 + 30;
    {
      Device noted(folderA.Path().string(), server.BaseUrl(), server.now);
      EXPECT_TRUE(LoggedIn(noted));
    }
    a = std::make_unique<Device>(folderA.Path().string(), server.BaseUrl(), server.now);
    EXPECT_TRUE(LoggedIn(*a));
    auto* lobby = engine::Object::FindObjectOfType<game::MultiplayerOnlineStats>(true);
    EXPECT_TRUE(a->Until([lobby] { return !lobby->RewardsListDaily.empty(); }, 10.0f)) << "the daily rewards show";
    int paid = 0;
    for (const auto& row : lobby->RewardsListDaily) {
      if (row.reward_name == "Gold") paid += std::atoi(row.amount_name.c_str());
    }
    return paid;
  }
  static game::MultiplayerOnlineStats* Lobby() {
    return engine::Object::FindObjectOfType<game::MultiplayerOnlineStats>(true);
  }
  static bool RunnerIdle(Device& device) {
    return device.Until([] {
      const game::UploadDB* runner = Lobby()->udb.Get();
      return runner != nullptr && !runner->syncRunning && !runner->syncQueued;
    });
  }
  static bool OwnsGoldGloves() { return engine::Stores::SaveFiles().Exists("ALL_MY_GLOVES.txt?tag=Gloves Gold"); }

  std::unique_ptr<gameserver::test::TestStore> store;
  engine::TempDirectory folderA, folderB;
};

TEST_P(OnlineLadderE2E, TwoDevicesRegisterFightAndRankOnEveryLadder) {
  InProcessServer server(store->Db());
  {
    Device a(folderA.Path().string(), server.BaseUrl(), server.now);
    Register(a, "alpha_A");
    FeeAndOpponent(a);
    BookFight(a, true);
    a.Enter("Multiplayer");
    EXPECT_TRUE(Push(a)) << "A's progress is on the server, so its row exists";
  }
  server.now += 60;
  {
    Device b(folderB.Path().string(), server.BaseUrl(), server.now);
    Register(b, "beta_B");
    FeeAndOpponent(b);
    BookFight(b, false);
    ExpectLadders(b, "alpha_A", "beta_B", "2.");
  }
  server.now += 60;
  {
    Device a(folderA.Path().string(), server.BaseUrl(), server.now);
    ExpectLadders(a, "alpha_A", "beta_B", "1.");
  }

  // The server's day ends. The first start of the new day only notes the date; the second
  // checks the daily rewards ("d").
  server.now = kStart + 12 * 3600 + 30;
  {
    Device a(folderA.Path().string(), server.BaseUrl(), server.now);
    ASSERT_TRUE(LoggedIn(a));
    EXPECT_EQ(Device::Prefs().GetInt(game::CooldownTimer::EnergyKey), game::CooldownTimer::MaxEnergy)
        << "the bar spent yesterday refilled";
  }
  {
    Device a(folderA.Path().string(), server.BaseUrl(), server.now);
    ASSERT_TRUE(LoggedIn(a));
    auto* lobby = engine::Object::FindObjectOfType<game::MultiplayerOnlineStats>(true);
    ASSERT_TRUE(a.Until([lobby] { return !lobby->RewardsListDaily.empty(); }, 10.0f)) << "the daily rewards show";
    bool gold = false;
    for (const auto& row : lobby->RewardsListDaily) gold = gold || row.reward_name == "Gold";
    EXPECT_TRUE(gold) << "first place of the day pays Gold";
    int paid = 0;
    for (const auto& row : lobby->RewardsListDaily) {
      if (row.reward_name == "Gold") paid += std::atoi(row.amount_name.c_str());
    }
    const int before = Device::Prefs().GetInt("Gold");
    // A claim ends with the pull's restore; a second claim of the same rewards adds nothing.
    const auto idle = [lobby] {
      const game::UploadDB* runner = lobby->udb.Get();
      return runner != nullptr && !runner->syncRunning && !runner->syncQueued;
    };
    for (int claim = 0; claim < 2; ++claim) {
      lobby->log.Get()->SetText("");
      lobby->ClaimRewards("d");
      ASSERT_TRUE(a.Until([lobby] {
        return lobby->log.Get()->GetText() == "Rewards granted!" && lobby->logPanelButton.Get()->Interactable();
      })) << "claim "
          << claim;
      a.driver.Frames(5);
      ASSERT_TRUE(a.Until(idle)) << "the pull after claim " << claim;
      EXPECT_EQ(Device::Prefs().GetInt("Gold"), before + paid) << "claim " << claim;
    }
    ASSERT_TRUE(game::CooldownTimer::SpendEnergy());
    ASSERT_TRUE(game::CooldownTimer::SpendEnergy());
    EXPECT_EQ(game::CooldownTimer::RefreshEnergy(), game::CooldownTimer::MaxEnergy - 2);
  }
  // Two cooldowns later a fresh start shows the bars full again.
  server.now += 2 * 900 + 5;
  {
    Device a(folderA.Path().string(), server.BaseUrl(), server.now);
    ASSERT_TRUE(LoggedIn(a));
    EXPECT_EQ(Device::Prefs().GetInt(game::CooldownTimer::EnergyKey), game::CooldownTimer::MaxEnergy);
  }
}

// A claim whose pull is cut off, then a fight and its push: the push (which reads the row first,
// as every run does) keeps the claimed Gold and glove in the row, and the next pull brings them
// with the fight's pay. Before that, a claim whose own push fails claims and pulls nothing.
TEST_P(OnlineLadderE2E, AClaimedRewardSurvivesACutOffPullAndTheNextPush) {
  InProcessServer server(store->Db());
  std::unique_ptr<Device> a;
  const int paid = DailyRewardsShown(server, a);
  ASSERT_GT(paid, 0);
  game::MultiplayerOnlineStats* lobby = Lobby();
  const int gold = Device::Prefs().GetInt("Gold");
  ASSERT_FALSE(OwnsGoldGloves());

  // The claim's push fails: no claim, no pull, the connection message, nothing changed.
  engine::Network::Settings().gameServerBaseUrl = "http://127.0.0.1:" + std::to_string(e2e::ClosedPort()) + "/varnok/";
  lobby->ClaimRewards("d");
  ASSERT_TRUE(
      a->Until([lobby] { return lobby->log.Get()->GetText() == game::MultiplayerOnlineStats::ClaimErrorText; }));
  ASSERT_TRUE(RunnerIdle(*a));
  EXPECT_EQ(lobby->udb.Get()->lastResult, game::SyncStatus::Result::Failed);
  EXPECT_EQ(Device::Prefs().GetInt("Gold"), gold);
  EXPECT_FALSE(OwnsGoldGloves());
  engine::Network::Settings().gameServerBaseUrl = server.BaseUrl();

  // The claim goes through; its pull is cut off before it reaches the server.
  lobby->log.Get()->SetText("");
  lobby->ClaimRewards("d");
  ASSERT_TRUE(a->Until([lobby] {
    return lobby->log.Get()->GetText() == "Rewards granted!" && !lobby->logPanelButton.Get()->Interactable();
  })) << "the claim was delivered, so the first claim had claimed nothing";
  engine::Network::Settings().gameServerBaseUrl = "http://127.0.0.1:" + std::to_string(e2e::ClosedPort()) + "/varnok/";
  a->driver.Frames(30);
  ASSERT_TRUE(RunnerIdle(*a));
  EXPECT_EQ(lobby->udb.Get()->lastResult, game::SyncStatus::Result::Failed) << "the pull was cut off";
  EXPECT_EQ(Device::Prefs().GetInt("Gold"), gold);
  engine::Network::Settings().gameServerBaseUrl = server.BaseUrl();

  // A won fight, then its push.
  Device::Prefs().SetInt("MultiplayerEvent", 0);
  BookFight(*a, true);
  const int prize = game::MultiplayerEvents::Load().Gold_Prices_Int.at(0);
  ASSERT_EQ(Device::Prefs().GetInt("Gold"), gold + prize);
  ASSERT_TRUE(Push(*a));
  EXPECT_EQ(lobby->udb.Get()->lastResult, game::SyncStatus::Result::Ok);

  // The next pull: the claim and the fight's pay, on the device and so in the row.
  lobby->udb.Get()->UpdateDB_Multiplayer();
  a->driver.Frames(2);
  ASSERT_TRUE(RunnerIdle(*a));
  EXPECT_EQ(lobby->udb.Get()->lastResult, game::SyncStatus::Result::Ok);
  EXPECT_EQ(Device::Prefs().GetInt("Gold"), gold + paid + prize);
  EXPECT_TRUE(OwnsGoldGloves());
  // Pushed and pulled again (the upload echoes the restored sequence): counted once.
  ASSERT_TRUE(Push(*a));
  lobby->udb.Get()->UpdateDB_Multiplayer();
  a->driver.Frames(2);
  ASSERT_TRUE(RunnerIdle(*a));
  EXPECT_EQ(Device::Prefs().GetInt("Gold"), gold + paid + prize);
}

// The real opponent search and versus screen against a player whose multiplayer fighter has 1000
// in every stat: the opponent is that fighter times a draw from the event's range.
TEST_P(OnlineLadderE2E, TheOnlineOpponentScalesWithThePlayersFighter) {
  InProcessServer server(store->Db());
  Device a(folderA.Path().string(), server.BaseUrl(), server.now);
  Register(a, "gamma_G");
  engine::SaveFileStore& saves = engine::Stores::SaveFiles();
  const char* stats[] = {"Health", "Power", "Speed", "Stamina", "Defense"};
  FeeAndOpponent(a, [&] {
    ASSERT_TRUE(saves.Exists("My_Multiplayer_Fighter.txt?tag=Name")) << "the search scene made it";
    for (const char* stat : stats) saves.Save(std::string("My_Multiplayer_Fighter.txt?tag=") + stat, 1000.0f);
  });
  ASSERT_TRUE(a.Until([] { return Device::Prefs().HasKey("Fake_Health"); }, 10.0f)) << "the versus screen scaled it";
  const auto range = game::StageStrength::MultiplayerRanges::Load().events[0];
  ASSERT_GT(range.max, 0.0f);
  for (const char* stat : stats) {
    const float value = saves.LoadFloat(std::string("MultiplayerOpponent.txt?tag=") + stat).ValueOr(-1.0f);
    EXPECT_GE(value, 1000.0f * range.min - 0.5f) << stat;
    EXPECT_LE(value, 1000.0f * range.max + 0.5f) << stat;
  }
  const char* fakes[] = {"Fake_Health", "Fake_Power", "Fake_Speed", "Fake_Stamina", "Fake_Defence"};
  for (const char* fake : fakes) {
    EXPECT_GE(Device::Prefs().GetFloat(fake, -1.0f), 1000.0f * range.min - 0.5f) << fake;
    EXPECT_LE(Device::Prefs().GetFloat(fake, -1.0f), 1000.0f * range.max + 0.5f) << fake;
  }
}

// A new install backs itself up on its first main menu, writing each custom fighter's file once;
// progress made offline afterwards (a fight's pay) is not restored over by the next visit, and
// reaches the server on the next push.
TEST_P(OnlineLadderE2E, TheMenuPullsOnceSoOfflineProgressSurvivesTheNextVisit) {
  InProcessServer server(store->Db());
  Device a(folderA.Path().string(), server.BaseUrl(), server.now);
  auto menuRunner = [] {
    engine::GameObject* object = engine::GameObject::Find("UploadDB");
    return object != nullptr ? object->GetComponent<game::UploadDB>() : nullptr;
  };
  auto finished = [&a](game::UploadDB* runner) {
    a.driver.Frames(1);
    return a.Until([runner] { return !runner->syncRunning && !runner->syncQueued; });
  };
  a.Enter("MainMenu");
  game::UploadDB* runner = menuRunner();
  ASSERT_NE(runner, nullptr);
  ASSERT_TRUE(finished(runner));
  EXPECT_EQ(runner->lastResult, game::SyncStatus::Result::Created);
  EXPECT_EQ(engine::Stores::SaveFiles().WriteCount("My_LW_Fighter.txt"), 1u);
  EXPECT_EQ(engine::Stores::SaveFiles().WriteCount("My_Multiplayer_Fighter.txt"), 1u);
  const std::string device = engine::Stores::Device().Value();
  ASSERT_FALSE(StoredProgress(device).empty());

  // An offline fight pays Silver; nothing is pushed.
  const int silver = Device::Prefs().GetInt("Silver") + 750;
  Device::Prefs().SetInt("Silver", silver);
  a.Enter("MainMenu");
  runner = menuRunner();
  ASSERT_NE(runner, nullptr);
  EXPECT_FALSE(runner->syncRunning) << "the first-online pull is done";
  a.driver.Frames(100);
  EXPECT_EQ(Device::Prefs().GetInt("Silver"), silver);
  EXPECT_EQ(StoredProgress(device).find("Silver/" + std::to_string(silver) + "/"), std::string::npos);

  // The next push takes it to the server.
  runner->UpdateDB();
  ASSERT_TRUE(finished(runner));
  EXPECT_EQ(runner->lastResult, game::SyncStatus::Result::Ok);
  EXPECT_NE(StoredProgress(device).find("Silver/" + std::to_string(silver) + "/"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Backends, OnlineLadderE2E, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& param) {
                           return gameserver::test::BackendName(param.param);
                         });

}  // namespace
