// The store layer on both backends: placeholders, NULLs, concurrent writers, failures.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <thread>

namespace gameserver::test {
namespace {

class DatabaseTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        store_ = std::make_unique<TestStore>(GetParam(), 4);
        REQUIRE_STORE(*store_);
    }
    std::unique_ptr<TestStore> store_;
};

TEST_P(DatabaseTest, ParametersTravelAsDataAndNullsComeBackEmpty) {
    const std::string tricky = "it's \"quoted\" $1 ?2 \xc3\xa9 ]";
    SqlResult result;
    store_->Db().Transact(TxKind::Write, [&](Connection& c) {
        c.Run("INSERT INTO misc (type, value) VALUES ($1, $2)", {std::string_view("k"), std::string_view(tricky)});
        result = c.Run("SELECT value, NULL, $2 FROM misc WHERE type = $1", {std::string_view("k"), std::int64_t{-7}});
    });
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.Text(0, 0), tricky);
    EXPECT_FALSE(result.rows[0][1].has_value());
    EXPECT_EQ(result.Text(0, 1), "");
    EXPECT_EQ(result.Int(0, 2), -7);
}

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
        refused = c.Run("SELECT COUNT(*) FROM misc WHERE type LIKE 'k%\\_0' ESCAPE '\\' OR type LIKE 'k%\\_5' ESCAPE '\\'")
                      .Int(0, 0);
    });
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
                    const std::int64_t value =
                        c.Run("SELECT pending_gold FROM affiliate WHERE device_id = 'counter'").Int(0, 0);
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

TEST_P(DatabaseTest, StoreErrorsReachTheCaller) {
    EXPECT_THROW(store_->Db().Transact(TxKind::Read, [](Connection& c) { c.Run("SELECT * FROM no_such_table"); }),
                 DatabaseError);
    EXPECT_THROW(store_->Db().Transact(TxKind::Write,
                                       [](Connection& c) { c.Run("INSERT INTO misc (type, value) VALUES (NULL, NULL)"); }),
                 DatabaseError);
    // The connection is still usable.
    std::int64_t one = 0;
    store_->Db().Transact(TxKind::Read, [&](Connection& c) { one = c.Run("SELECT 1").Int(0, 0); });
    EXPECT_EQ(one, 1);
}

TEST(OpenDatabaseTest, UnknownKindsAreRefused) {
    EXPECT_THROW(OpenDatabase("mysql://x", 1), DatabaseError);
    EXPECT_THROW(OpenDatabase("sqlite:", 1), DatabaseError);
    EXPECT_THROW(OpenDatabase("sqlite:/no/such/folder/x.db", 1), DatabaseError);
}

INSTANTIATE_TEST_SUITE_P(Backends, DatabaseTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& param) { return BackendName(param.param); });

}  // namespace
}  // namespace gameserver::test
