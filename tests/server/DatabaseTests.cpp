// The store layer on both backends: placeholders, NULLs, concurrent writers, failures.
#include "TestSupport.h"

#include "server/PostgresDatabase.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <future>
#include <thread>

namespace gameserver::test {
namespace {

// Drives the database layer on SQLite and PostgreSQL with the same test bodies: lambdas go in
// through Transact or TransactAsync, and later read transactions check what was stored. Where
// threads or queued writes are involved, the tests join the threads or count the callbacks before
// they compare totals, and promises hold a write open where an overlap is needed. Apart from the
// fixture, a PostgreSQL test puts CommitDroppingProxy between client and server, cuts the
// connection as a commit is answered and expects the body not to be repeated. A last test checks
// which store addresses are refused.
class DatabaseTest : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    // QueuedWritesCommitAsOneGroupAndAFailureAlone takes this 4 as the number of PostgreSQL
    // writers it has to keep busy, so the two numbers change together.
    store_ = std::make_unique<TestStore>(GetParam(), 4);
    REQUIRE_STORE(*store_);
  }
  std::unique_ptr<TestStore> store_;
};

TEST_P(DatabaseTest, ParametersTravelAsDataAndNullsComeBackEmpty) {
  // Holds both kinds of quote, text that looks like a placeholder, a two-byte UTF-8 letter and a
  // bracket. If it were pasted into the SQL, or scanned for placeholders, it would fail or read
  // back changed.
  const std::string tricky = "it's \"quoted\" $1 ?2 \xc3\xa9 ]";
  SqlResult result;
  store_->Db().Transact(TxKind::Write, [&](Connection& c) {
    c.Run("INSERT INTO misc (type, value) VALUES ($1, $2)", {std::string_view("k"), std::string_view(tricky)});
    // $2 stands before $1 in this statement, so the number and not the order of appearance has to
    // pick the parameter: $1 is "k" and $2 is -7.
    result = c.Run("SELECT value, NULL, $2 FROM misc WHERE type = $1", {std::string_view("k"), std::int64_t{-7}});
  });
  ASSERT_EQ(result.rows.size(), 1u);
  EXPECT_EQ(result.Text(0, 0), tricky);
  // A NULL cell is an empty optional, but Text() gives "" for it. Code that must tell NULL from an
  // empty text has to look at the cell.
  EXPECT_FALSE(result.rows[0][1].has_value());
  EXPECT_EQ(result.Text(0, 1), "");
  EXPECT_EQ(result.Int(0, 2), -7);
}

TEST_P(DatabaseTest, AnEmptyViewIsTheEmptyTextNotNull) {
  // A field missing from a form comes as a default view, whose data pointer is null.
  SqlResult result;
  store_->Db().Transact(TxKind::Write, [&](Connection& c) {
    c.Run("INSERT INTO misc (type, value) VALUES ('empty', $1)", {std::string_view()});
    result = c.Run("SELECT value, value IS NULL FROM misc WHERE type = 'empty'");
  });
  ASSERT_EQ(result.rows.size(), 1u);
  // This is the check that counts: Text() is "" for a NULL as well, so the next line would pass
  // even if the null data pointer had been bound as NULL.
  ASSERT_TRUE(result.rows[0][0].has_value());
  EXPECT_EQ(result.Text(0, 0), "");
}

