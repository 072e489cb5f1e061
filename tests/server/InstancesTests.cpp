// Two game-server processes on one PostgreSQL database, driven at once: every invariant of one
// process holds across both (one account per name, a period awarded once, a reward claimed
// once, no acknowledged upload lost).
#include "TestSupport.h"

#include "server/Periods.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace gameserver::test {
namespace {

struct Answer {
  int status = 0;
  std::string body;
};

// One form post on its own connection ("Connection: close": the reply ends at the close).
Answer PostForm(std::uint16_t port, const std::string& path, const std::string& form) {
  Answer answer;
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  timeval timeout{10, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    const std::string request = "POST " + path +
                                " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                                "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                                std::to_string(form.size()) + "\r\n\r\n" + form;
    send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    char chunk[16384];
    ssize_t n;
    while ((n = recv(fd, chunk, sizeof chunk, 0)) > 0) reply.append(chunk, static_cast<std::size_t>(n));
    const std::size_t headEnd = reply.find("\r\n\r\n");
    if (reply.size() > 12 && headEnd != std::string::npos) {
      answer.status = std::stoi(reply.substr(9, 3));
      answer.body = reply.substr(headEnd + 4);
    }
  }
  close(fd);
  return answer;
}

// A game-server process on a free loopback port.
class ServerProcess {
 public:
  ServerProcess(const std::string& db, const std::string& log) {
    pid_ = fork();
    if (pid_ == 0) {
      const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(out, 2);
      execl(GAME_SERVER_BIN, GAME_SERVER_BIN, "--listen", "127.0.0.1:0", "--db", db.c_str(), "--threads", "3",
            "--fight-min-seconds", "0", "--daily-mxp-cap", "0", "--log-level", "info", static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int i = 0; i < 300 && port_ == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      std::ifstream in(log);
      std::stringstream text;
      text << in.rdbuf();
      const std::string all = text.str();
      const std::size_t at = all.find("listening on http://127.0.0.1:");
      if (at != std::string::npos) port_ = static_cast<std::uint16_t>(std::stoi(all.substr(at + 30)));
    }
  }
  ~ServerProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  // A crash: no shutdown, no flush of anything the process holds.
  void KillHard() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  std::uint16_t Port() const { return port_; }

 private:
  pid_t pid_ = -1;
  std::uint16_t port_ = 0;
};

// A form value, percent-encoded.
std::string Encoded(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// Runs `call(i)` for i in [0, count) on as many threads at once.
template <typename Call>
void AtOnce(int count, Call call) {
  std::vector<std::thread> threads;
  for (int i = 0; i < count; ++i) threads.emplace_back([&call, i] { call(i); });
  for (std::thread& thread : threads) thread.join();
}

TEST(InstancesTest, TwoServersShareOnePostgres) {
  TestStore store(Backend::Postgres, 1);
  REQUIRE_STORE(store);
  auto count = [&](const std::string& sql) {
    std::int64_t value = 0;
    store.Db().Transact(TxKind::Read, [&](Connection& c) { value = c.Run(sql).Int(0, 0); });
    return value;
  };
  // Three players with results in yesterday's daily ladder, not yet awarded.
  const auto now = static_cast<std::int64_t>(time(nullptr));
  const std::int64_t yesterday = PeriodStart(Ladder::Daily, now) - 86400;
  store.Db().Transact(TxKind::Write, [&](Connection& c) {
    for (int i = 1; i <= 3; ++i) {
      const std::string n = std::to_string(i);
      c.Run(
          "INSERT INTO users (device_id, username, username_key, email, email_key, created_at, updated_at) "
          "VALUES ($1, $2, $3, $4, $4, $5, $5)",
          {std::string_view("pre-" + n), std::string_view("Old" + n), std::string_view("old" + n),
           std::string_view("old" + n + "@mail.test"), yesterday});
      c.Run(
          "INSERT INTO ladder_stats (ladder, period_start, user_id, wins, losses, mxp, belts, updated_at) "
          "SELECT 'd', $1, id, 1, 0, $2, 0, $1 FROM users WHERE device_id = $3",
          {yesterday, std::int64_t{1000 - 100 * i}, std::string_view("pre-" + n)});
    }
  });

  const std::string dir = testing::TempDir();
  ServerProcess first(store.Spec(), dir + "instances-a.log");
  ServerProcess second(store.Spec(), dir + "instances-b.log");
  ASSERT_NE(first.Port(), 0);
  ASSERT_NE(second.Port(), 0);
  const std::uint16_t ports[] = {first.Port(), second.Port()};

  // Both servers close yesterday on their first requests, at the same moment.
  AtOnce(8, [&](int i) { PostForm(ports[i % 2], "/varnok/mp_developer.php", "boxing_device_id=x"); });
  EXPECT_EQ(
      count("SELECT COUNT(*) FROM closed_periods WHERE ladder = 'd' AND period_start = " + std::to_string(yesterday)),
      1);
  EXPECT_EQ(
      count("SELECT COUNT(*) FROM rewards_won WHERE ladder = 'd' AND period_start = " + std::to_string(yesterday)),
      count("SELECT COUNT(*) FROM ladder_reward_table WHERE ladder = 'd' AND position <= 3"));

  // Registrations racing for one name, on both servers.
  std::atomic<int> registered{0};
  AtOnce(8, [&](int i) {
    const Answer answer = PostForm(ports[i % 2], "/varnok/mp_sign.php",
                                   "boxing_device_id=racer-" + std::to_string(i) + "&username=Racer&email=r" +
                                       std::to_string(i) + "%40mail.test&registration=registration");
    if (answer.body == "registered") ++registered;
  });
  EXPECT_EQ(registered.load(), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM users WHERE username_key = 'racer'"), 1);

  // Two claims of the first-placed player's rewards, one on each server.
  const std::int64_t owed =
      count("SELECT COUNT(*) FROM rewards_won r JOIN users u ON u.id = r.user_id WHERE u.device_id = 'pre-1'");
  ASSERT_GT(owed, 0);
  std::string ids;
  store.Db().Transact(TxKind::Read, [&](Connection& c) {
    const SqlResult rows =
        c.Run("SELECT r.id FROM rewards_won r JOIN users u ON u.id = r.user_id WHERE u.device_id = 'pre-1'");
    for (std::size_t i = 0; i < rows.rows.size(); ++i) ids += std::to_string(rows.Int(i, 0)) + ",";
  });
  AtOnce(2, [&](int i) {
    EXPECT_EQ(PostForm(ports[i], "/varnok/mp_claim_reward.php", "boxing_device_id=pre-1&reward_ids=" + ids).body,
              "claimed");
  });
  EXPECT_EQ(count("SELECT COUNT(*) FROM credits WHERE device_id = 'pre-1'"), owed);

  // Credits across both servers. Racing uploads of a device that has not restored its credits
  // (it echoes 0) each get them added once; an upload echoing the row's sequence drops them.
  const std::string base = "_SKINS/_CLOTHES/_SHORTS/_HAIRS/_TATTOOS/Gold/100/";
  auto goldOwed = [&](const std::string& device) {
    return 100 + count(
                     "SELECT COALESCE(SUM(CAST(r.amount_name AS BIGINT)), 0) FROM rewards_won r JOIN users u ON "
                     "u.id = r.user_id WHERE r.reward_name = 'Gold' AND u.device_id = '" +
                     device + "'");
  };
  auto cloudRow = [&](const std::string& device) {
    const Answer got = PostForm(ports[1], "/varnok/get.php", "DeviceID=" + device + "&value=ALL&CreditSequence=0");
    return nlohmann::json::parse(got.body, nullptr, false);
  };
  auto uploadForm = [&](const std::string& device, const std::string& progress, const std::string& held) {
    return "DeviceID=" + device + "&GameProgress=" + Encoded(progress) + "&Fighters=f&Others=o&CreditSequence=" + held;
  };
  AtOnce(8, [&](int i) {
    EXPECT_EQ(PostForm(ports[i % 2], "/varnok/upload.php", uploadForm("pre-1", base, "0")).body, "ok");
    PostForm(ports[(i + 1) % 2], "/varnok/get.php", "DeviceID=pre-1&value=ALL&CreditSequence=0");
  });
  nlohmann::json row = cloudRow("pre-1");
  ASSERT_TRUE(row.is_array() && !row.empty());
  const std::string credited = row[0].at("GameProgress").get<std::string>();
  EXPECT_NE(credited.find("Gold/" + std::to_string(goldOwed("pre-1")) + "/"), std::string::npos) << credited;
  EXPECT_EQ(credited.find("Gloves Gold/"), credited.rfind("Gloves Gold/")) << credited;
  EXPECT_EQ(count("SELECT COUNT(*) FROM credits WHERE device_id = 'pre-1'"), owed) << "kept until echoed";
  const std::string sequence = row[0].at("CreditSequence").get<std::string>();
  EXPECT_EQ(PostForm(ports[0], "/varnok/upload.php", uploadForm("pre-1", credited, sequence)).body, "ok");
  EXPECT_EQ(count("SELECT COUNT(*) FROM credits WHERE device_id = 'pre-1'"), 0);
  EXPECT_EQ(cloudRow("pre-1")[0].at("GameProgress"), credited);

  // A claim on one server racing uploads of the same device on the other: the Gold is in the
  // row exactly once, whichever commits first.
  ASSERT_EQ(PostForm(ports[0], "/varnok/upload.php", uploadForm("pre-2", base, "0")).body, "ok");
  std::string secondIds;
  store.Db().Transact(TxKind::Read, [&](Connection& c) {
    const SqlResult rows =
        c.Run("SELECT r.id FROM rewards_won r JOIN users u ON u.id = r.user_id WHERE u.device_id = 'pre-2'");
    for (std::size_t i = 0; i < rows.rows.size(); ++i) secondIds += std::to_string(rows.Int(i, 0)) + ",";
  });
  ASSERT_FALSE(secondIds.empty());
  AtOnce(6, [&](int i) {
    if (i == 0) {
      EXPECT_EQ(
          PostForm(ports[0], "/varnok/mp_claim_reward.php", "boxing_device_id=pre-2&reward_ids=" + secondIds).body,
          "claimed");
    } else {
      EXPECT_EQ(PostForm(ports[1], "/varnok/upload.php", uploadForm("pre-2", base, "0")).body, "ok");
    }
  });
  const std::string raced = cloudRow("pre-2")[0].at("GameProgress").get<std::string>();
  EXPECT_NE(raced.find("Gold/" + std::to_string(goldOwed("pre-2")) + "/"), std::string::npos) << raced;

  // Uploads: each acknowledged one is what the other server reads back; racing uploads of one
  // device leave one of the texts sent.
  AtOnce(16, [&](int i) {
    const std::string device = "up-" + std::to_string(i);
    const std::string text = "T" + std::to_string(i) + "%2F";
    ASSERT_EQ(PostForm(ports[i % 2], "/varnok/upload.php",
                       "DeviceID=" + device + "&GameProgress=" + text + "&Fighters=f&Others=o")
                  .body,
              "ok");
    const Answer back = PostForm(ports[(i + 1) % 2], "/varnok/get.php", "DeviceID=" + device + "&value=ALL");
    EXPECT_NE(back.body.find("\"GameProgress\":\"T" + std::to_string(i) + "/\""), std::string::npos) << back.body;
  });
  AtOnce(8, [&](int i) {
    EXPECT_EQ(PostForm(ports[i % 2], "/varnok/upload.php",
                       "DeviceID=shared&GameProgress=S" + std::to_string(i) + "&Fighters=&Others=")
                  .body,
              "ok");
  });
  std::string shared;
  store.Db().Transact(TxKind::Read, [&](Connection& c) {
    shared = c.Run("SELECT game_progress FROM cloud_rows WHERE device_id = 'shared'").Text(0, 0);
  });
  EXPECT_EQ(shared.size(), 2u);
  EXPECT_EQ(shared[0], 'S');

  // Result posts on both servers all count.
  const std::int64_t racer = count("SELECT id FROM users WHERE username_key = 'racer'");
  AtOnce(10, [&](int i) {
    EXPECT_EQ(PostForm(ports[i % 2], "/varnok/mp_fight.php",
                       "mpb_user_id=" + std::to_string(racer) + "&fight_status=1&mxp=10")
                  .body,
              "ok");
  });
  EXPECT_EQ(count("SELECT total_mxp FROM users WHERE id = " + std::to_string(racer)), 100);
  EXPECT_EQ(count("SELECT mxp FROM ladder_stats WHERE ladder = 'd' AND user_id = " + std::to_string(racer)), 100);
}

// Uploads from several devices at once, each device one after the other with a counter, then a
// kill -9 of the server: every acknowledged upload is in the store after it (the last one, or the
// one in flight at the kill), and every row is whole (its three texts from one upload).
void AcknowledgedUploadsSurviveAKill(Backend backend, const std::string& logName) {
  TestStore store(backend, 1);
  REQUIRE_STORE(store);
  constexpr int kDevices = 12;
  auto text = [](int device, std::int64_t n, char part) {
    return std::string(1, part) + std::to_string(device) + "-" + std::to_string(n) + "-" +
           std::string(static_cast<std::size_t>(500 + n % 7 * 300), static_cast<char>('a' + n % 26));
  };
  std::vector<std::int64_t> acknowledged(kDevices, 0);
  std::atomic<int> answered{0};
  {
    ServerProcess server(store.Spec(), testing::TempDir() + logName);
    ASSERT_NE(server.Port(), 0) << "the server did not start";
    std::atomic<bool> stop{false};
    std::vector<std::thread> devices;
    for (int d = 0; d < kDevices; ++d) {
      devices.emplace_back([&, d] {
        for (std::int64_t n = 1; !stop; ++n) {
          const Answer answer = PostForm(server.Port(), "/varnok/upload.php",
                                         "DeviceID=crash-" + std::to_string(d) + "&GameProgress=" + text(d, n, 'G') +
                                             "&Fighters=" + text(d, n, 'F') + "&Others=" + text(d, n, 'O'));
          if (answer.status != 200 || answer.body != "ok") return;  // the server is gone
          acknowledged[static_cast<std::size_t>(d)] = n;
          ++answered;
        }
      });
    }
    for (int i = 0; i < 1000 && answered < 40 * kDevices; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    server.KillHard();  // uploads are in flight
    stop = true;
    for (std::thread& device : devices) device.join();
  }
  ASSERT_GT(answered.load(), kDevices);
  // A fresh connection after the crash: SQLite recovers from its WAL, PostgreSQL has committed.
  const std::unique_ptr<Database> reopened = OpenDatabase(store.Spec(), 1);
  for (int d = 0; d < kDevices; ++d) {
    const std::int64_t acked = acknowledged[static_cast<std::size_t>(d)];
    SqlResult row;
    reopened->Transact(TxKind::Read, [&](Connection& c) {
      row = c.Run("SELECT game_progress, fighters, others FROM cloud_rows WHERE device_id = $1",
                  {std::string_view("crash-" + std::to_string(d))});
    });
    if (acked == 0) continue;
    ASSERT_FALSE(row.Empty()) << "device " << d << " lost its acknowledged upload " << acked;
    const std::string fighters = row.Text(0, 1);
    const bool last = fighters == text(d, acked, 'F');
    const bool inFlight = fighters == text(d, acked + 1, 'F');
    ASSERT_TRUE(last || inFlight) << "device " << d << " holds " << fighters.substr(0, 12) << ", acknowledged "
                                  << acked;
    const std::int64_t n = last ? acked : acked + 1;
    EXPECT_EQ(row.Text(0, 0), text(d, n, 'G')) << "device " << d << ": a half-written row";
    EXPECT_EQ(row.Text(0, 2), text(d, n, 'O')) << "device " << d << ": a half-written row";
  }
}

TEST(InstancesTest, AcknowledgedUploadsSurviveAKill) {
  AcknowledgedUploadsSurviveAKill(Backend::Sqlite, "crash-sqlite.log");
}

TEST(InstancesTest, AcknowledgedUploadsSurviveAKillPostgres) {
  AcknowledgedUploadsSurviveAKill(Backend::Postgres, "crash-postgres.log");
}

}  // namespace
}  // namespace gameserver::test