// Every fifth transaction of each thread (i = 0, 5, 10, 15) throws after its insert. The exception
// has to undo that insert, come out of Transact with its type, and leave the commits of the other
// threads in place.
TEST_P(DatabaseTest, FailedTransactionLeavesNothingAndOthersCommit) {
  constexpr int kThreads = 8;
  constexpr int kEach = 20;
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        const std::string key = "k" + std::to_string(t) + "_" + std::to_string(i);
        try {
          store_->Db().Transact(TxKind::Write, [&](Connection& c) {
            c.Run("INSERT INTO misc (type, value) VALUES ($1, 'x')", {std::string_view(key)});
            // Thrown after the insert, so that there is a row to roll back.
            if (i % 5 == 0) throw std::runtime_error("refused");
          });
        } catch (const std::runtime_error&) {
          ++failures;
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  std::int64_t rows = 0;
  std::int64_t refused = 0;
  store_->Db().Transact(TxKind::Read, [&](Connection& c) {
    rows = c.Run("SELECT COUNT(*) FROM misc WHERE type LIKE 'k%'").Int(0, 0);
    // In LIKE a bare "_" matches any one character, so it is escaped. The patterns find keys
    // ending in "_0" or "_5", such as k2_5; the refused k2_10 and k2_15 end differently and are
    // covered by the row total instead.
    refused = c.Run("SELECT COUNT(*) FROM misc WHERE type LIKE 'k%\\_0' ESCAPE '\\' OR type LIKE 'k%\\_5' ESCAPE '\\'")
                  .Int(0, 0);
  });
  // 8 * 20 = 160 writes give 32 refused and 128 stored. kEach has to stay a multiple of 5, or the
  // divisions no longer match the i % 5 test.
  EXPECT_EQ(failures.load(), kThreads * kEach / 5);
  EXPECT_EQ(rows, kThreads * kEach * 4 / 5);
  EXPECT_EQ(refused, 0);
}

TEST_P(DatabaseTest, ConcurrentIncrementsAreNotLost) {
  // On PostgreSQL these conflict (SQLSTATE 40001) and are run again.
  store_->Db().Transact(TxKind::Write, [](Connection& c) {
    c.Run("INSERT INTO affiliate (device_id, pending_gold) VALUES ('counter', 0)");
  });
  constexpr int kThreads = 6;
  constexpr int kEach = 15;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kEach; ++i) {
        store_->Db().Transact(TxKind::Write, [](Connection& c) {
          // The read belongs inside the body: when a conflict makes the body run again, it must
          // start from the new value. With the number read outside, the repeat would write a stale
          // sum and lose an increment.
          const std::int64_t value = c.Run("SELECT pending_gold FROM affiliate WHERE device_id = 'counter'").Int(0, 0);
          c.Run("UPDATE affiliate SET pending_gold = $1 WHERE device_id = 'counter'", {value + 1});
        });
      }
    });
  }
  for (auto& thread : threads) thread.join();
  std::int64_t value = 0;
  store_->Db().Transact(TxKind::Read, [&](Connection& c) {
    value = c.Run("SELECT pending_gold FROM affiliate WHERE device_id = 'counter'").Int(0, 0);
  });
  EXPECT_EQ(value, kThreads * kEach);
}

TEST_P(DatabaseTest, ReadsDoNotWaitForALongWrite) {
  // The write holds its transaction (and on SQLite the writer thread) until it is let go;
  // reads meanwhile answer, with the committed state only, and writes queued behind it commit.
  store_->Db().Transact(TxKind::Write,
                        [](Connection& c) { c.Run("INSERT INTO misc (type, value) VALUES ('before', 'x')"); });
  // Two promises fix the order: started reports that the insert has run in a still open
  // transaction, and release keeps that transaction open until the read has had its chance.
  std::promise<void> started;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::thread writer([&] {
    store_->Db().Transact(TxKind::Write, [&](Connection& c) {
      c.Run("INSERT INTO misc (type, value) VALUES ('held', 'x')");
      started.set_value();
      released.wait();
    });
  });
  started.get_future().wait();
  // The read gets a thread of its own, so a blocked read shows up as a timeout below instead of
  // hanging the test.
  auto read = std::async(std::launch::async, [&] {
    std::int64_t rows = 0;
    store_->Db().Transact(TxKind::Read, [&](Connection& c) { rows = c.Run("SELECT COUNT(*) FROM misc").Int(0, 0); });
    return rows;
  });
  const bool answered = read.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  // The writer is released and joined before the assertion. An ASSERT that returned earlier would
  // destroy a joinable thread, which ends the process.
  release.set_value();
  writer.join();
  ASSERT_TRUE(answered) << "a read waited for the open write transaction";
  const std::int64_t seeded = read.get();
  std::int64_t after = 0;
  store_->Db().Transact(TxKind::Read, [&](Connection& c) { after = c.Run("SELECT COUNT(*) FROM misc").Int(0, 0); });
  EXPECT_EQ(after, seeded + 1);  // the read did not see the uncommitted row
}

// Writes handed over without waiting, all on one row (on PostgreSQL they conflict and run
// again): each counts once.
TEST_P(DatabaseTest, ConcurrentQueuedIncrementsAreNotLost) {
  Database& db = store_->Db();
  db.Transact(TxKind::Write,
              [](Connection& c) { c.Run("INSERT INTO affiliate (device_id, pending_gold) VALUES ('counter', 0)"); });
  constexpr int kThreads = 4;
  constexpr int kEach = 50;
  std::atomic<int> told{0};
  std::atomic<int> failed{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kEach; ++i) {
        db.TransactAsync(
            TxKind::Write,
            [](Connection& c) {
              // The addition is done by the statement itself, so the body needs no read of its
              // own; 4 * 50 such writes must end at 200.
              c.Run("UPDATE affiliate SET pending_gold = pending_gold + 1 WHERE device_id = 'counter'");
            },
            [&](std::exception_ptr error) {
              // The error pointer is null on success. told goes up last, so once it reaches the
              // full count, failed already holds every failure.
              if (error) ++failed;
              ++told;
            });
      }
    });
  }
  for (auto& thread : threads) thread.join();
  // Joining the threads only shows that the writes were handed over, not that they ran. This polls
  // for the callbacks for about 20 seconds (2000 * 10 ms).
  for (int i = 0; i < 2000 && told < kThreads * kEach; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(told.load(), kThreads * kEach);
  EXPECT_EQ(failed.load(), 0);
  std::int64_t value = 0;
  db.Transact(TxKind::Read, [&](Connection& c) {
    value = c.Run("SELECT pending_gold FROM affiliate WHERE device_id = 'counter'").Int(0, 0);
  });
  EXPECT_EQ(value, kThreads * kEach);
}

// Writes handed over while every writer is busy: each is told only after its commit, and a
// failing one is rolled back alone. On SQLite they commit as one group, synced to disk (the WAL
// is synced at every commit): the first one told already sees all the others committed.
TEST_P(DatabaseTest, QueuedWritesCommitAsOneGroupAndAFailureAlone) {
  Database& db = store_->Db();
  // SQLite has one writer thread; PostgreSQL one writing thread per pooled connection.
  const int writers = GetParam() == Backend::Sqlite ? 1 : 4;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> holdersDone{0};
  for (int h = 0; h < writers; ++h) {
    std::promise<void> started;
    db.TransactAsync(
        TxKind::Write,
        [&](Connection& c) {
          c.Run("INSERT INTO misc (type, value) VALUES ($1, 'x')", {std::string_view("held" + std::to_string(h))});
          // A promise can be set only once, so this body counts on being run a single time.
          started.set_value();
          released.wait();
        },
        [&](std::exception_ptr) { ++holdersDone; });
    started.get_future().wait();  // one at a time, so that each holds a writer of its own
  }
  constexpr int kQueued = 10;
  constexpr int kRefused = 3;
  struct Outcome {
    std::exception_ptr error;
    std::int64_t committedWhenTold = -1;
    std::int64_t syncMode = -1;
  };
  std::vector<Outcome> outcomes(kQueued);
  std::atomic<int> told{0};
  std::promise<void> allTold;
  for (int i = 0; i < kQueued; ++i) {
    db.TransactAsync(
        TxKind::Write,
        [&, i](Connection& c) {
          if (c.GetDialect() == Dialect::Sqlite) outcomes[i].syncMode = c.Run("PRAGMA synchronous").Int(0, 0);
          c.Run("INSERT INTO misc (type, value) VALUES ($1, 'x')", {std::string_view("group" + std::to_string(i))});
          if (i == kRefused) throw std::runtime_error("refused");
        },
        [&, i](std::exception_ptr error) {
          outcomes[i].error = error;
          // The count is taken inside the callback, because the question is what was committed at
          // the moment this write was reported.
          db.Transact(TxKind::Read, [&](Connection& c) {
            outcomes[i].committedWhenTold = c.Run("SELECT COUNT(*) FROM misc WHERE type LIKE 'group%'").Int(0, 0);
          });
          // The outcome is stored before told goes up, and only the callback that reaches 10 sets
          // the promise. The main thread therefore reads outcomes when they are all filled in.
          if (++told == kQueued) allTold.set_value();
        });
  }
  // The holders are let go only after all ten writes are queued, so SQLite's single writer finds
  // them waiting together.
  release.set_value();
  ASSERT_EQ(allTold.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
  while (holdersDone < writers) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  for (int i = 0; i < kQueued; ++i) {
    EXPECT_EQ(outcomes[i].error != nullptr, i == kRefused) << "write " << i;
    // PostgreSQL's writers commit separately, so a write can be sure only of its own row: at least
    // 1, or 0 for the refused one. SQLite's group gives 10 - 1 = 9 to each callback, the refused
    // one included.
    EXPECT_GE(outcomes[i].committedWhenTold, i == kRefused ? 0 : 1) << "write " << i << " was told before its commit";
    if (GetParam() == Backend::Sqlite) {
      EXPECT_EQ(outcomes[i].committedWhenTold, kQueued - 1) << "write " << i << " was told before its group committed";
      EXPECT_EQ(outcomes[i].syncMode, 2) << "write " << i << " commits without a sync (synchronous=FULL is 2)";
    }
  }
  std::int64_t refused = -1;
  std::int64_t rows = -1;
  db.Transact(TxKind::Read, [&](Connection& c) {
    rows = c.Run("SELECT COUNT(*) FROM misc WHERE type LIKE 'group%'").Int(0, 0);
    refused = c.Run("SELECT COUNT(*) FROM misc WHERE type = $1", {std::string_view("group" + std::to_string(kRefused))})
                  .Int(0, 0);
  });
  EXPECT_EQ(rows, kQueued - 1);
  EXPECT_EQ(refused, 0);
}

TEST_P(DatabaseTest, StoreErrorsReachTheCaller) {
  EXPECT_THROW(store_->Db().Transact(TxKind::Read, [](Connection& c) { c.Run("SELECT * FROM no_such_table"); }),
               DatabaseError);
  EXPECT_THROW(store_->Db().Transact(
                   TxKind::Write, [](Connection& c) { c.Run("INSERT INTO misc (type, value) VALUES (NULL, NULL)"); }),
               DatabaseError);
  // The connection is still usable.
  std::int64_t one = 0;
  store_->Db().Transact(TxKind::Read, [&](Connection& c) { one = c.Run("SELECT 1").Int(0, 0); });
  EXPECT_EQ(one, 1);
}

// A loopback relay in front of the test cluster. Armed, it passes the next "COMMIT" query on to
// the server, waits for the server's answer (the commit is done by then) and drops the
// connection instead of relaying it: the client cannot tell whether its commit went through.
class CommitDroppingProxy {
 public:
  // The port is left at 0, so the system picks a free one and getsockname reads it back. The
  // accept thread starts last, when the socket listens and port_ is set.
  explicit CommitDroppingProxy(std::uint16_t serverPort) : serverPort_(serverPort) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 8);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }

  // The order matters: stopping_ is set first, shutdown wakes the blocked accept, and the acceptor
  // is joined before relays_ is walked, because AcceptLoop appends to it.
  ~CommitDroppingProxy() {
    stopping_ = true;
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    acceptor_.join();
    for (auto& relay : relays_) relay.join();
  }

  std::uint16_t Port() const { return port_; }
  // Works once: Relay clears the flag when it meets a COMMIT, so later commits pass until Arm() is
  // called again.
  void Arm() { armed_ = true; }
  int Dropped() const { return dropped_.load(); }

 private:
  void AcceptLoop() {
    for (;;) {
      const int client = accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      if (stopping_) {
        close(client);
        return;
      }
      relays_.emplace_back([this, client] { Relay(client); });
    }
  }

  // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer into a
  // false result instead of a SIGPIPE that would end the test process.
  static bool SendAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
      const ssize_t sent = send(fd, data, size, MSG_NOSIGNAL);
      if (sent <= 0) return false;
      data += sent;
      size -= static_cast<std::size_t>(sent);
    }
    return true;
  }

  // Server bytes are passed on as they come. Client bytes are cut into whole protocol messages
  // first, since one read may hold half a COMMIT or several messages.
  void Relay(int client) {
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(serverPort_);
    if (connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      close(client);
      close(server);
      return;
    }
    std::string pending;       // client bytes not yet forwarded, split into whole messages
    bool startupDone = false;  // the first message has no type byte
    bool dropOnAnswer = false;
    char buffer[65536];
    for (bool open = true; open && !stopping_;) {
      pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
      // The 100 ms limit lets an idle relay look at stopping_ again, so the destructor's join does
      // not wait for traffic.
      if (poll(fds, 2, 100) <= 0) continue;
      if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
        const ssize_t got = recv(server, buffer, sizeof buffer, 0);
        if (got <= 0 || dropOnAnswer) {
          // Counted before the sockets are closed, so a client that has noticed the loss already
          // finds Dropped() raised.
          if (dropOnAnswer) ++dropped_;
          break;
        }
        open = SendAll(client, buffer, static_cast<std::size_t>(got));
      }
      if (open && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
        const ssize_t got = recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(got));
        for (;;) {
          // The length field counts itself but not the type byte. A "COMMIT" query has length 4 +
          // 7 = 11 and a total of 5 - 4 + 11 = 12 bytes; the startup message has only the 4 length
          // bytes in front.
          const std::size_t head = startupDone ? 5 : 4;
          if (pending.size() < head) break;
          std::uint32_t length = 0;
          std::memcpy(&length, pending.data() + head - 4, 4);
          const std::size_t total = head - 4 + ntohl(length);
          if (pending.size() < total) break;
          const std::string message = pending.substr(0, total);
          pending.erase(0, total);
          // The query text starts at byte 5 and includes its closing NUL, hence the explicit 7.
          // The exchange stands last, so other queries do not use up the arming.
          if (startupDone && message[0] == 'Q' &&
              message.compare(5, std::string::npos, std::string("COMMIT\0", 7)) == 0 && armed_.exchange(false)) {
            dropOnAnswer = true;
          }
          startupDone = true;
          if (!SendAll(server, message.data(), message.size())) open = false;
        }
      }
    }
    close(client);
    close(server);
  }

  std::uint16_t serverPort_;
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> armed_{false};
  std::atomic<int> dropped_{0};
  std::thread acceptor_;
  // Needs no lock: the accept thread alone appends, and the destructor reads it after joining that
  // thread.
  std::vector<std::thread> relays_;
};

// A commit whose answer is lost may have been applied: running the transaction again would
// apply it twice (a fight counted twice, a reward claimed twice).
TEST(PostgresCommitTest, LostConnectionAtCommitIsNotRunAgain) {
  TestStore store(Backend::Postgres);
  REQUIRE_STORE(store);
  // "postgresql://postgres@127.0.0.1:PORT/postgres?options=..." through the relay.
  std::string spec = store.Spec();
  const std::size_t hostAt = spec.find("127.0.0.1:");
  ASSERT_NE(hostAt, std::string::npos) << spec;
  const std::size_t portAt = hostAt + 10;
  const std::size_t portEnd = spec.find('/', portAt);
  const auto serverPort = static_cast<std::uint16_t>(std::stoi(spec.substr(portAt, portEnd - portAt)));
  CommitDroppingProxy proxy(serverPort);
  spec.replace(portAt, portEnd - portAt, std::to_string(proxy.Port()));
  // The proxy takes the first message as the startup message and reads the rest as plain text. An
  // SSL or GSS request would come in that place, and encryption would hide the COMMIT.
  spec += "&sslmode=disable&gssencmode=disable";

  store.Db().Transact(TxKind::Write, [](Connection& c) {
    c.Run("INSERT INTO affiliate (device_id, pending_gold) VALUES ('counter', 0)");
  });
  {
    // With a pool of one, the read further down has to use the slot whose connection was cut.
    PostgresDatabase relayed(spec, 1);
    proxy.Arm();
    int runs = 0;
    EXPECT_THROW(relayed.Transact(TxKind::Write,
                                  [&](Connection& c) {
                                    ++runs;
                                    c.Run(
                                        "UPDATE affiliate SET pending_gold = pending_gold + 1 "
                                        "WHERE device_id = 'counter'");
                                  }),
                 DatabaseError);
    EXPECT_EQ(proxy.Dropped(), 1);
    EXPECT_EQ(runs, 1);
    // The pool's connection comes back for the next transaction.
    std::int64_t one = 0;
    relayed.Transact(TxKind::Read, [&](Connection& c) { one = c.Run("SELECT 1").Int(0, 0); });
    EXPECT_EQ(one, 1);
  }
  std::int64_t value = 0;
  store.Db().Transact(TxKind::Read, [&](Connection& c) {
    value = c.Run("SELECT pending_gold FROM affiliate WHERE device_id = 'counter'").Int(0, 0);
  });
  // Read past the proxy: 1 means the commit took effect although the caller got an error. 0 would
  // mean the cut came too early, 2 that the body ran again.
  EXPECT_EQ(value, 1);
}

// Covers an unknown scheme, a SQLite address without a path, and a path whose folder does not
// exist. The last one shows that the file is opened here and not at the first transaction.
TEST(OpenDatabaseTest, UnknownKindsAreRefused) {
  EXPECT_THROW(OpenDatabase("mysql://x", 1), DatabaseError);
  EXPECT_THROW(OpenDatabase("sqlite:", 1), DatabaseError);
  EXPECT_THROW(OpenDatabase("sqlite:/no/such/folder/x.db", 1), DatabaseError);
}

INSTANTIATE_TEST_SUITE_P(Backends, DatabaseTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& param) { return BackendName(param.param); });

}  // namespace
}  // namespace gameserver::test
