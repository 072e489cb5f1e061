// Every endpoint's reply forms, on both stores, read the way the client reads them.
#include "TestSupport.h"

#include "server/Admin.h"
#include "server/DeviceHash.h"
#include "server/Endpoints.h"
#include "server/SeedData.h"

#include <gtest/gtest.h>

#include <future>

#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <utility>

namespace gameserver::test {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;
// In seconds, the unit of the test clock now_.
constexpr std::int64_t kDay = 86400;

// Calls the server in process: a Request goes into Handle() and a Reply comes back, with no socket
// between them. now_ is the server's clock, which tests move by hand to finish days, weeks and
// months. Register, Fight, Login and ClaimDailyRewards go through the endpoints as a client would,
// while Count looks into the tables for what the replies do not show.
class EndpointTest : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    store_ = std::make_unique<TestStore>(GetParam());
    REQUIRE_STORE(*store_);
    UseRules(TestRules());
  }

  static GameRules TestRules() {
    GameRules rules;
    // A result may carry up to twice this prize, so Fight() can post 1000 and 1001 is the first
    // refused value.
    rules.largestEventPrize = 500;
    // These tests post results faster than fights last.
    rules.fightMinSeconds = 0;
    // Zero lifts the cap: under these rules a player's day may pass any total.
    rules.dailyMxpCap = 0;
    // and change rows behind the server's back (bans, renames).
    rules.ladderCacheMs = 0;
    return rules;
  }

  // Starts a new server under other rules on the same store, so rows written before stay. The old
  // server is dropped before the context it was built on.
  void UseRules(const GameRules& rules) {
    server_.reset();
    // The clock is a lambda that loads now_ at each call, so changing now_ moves the time of a
    // server that is already running.
    context_ = std::make_unique<GameContext>(
        store_->Db(), [this] { return now_.load(); }, rules, 7);
    server_ = std::make_unique<GameServer>(*context_);
  }

  // Hands back the reply whatever its status, for the tests that expect a refusal; Body() is the
  // variant that demands 200.
  Reply Call(const std::string& file, Fields fields) {
    return server_->Handle(Post("/varnok/" + file, std::move(fields)));
  }

  std::string Body(const std::string& file, Fields fields) {
    Reply reply = Call(file, std::move(fields));
    EXPECT_EQ(reply.status, 200) << file << ": " << reply.body;
    return reply.body;
  }

  std::int64_t Register(const std::string& device, const std::string& name) {
    EXPECT_EQ(Body("mp_sign.php", {{"boxing_device_id", device},
                                   {"username", name},
                                   {"email", name + "@mail.test"},
                                   {"registration", "registration"}}),
              "registered");
    const auto pieces = ClientPieces(Body("mp_sign.php", {{"boxing_device_id", device}, {"login", "login"}}));
    return ParsePiece(pieces.at(1)).at(0).at("id").get<std::int64_t>();
  }

  void Fight(std::int64_t user, bool won, std::int64_t mxp) {
    EXPECT_EQ(
        Body("mp_fight.php",
             {{"mpb_user_id", std::to_string(user)}, {"fight_status", won ? "1" : "0"}, {"mxp", std::to_string(mxp)}}),
        "ok");
  }

  // Claims every daily-ladder reward the device won.
  void ClaimDailyRewards(const std::string& device) {
    const auto rows =
        nlohmann::json::parse(Body("mp_get_rewards.php", {{"boxing_device_id", device}, {"ladder", "d"}}));
    // Builds the list with a comma after the last id too, such as "4,5,".
    std::string ids;
    for (const auto& row : rows) ids += std::to_string(row.at("mpb_rewards_won_id").get<std::int64_t>()) + ",";
    EXPECT_EQ(Body("mp_claim_reward.php", {{"boxing_device_id", device}, {"reward_ids", ids}}), "claimed");
  }

  std::string Login(const std::string& device) {
    return Body("mp_sign.php", {{"boxing_device_id", device}, {"login", "login"}});
  }

  // Reads the first cell of the first row, so the statement has to yield one integer.
  std::int64_t Count(const std::string& sql) {
    std::int64_t count = 0;
    store_->Db().Transact(TxKind::Read, [&](Connection& c) { count = c.Run(sql).Int(0, 0); });
    return count;
  }

  // This pull sends no CreditSequence, and such a pull counts as handing pending credits out: the
  // next upload is then stored as it is. In a credit test a call of this helper is a step of the
  // scenario, not a mere look.
  std::string CloudProgress(const std::string& device) {
    const std::string body = Body("get.php", {{"DeviceID", device}, {"value", "ALL"}});
    // This answer is plain text and would make the JSON parser throw, so it is returned before the
    // parse.
    if (body == "User does not exists") return body;
    return nlohmann::json::parse(body).at(0).at("GameProgress").get<std::string>();
  }

  // The members are declared in the order they build on each other, so destruction runs from the
  // server back to the store.
  std::unique_ptr<TestStore> store_;
  // The week starts on this Sunday and the month ends four days later. One day on, only the day
  // has closed; five days on, the month has too; seven days on, the week as well.
  std::atomic<std::int64_t> now_{kSunday20261227Noon};
  std::unique_ptr<GameContext> context_;
  std::unique_ptr<GameServer> server_;
};

// The credit tests read two places of this text: a won item is added right behind "_CLOTHES/", and
// won gold is added to the number after "Gold/".
const std::string kProgress = "_SKINS/Skin 1/_CLOTHES/Gloves Red/_SHORTS/_HAIRS/_TATTOOS/Gold/100/Silver/7/";

TEST_P(EndpointTest, CloudRowRoundTripKeepsTextsVerbatim) {
  EXPECT_EQ(Body("get.php", {{"DeviceID", "dev-1"}, {"value", "ALL"}}), "User does not exists");
  EXPECT_EQ(Body("get.php", {{"DeviceID", ""}, {"value", "ALL"}}), "User does not exists");
  EXPECT_EQ(Body("upload.php", {{"DeviceID", ""}, {"GameProgress", "x/"}}), "device cant be empty");

  // UTF-8, quotes, brackets, a backslash and control characters: a slip in JSON escaping or in
  // parameter binding would change at least one of them.
  const std::string progress = "_SKINS/Gr\xc3\xbc\xc3\x9f/_CLOTHES/\"quoted\"/_SHORTS/[a]]/back\\slash/\n\t/";
  const std::string fighters = "_FIGHTER/Mika/\xe6\x97\xa5\xe6\x9c\xac/1,5/0.25/]/";
  EXPECT_EQ(
      Body("upload.php", {{"DeviceID", "dev-1"}, {"GameProgress", progress}, {"Fighters", fighters}, {"Others", ""}}),
      "ok");
  const std::string body = Body("get.php", {{"DeviceID", "dev-1"}, {"value", "ALL"}});
  const auto rows = nlohmann::json::parse(body);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("DeviceID"), "dev-1");
  EXPECT_EQ(rows[0].at("GameProgress"), progress);
  EXPECT_EQ(rows[0].at("Fighters"), fighters);
  ASSERT_TRUE(rows[0].at("Others").is_string());  // "" is a partial restore, absent would be a retry
  EXPECT_EQ(rows[0].at("Others"), "");
  // Nothing may follow the array, not even a line end.
  EXPECT_EQ(body.back(), ']');

  // A later upload replaces the row.
  EXPECT_EQ(Body("upload.php", {{"DeviceID", "dev-1"}, {"GameProgress", "a/"}, {"Fighters", "b/"}, {"Others", "c/"}}),
            "ok");
  EXPECT_EQ(CloudProgress("dev-1"), "a/");
  // Still one row: the second upload updated the first instead of adding to it.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM cloud_rows"), 1);
}

TEST_P(EndpointTest, UploadWithoutSomeTextsStoresThemEmptyOnBothStores) {
  EXPECT_EQ(Body("upload.php", {{"DeviceID", "dev-1"}, {"GameProgress", "p/"}}), "ok");
  auto rows = nlohmann::json::parse(Body("get.php", {{"DeviceID", "dev-1"}, {"value", "ALL"}}));
  EXPECT_EQ(rows[0].at("GameProgress"), "p/");
  // A JSON null does not equal "", so this also shows that the missing field was not stored or
  // sent as NULL.
  EXPECT_EQ(rows[0].at("Fighters"), "");
  EXPECT_EQ(rows[0].at("Others"), "");
  EXPECT_EQ(Body("upload.php", {{"DeviceID", "dev-2"}}), "ok");
  rows = nlohmann::json::parse(Body("get.php", {{"DeviceID", "dev-2"}, {"value", "ALL"}}));
  EXPECT_EQ(rows[0].at("GameProgress"), "");
}

TEST_P(EndpointTest, UploadRefusesOversizedOrUnstorableTextsAndKeepsTheRow) {
  Body("upload.php", {{"DeviceID", "dev-1"}, {"GameProgress", "keep/"}, {"Fighters", "f/"}, {"Others", "o/"}});
  // One byte over the cap, the smallest size that must be refused; the upload at exactly the cap
  // further down is the other side of the limit.
  const std::string big(context_->Rules().textCap + 1, 'x');
  struct Case {
    Fields fields;
    int status;
  } cases[] = {
      {{{"DeviceID", "dev-1"}, {"GameProgress", big}, {"Fighters", ""}, {"Others", ""}}, 413},
      {{{"DeviceID", "dev-1"}, {"GameProgress", "a/"}, {"Fighters", big}, {"Others", ""}}, 413},
      {{{"DeviceID", "dev-1"}, {"GameProgress", "bad\xff/"}, {"Fighters", ""}, {"Others", ""}}, 400},
      {{{"DeviceID", "dev-1"}, {"GameProgress", std::string("nul\0/", 5)}, {"Fighters", ""}, {"Others", ""}}, 400},
      {{{"DeviceID", std::string(257, 'd')}, {"GameProgress", "a/"}, {"Fighters", ""}, {"Others", ""}}, 400},
  };
  for (const Case& c : cases) EXPECT_EQ(Call("upload.php", c.fields).status, c.status);
  // Each refused case carries a GameProgress other than "keep/", also the one where only Fighters
  // is too big. An upload that was refused but partly written would show here.
  EXPECT_EQ(CloudProgress("dev-1"), "keep/");
  // Exactly the cap is fine.
  const std::string atCap(context_->Rules().textCap, 'y');
  EXPECT_EQ(Body("upload.php", {{"DeviceID", "dev-1"}, {"GameProgress", atCap}, {"Fighters", ""}, {"Others", ""}}),
            "ok");
}

TEST_P(EndpointTest, DeviceIdentifiersOverTheCapAreRefusedAlike) {
  // The cap is 256 bytes. 257 gives a 400 from each of the three endpoints, so a device cannot be
  // known to one and refused by another, while 256 gets the ordinary answer for an unknown device.
  const std::string longId(257, 'd');
  struct Case {
    const char* file;
    Fields fields;
  } cases[] = {
      {"get.php", {{"DeviceID", longId}, {"value", "ALL"}}},
      {"upload.php", {{"DeviceID", longId}, {"GameProgress", "a/"}, {"Fighters", ""}, {"Others", ""}}},
      {"mp_sign.php", {{"boxing_device_id", longId}, {"login", "login"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Call(c.file, c.fields).status, 400) << c.file;
  EXPECT_EQ(Body("get.php", {{"DeviceID", std::string(256, 'd')}, {"value", "ALL"}}), "User does not exists");
}

TEST_P(EndpointTest, DeveloperDevicesAreStoredHashed) {
  EXPECT_EQ(Body("mp_developer.php", {{"boxing_device_id", "dev-7"}}), "0");
  std::string error;
  ASSERT_TRUE(admin::SetDeveloper(store_->Db(), "dev-7", true, error));
  EXPECT_EQ(Body("mp_developer.php", {{"boxing_device_id", "dev-7"}}), "1");
  EXPECT_EQ(Body("mp_developer.php", {{"boxing_device_id", "dev-8"}}), "0");
  EXPECT_EQ(Body("mp_developer.php", {{"boxing_device_id", ""}}), "0");
  // The row is found by the hash and, in the next check, not by the identifier, so the column does
  // not hold the identifier itself.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM developer_devices WHERE device_hash = '" + HashDevice("dev-7") + "'"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM developer_devices WHERE device_hash = 'dev-7'"), 0);
  ASSERT_TRUE(admin::SetDeveloper(store_->Db(), "dev-7", false, error));
  EXPECT_EQ(Body("mp_developer.php", {{"boxing_device_id", "dev-7"}}), "0");
}

TEST_P(EndpointTest, GameVersion) {
  EXPECT_EQ(Body("mp_misc.php", {{"boxing_device_id", "d"}, {"type", "game_version"}}),
            R"([{"type":"game_version","value":"1.2.3"}])");
  std::string error;
  ASSERT_TRUE(admin::SetGameVersion(store_->Db(), "1.2.10", error));
  EXPECT_EQ(Body("mp_misc.php", {{"boxing_device_id", "d"}, {"type", "game_version"}}),
            R"([{"type":"game_version","value":"1.2.10"}])");
  // A part that is no number is refused through the return value, without an exception.
  EXPECT_FALSE(admin::SetGameVersion(store_->Db(), "1.2.x", error));
  EXPECT_EQ(Body("mp_misc.php", {{"boxing_device_id", "d"}, {"type", "other"}}), "[]");
}

// The cases run in order on one store. Each but the last has to leave no row behind, or dev-2
// would no longer be free for the final registration and the count would pass two.
TEST_P(EndpointTest, RegistrationAnswers) {
  Register("dev-1", "Tarnel");
  // Besides empty and missing fields, the cases try names of 2 and 15 letters, characters that
  // carry meaning in the reply framing or in markup, and a device, name or email already in use.
  // Name and email are compared without regard to case.
  struct Case {
    Fields fields;
    std::string answer;
  } cases[] = {
      {{{"boxing_device_id", ""}, {"username", "Neo"}, {"email", "n@x"}, {"registration", "registration"}},
       "device cant be empty"},
      {{{"boxing_device_id", "dev-2"}, {"username", ""}, {"email", "n@x"}, {"registration", "registration"}},
       "You have to fill all fields"},
      {{{"boxing_device_id", "dev-2"}, {"username", "Neo"}, {"email", ""}, {"registration", "registration"}},
       "You have to fill all fields"},
      {{{"boxing_device_id", "dev-2"}, {"username", "Neo"}, {"registration", "registration"}},
       "You have to fill all fields"},
      {{{"boxing_device_id", "dev-2"}, {"username", "ab"}, {"email", "n@x"}, {"registration", "registration"}},
       "You have to fill all fields"},
      {{{"boxing_device_id", "dev-2"},
        {"username", "abcdefghijklmno"},
        {"email", "n@x"},
        {"registration", "registration"}},
       "You have to fill all fields"},
      {{{"boxing_device_id", "dev-2"}, {"username", "Ne]o"}, {"email", "n@x"}, {"registration", "registration"}},
       "You have to fill all fields"},
      {{{"boxing_device_id", "dev-2"}, {"username", "N\"eo"}, {"email", "n@x"}, {"registration", "registration"}},
       "You have to fill all fields"},
      {{{"boxing_device_id", "dev-2"}, {"username", "N<e>o"}, {"email", "n@x"}, {"registration", "registration"}},
       "You have to fill all fields"},
      {{{"boxing_device_id", "dev-1"}, {"username", "Other"}, {"email", "o@x"}, {"registration", "registration"}},
       "Username, deviceID or email exists"},
      {{{"boxing_device_id", "dev-2"}, {"username", "tARNEL"}, {"email", "o@x"}, {"registration", "registration"}},
       "Username, deviceID or email exists"},
      {{{"boxing_device_id", "dev-2"},
        {"username", "Other"},
        {"email", "TARNEL@mail.test"},
        {"registration", "registration"}},
       "Username, deviceID or email exists"},
      {{{"boxing_device_id", "dev-2"}, {"username", "Other"}, {"email", "o@x"}}, "You have to fill all fields"},
      {{{"boxing_device_id", "dev-2"}, {"username", "Neo_1.x-y"}, {"email", "n@x"}, {"registration", "registration"}},
       "registered"},
  };
  for (const Case& c : cases) EXPECT_EQ(Body("mp_sign.php", c.fields), c.answer) << testing::PrintToString(c.fields);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM users"), 2);
}

TEST_P(EndpointTest, LoginAnswers) {
  // An unregistered device and an empty one get the same answer.
  EXPECT_EQ(Login("dev-1"), "device cant be empty");
  EXPECT_EQ(Login(""), "device cant be empty");
  const std::int64_t first = Register("dev-1", "Tarnel");
  // Compared as a whole text, because the client depends on the form: two arrays with nothing
  // between them, rank and belts_won as strings, the totals as numbers. A lone player has rank 1
  // before any fight.
  EXPECT_EQ(Login("dev-1"), "[{\"rank\":\"1\"}][{\"id\":" + std::to_string(first) +
                                ",\"username\":\"Tarnel\",\"fighter_name\":\"\",\"belts_won\":\"0\",\"total_wins\":0,"
                                "\"total_lost\":0,\"total_mxp\":0}]");
  const std::int64_t second = Register("dev-2", "Brask");
  Fight(second, true, 300);
  Fight(first, false, 0);
  EXPECT_EQ(Body("mp_update_user.php", {{"boxing_device_id", "dev-1"}, {"fighter_name", "Mika [The] Halvo"}}),
            "updated");

  const std::string body = Login("dev-1");
  // Neither the device identifier nor the email may appear anywhere in the reply.
  EXPECT_EQ(body.find("dev-1"), std::string::npos);
  EXPECT_EQ(body.find("mail.test"), std::string::npos);
  const auto pieces = ClientPieces(body);
  // Two arrays make three pieces, since the empty rest behind the last "]" comes out as a lone
  // "]". The brackets in the fighter name must not add any.
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[2], "]");
  const auto rank = ParsePiece(pieces[0]);
  const auto user = ParsePiece(pieces[1]);
  EXPECT_EQ(rank.at(0).at("rank"), "2");
  EXPECT_EQ(user.at(0).at("fighter_name"), "Mika [The] Halvo");
  EXPECT_EQ(user.at(0).at("belts_won"), "0");
  EXPECT_EQ(user.at(0).at("total_lost"), 1);
  EXPECT_EQ(ParsePiece(ClientPieces(Login("dev-2"))[0]).at(0).at("rank"), "1");

  std::string error;
  // The operator's lookup ignores case, so "TARNEL" bans Tarnel; a name that nobody has gives
  // false.
  ASSERT_TRUE(admin::SetBanned(store_->Db(), "TARNEL", true, error));
  EXPECT_EQ(Login("dev-1"), "You have been banned!");
  EXPECT_FALSE(admin::SetBanned(store_->Db(), "nobody", true, error));
  ASSERT_TRUE(admin::SetBanned(store_->Db(), "Tarnel", false, error));
  EXPECT_NE(Login("dev-1").find("Tarnel"), std::string::npos);
}

TEST_P(EndpointTest, AccountChanges) {
  Register("dev-1", "Tarnel");
  Register("dev-2", "Brask");
  // The cases build on each other: the name goes from Tarnel to tarnel to Tarnel2, and refused
  // changes must leave the last accepted value. The login after the loop reads back what remained.
  struct Case {
    Fields fields;
    std::string answer;
  } cases[] = {
      {{{"boxing_device_id", "dev-9"}, {"email", "x@y"}}, "device cant be empty"},
      {{{"boxing_device_id", ""}, {"email", "x@y"}}, "device cant be empty"},
      {{{"boxing_device_id", "dev-1"}, {"email", ""}}, "You have to fill all fields"},
      {{{"boxing_device_id", "dev-1"}, {"email", "BRASK@mail.test"}}, "Email already exists"},
      {{{"boxing_device_id", "dev-1"}, {"email", "new@mail.test"}}, "updated"},
      {{{"boxing_device_id", "dev-1"}, {"username", "x"}}, "You have to fill all fields"},
      {{{"boxing_device_id", "dev-1"}, {"username", "a]b]c"}}, "You have to fill all fields"},
      {{{"boxing_device_id", "dev-1"}, {"username", "brask"}}, "Username exists"},
      {{{"boxing_device_id", "dev-1"}, {"username", "tarnel"}}, "updated"},  // own name, other case
      {{{"boxing_device_id", "dev-1"}, {"username", "Tarnel2"}}, "updated"},
      {{{"boxing_device_id", "dev-1"}, {"fighter_name", "Mika Halvo"}}, "updated"},
      {{{"boxing_device_id", "dev-1"}, {"fighter_name", std::string(65, 'x')}}, "You have to fill all fields"},
      {{{"boxing_device_id", "dev-1"}}, "You have to fill all fields"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Body("mp_update_user.php", c.fields), c.answer) << testing::PrintToString(c.fields);
  const auto user = ParsePiece(ClientPieces(Login("dev-1"))[1]).at(0);
  EXPECT_EQ(user.at("username"), "Tarnel2");
  // The 65 letters tried after this name were refused, so the earlier value must still be there.
  EXPECT_EQ(user.at("fighter_name"), "Mika Halvo");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM users WHERE email = 'new@mail.test'"), 1);
}

TEST_P(EndpointTest, ResultPostsAreValidatedAndCounted) {
  const std::int64_t user = Register("dev-1", "Tarnel");
  const std::int64_t banned = Register("dev-2", "Cheater");
  std::string error;
  ASSERT_TRUE(admin::SetBanned(store_->Db(), "Cheater", true, error));
  const std::string id = std::to_string(user);
  // Each entry breaks one thing: the status, the number format, the mxp range, or a player who is
  // unknown or banned. "1e3" and "1 OR 1=1" show that a number followed by other characters is not
  // accepted for its leading digits.
  const Fields refused[] = {
      {{"mpb_user_id", id}, {"fight_status", "2"}, {"mxp", "10"}},
      {{"mpb_user_id", id}, {"fight_status", "-1"}, {"mxp", "10"}},
      {{"mpb_user_id", id}, {"fight_status", ""}, {"mxp", "10"}},
      {{"mpb_user_id", id}, {"mxp", "10"}},
      {{"mpb_user_id", id}, {"fight_status", "1"}, {"mxp", "-1"}},
      {{"mpb_user_id", id}, {"fight_status", "1"}, {"mxp", "1001"}},  // twice the largest prize is 1000
      {{"mpb_user_id", id}, {"fight_status", "1"}, {"mxp", "1e3"}},
      {{"mpb_user_id", id + " OR 1=1"}, {"fight_status", "1"}, {"mxp", "10"}},
      {{"mpb_user_id", "0"}, {"fight_status", "1"}, {"mxp", "10"}},
      {{"mpb_user_id", "999999"}, {"fight_status", "1"}, {"mxp", "10"}},
      {{"mpb_user_id", std::to_string(banned)}, {"fight_status", "1"}, {"mxp", "10"}},
  };
  for (const Fields& fields : refused)
    EXPECT_EQ(Body("mp_fight.php", fields), "invalid") << testing::PrintToString(fields);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ladder_stats"), 0);
  // The sum runs over both players, so it also shows that the banned one's post was not counted.
  EXPECT_EQ(Count("SELECT SUM(total_wins + total_lost + total_mxp) FROM users"), 0);

  Fight(user, true, 1000);
  Fight(user, true, 300);
  Fight(user, false, 0);
  EXPECT_EQ(Body("mp_fight.php", {{"mpb_user_id", id}, {"fight_status", "0"}}), "ok");  // no mxp: 0
  EXPECT_EQ(Body("mp_belt_fight.php", {{"mpb_user_id", id}, {"belt_fight", "1"}}), "ok");
  EXPECT_EQ(Body("mp_belt_fight.php", {{"mpb_user_id", id}, {"belt_fight", "2"}}), "invalid");
  EXPECT_EQ(Body("mp_belt_fight.php", {{"mpb_user_id", "x"}, {"belt_fight", "1"}}), "invalid");
  // Two wins (1000 and 300) and two losses, the second without an mxp field, make 1300. The
  // refused belt posts leave belts_won at 1.
  const auto row = ParsePiece(ClientPieces(Login("dev-1"))[1]).at(0);
  EXPECT_EQ(row.at("total_wins"), 2);
  EXPECT_EQ(row.at("total_lost"), 2);
  EXPECT_EQ(row.at("total_mxp"), 1300);
  EXPECT_EQ(row.at("belts_won"), "1");
  // One result is kept three times, in a row each for the day, the week and the month, with equal
  // totals here because they all started empty.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ladder_stats WHERE wins = 2 AND losses = 2 AND mxp = 1300 AND belts = 1"), 3);
}

TEST_P(EndpointTest, PeriodLadderReplyForms) {
  // With no entry at all in the period, the reply is one piece of text and a message. Once
  // somebody has an entry, a player without one gets empty arrays and the list instead.
  EXPECT_EQ(Body("mp_get.php", {{"username", "Tarnel"}, {"ladder", "d"}}),
            "No matches]There are no matches in this ladder");
  const auto emptyPieces = ClientPieces(Body("mp_get.php", {{"username", "Tarnel"}, {"ladder", "w"}}));
  ASSERT_EQ(emptyPieces.size(), 2u);
  EXPECT_NE(emptyPieces[1].find("There are no matches in this ladder"), std::string::npos);

  const std::int64_t a = Register("dev-a", "Tarnel");
  const std::int64_t b = Register("dev-b", "Brask");
  Register("dev-c", "Idle");
  Fight(a, true, 300);
  Fight(a, true, 300);
  Fight(a, false, 0);
  Fight(b, true, 1000);

  // A player without an entry in the period, an unknown and an empty name.
  for (const char* name : {"Idle", "nobody", "", "x]y"}) {
    const std::string body = Body("mp_get.php", {{"username", name}, {"ladder", "d"}});
    EXPECT_EQ(body.rfind("No matches][][", 0), 0u) << body;
    const auto pieces = ClientPieces(body);
    // The same four pieces for each name, also for "x]y": a bracket in the question must not shift
    // the framing of the answer.
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0], "No matches]");
    EXPECT_EQ(pieces[1], "[]");
    // Two rows although three players are registered: "Idle" has not fought and is not in the
    // period's list.
    EXPECT_EQ(ParsePiece(pieces[2]).size(), 2u);
    EXPECT_EQ(pieces[3], "]");
  }

  const std::string body = Body("mp_get.php", {{"username", "tarnel"}, {"ladder", "m"}});
  // The literal text pins the number format: 2 wins of 3 fights are 66.67, a full rate is 100.00
  // with both decimals, and the rank is a number here although the login sends it as a string.
  // Asking for "tarnel" returns the name as it was registered.
  EXPECT_EQ(
      body,
      R"([{"rank":2}][{"username":"Tarnel","belts_won":0,"total_fights_won":2,"total_fights_lost":1,"win_rate":66.67,"total_mxp":600}])"
      R"([{"username":"Brask","belts_won":0,"total_fights_won":1,"total_fights_lost":0,"win_rate":100.00,"total_mxp":1000},)"
      R"({"username":"Tarnel","belts_won":0,"total_fights_won":2,"total_fights_lost":1,"win_rate":66.67,"total_mxp":600}])");
  const auto pieces = ClientPieces(body);
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(ParsePiece(pieces[0]).at(0).at("rank"), 2);
  EXPECT_EQ(Call("mp_get.php", {{"username", "Tarnel"}, {"ladder", "x"}}).status, 400);

  // Banned players leave the ladders.
  std::string error;
  ASSERT_TRUE(admin::SetBanned(store_->Db(), "Brask", true, error));
  // With Brask gone, the list shrinks to one row and Tarnel moves from rank 2 to 1, so the rank
  // and the list leave banned players out alike.
  const auto rows = ParsePiece(ClientPieces(Body("mp_get.php", {{"username", "Tarnel"}, {"ladder", "d"}}))[2]);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("username"), "Tarnel");
  EXPECT_EQ(ParsePiece(ClientPieces(Body("mp_get.php", {{"username", "Tarnel"}, {"ladder", "d"}}))[0]).at(0).at("rank"),
            1);
}

TEST_P(EndpointTest, UploadsAnsweredWithoutWaitingAreStoredFirst) {
  // Many uploads handed over at once, five per device: each answer comes once its upload (or a
  // later one of its device) is in the store.
  constexpr int kUploads = 40;
  std::vector<Request> requests;
  for (int i = 0; i < kUploads; ++i) {
    requests.push_back(Post("/varnok/upload.php", {{"DeviceID", "async-" + std::to_string(i % 8)},
                                                   {"GameProgress", "G" + std::to_string(i)},
                                                   {"Fighters", "F"},
                                                   {"Others", "O"}}));
  }
  // One promise for each upload, since the answers may come on other threads and in any order.
  std::vector<std::promise<std::pair<int, std::int64_t>>> answers(kUploads);
  for (int i = 0; i < kUploads; ++i) {
    server_->HandleAsync(requests[static_cast<std::size_t>(i)], [&, i](Reply reply) {
      // The row as the store has it when the answer comes: this upload's number or a later one.
      const std::int64_t stored = Count(
          "SELECT CAST(SUBSTR(game_progress, 2) AS INTEGER) FROM cloud_rows "
          "WHERE device_id = 'async-" +
          std::to_string(i % 8) + "'");
      answers[static_cast<std::size_t>(i)].set_value({reply.status, stored});
    });
  }
  for (int i = 0; i < kUploads; ++i) {
    const auto [status, stored] = answers[static_cast<std::size_t>(i)].get_future().get();
    EXPECT_EQ(status, 200);
    EXPECT_GE(stored, i);
  }
  // A refusal has to arrive through the same callback; if it were lost, get() below would wait
  // forever.
  std::promise<Reply> refused;
  server_->HandleAsync(Post("/varnok/upload.php", {{"DeviceID", std::string(300, 'x')}}),
                       [&](Reply reply) { refused.set_value(std::move(reply)); });
  EXPECT_EQ(refused.get_future().get().status, 400);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM cloud_rows WHERE device_id LIKE 'async-%'"), 8);
}

TEST_P(EndpointTest, RanksBelowTheTopRowsLeaveBannedPlayersOut) {
  // 102 players, the last two below the 100 rows of the list: their ranks are counted.
  std::vector<std::int64_t> ids;
  for (int i = 1; i <= 102; ++i) {
    ids.push_back(Register("dev-" + std::to_string(i), "Pl" + std::to_string(i)));
    // Player i gets 1000 - i, so the number in the name is the rank: Pl102 has 898 points and rank
    // 102.
    Fight(ids.back(), true, 1000 - i);
  }
  auto rank = [&](const std::string& name, const char* ladder) {
    const auto pieces = ClientPieces(Body("mp_get.php", {{"username", name}, {"ladder", ladder}}));
    return ParsePiece(pieces.at(0)).at(0).at("rank").get<int>();
  };
  EXPECT_EQ(rank("Pl102", "d"), 102);
  std::string error;
  ASSERT_TRUE(admin::SetBanned(store_->Db(), "Pl5", true, error));
  // The ban takes one player out above Pl102, whose counted rank drops from 102 to 101 on each
  // ladder. A count that still included the banned would stay at 102.
  for (const char* ladder : {"d", "w", "m"}) EXPECT_EQ(rank("Pl102", ladder), 101) << ladder;
  EXPECT_EQ(rank("Pl101", "d"), 100);  // now within the list
  ASSERT_TRUE(admin::SetBanned(store_->Db(), "Pl5", false, error));
  // Lifting the ban brings the entry back with its results, so the old rank returns.
  EXPECT_EQ(rank("Pl102", "w"), 102);
  // A banned player below the top has no entry.
  ASSERT_TRUE(admin::SetBanned(store_->Db(), "Pl102", true, error));
  EXPECT_EQ(ClientPieces(Body("mp_get.php", {{"username", "Pl102"}, {"ladder", "d"}})).at(0), "No matches]");
}

TEST_P(EndpointTest, BracketsInStoredNamesNeverBreakTheFraming) {
  // Names from before validation, or typed by an operator, may hold anything.
  const std::int64_t user = Register("dev-1", "Plain");
  store_->Db().Transact(TxKind::Write, [&](Connection& c) {
    // Written straight into the table, because the endpoint refuses a username with brackets. The
    // requests below still ask for "Plain" and are expected to find the row, while the replies
    // show the new text.
    c.Run("UPDATE users SET username = 'Ev]l[na]me', fighter_name = '] [' WHERE id = $1", {user});
  });
  Fight(user, true, 10);
  for (const char* ladder : {"d", "w", "m"}) {
    const auto pieces = ClientPieces(Body("mp_get.php", {{"username", "Plain"}, {"ladder", ladder}}));
    // The usual four pieces: the brackets have to be escaped inside the JSON texts, since the
    // client cuts at "]" without looking at quotes.
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(ParsePiece(pieces[1]).at(0).at("username"), "Ev]l[na]me");
    EXPECT_EQ(ParsePiece(pieces[2]).at(0).at("username"), "Ev]l[na]me");
  }
  const auto allTime = ClientPieces(Body("mp_get_all_time.php", {{"username", "Plain"}}));
  ASSERT_EQ(allTime.size(), 4u);
  EXPECT_EQ(ParsePiece(allTime[2], true).at(0).at("username"), "Ev]l[na]me");
  const auto login = ClientPieces(Login("dev-1"));
  ASSERT_EQ(login.size(), 3u);
  // The worst case for the framing, a name that looks like the end of one array and the start of
  // the next.
  EXPECT_EQ(ParsePiece(login[1]).at(0).at("fighter_name"), "] [");
}

TEST_P(EndpointTest, LadderOrderBreaksTies) {
  // Same experience: more wins first; same wins: fewer losses; all the same: who got there first.
  const std::int64_t early = Register("dev-1", "Early");
  const std::int64_t late = Register("dev-2", "Late");
  const std::int64_t loser = Register("dev-3", "Loser");
  const std::int64_t winner = Register("dev-4", "Winner");
  const std::int64_t top = Register("dev-5", "Top");
  Fight(early, true, 500);
  // Five seconds put Early's 500 points before Late's, so time decides between two otherwise equal
  // records.
  now_ += 5;
  Fight(late, true, 500);
  Fight(loser, true, 500);
  Fight(loser, false, 0);
  Fight(winner, true, 250);
  Fight(winner, true, 250);
  Fight(top, true, 900);
  // Top has 900, the others 500. Winner has two wins, Early and Late one each without a loss, and
  // Loser one win and one loss, so Loser comes last although Late posted no earlier.
  const std::vector<std::string> expected = {"Top", "Winner", "Early", "Late", "Loser"};
  for (const char* ladder : {"d", "w", "m"}) {
    const auto rows = ParsePiece(ClientPieces(Body("mp_get.php", {{"username", "Late"}, {"ladder", ladder}}))[2]);
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row.at("username"));
    EXPECT_EQ(names, expected) << ladder;
    // The rank is checked next to the list, so that both follow the same order: Late is fourth in
    // each.
    EXPECT_EQ(
        ParsePiece(ClientPieces(Body("mp_get.php", {{"username", "Late"}, {"ladder", ladder}}))[0]).at(0).at("rank"),
        4);
  }
  const auto allTime = ParsePiece(ClientPieces(Body("mp_get_all_time.php", {{"username", "Late"}}))[2], true);
  std::vector<std::string> names;
  for (const auto& row : allTime) names.push_back(row.at("username"));
  EXPECT_EQ(names, expected);
  EXPECT_EQ(ParsePiece(ClientPieces(Body("mp_get_all_time.php", {{"username", "Late"}}))[0]).at(0).at("rank"), 4);
}

TEST_P(EndpointTest, LadderListsAtMostAHundredRows) {
  std::int64_t last = 0;
  for (int i = 0; i < 105; ++i) {
    // The "xx" makes the short names long enough: "P0" has two letters and would be refused at
    // registration.
    last = Register("dev-" + std::to_string(i), "P" + std::to_string(i) + "xx");
    Fight(last, true, i);
  }
  const auto pieces = ClientPieces(Body("mp_get.php", {{"username", "P0xx"}, {"ladder", "d"}}));
  // P0xx has 0 points and stands behind the other 104. It is not among the 100 rows sent, yet its
  // rank is still exact.
  EXPECT_EQ(ParsePiece(pieces[0]).at(0).at("rank"), 105);
  EXPECT_EQ(ParsePiece(pieces[2]).size(), 100u);
  EXPECT_EQ(ParsePiece(ClientPieces(Body("mp_get_all_time.php", {{"username", "P0xx"}}))[2], true).size(), 100u);
}

TEST_P(EndpointTest, AllTimeReplyForms) {
  // No players at all: still the three arrays, zeros for the asker.
  std::string body = Body("mp_get_all_time.php", {{"username", "Ghost"}});
  // An unknown asker gets the own name back with rank 0 and zeros, and the empty list is still
  // sent, so the client finds the pieces it expects.
  EXPECT_EQ(
      body,
      R"([{"rank":0}][{"username":"Ghost","belts_won":0,"total_fights_won":0,"total_fights_lost":0,"win_rate":0.00,"total_mxp":0}][])");
  EXPECT_EQ(ClientPieces(body).size(), 4u);
  // A name with a bracket is not echoed; its place stays empty.
  EXPECT_EQ(Body("mp_get_all_time.php", {{"username", "a]b"}}).rfind(R"([{"rank":0}][{"username":"",)", 0), 0u);

  const std::int64_t user = Register("dev-1", "nullnull");
  Register("dev-2", "Annul.l");
  Fight(user, true, 40);
  body = Body("mp_get_all_time.php", {{"username", "NULLNULL"}});
  // The raw body may not contain "null" although this player's name does, and the parsed name must
  // come back whole. The JSON writer therefore has to escape part of the name instead of changing
  // it.
  EXPECT_EQ(body.find("null"), std::string::npos) << body;
  EXPECT_EQ(body.find("No matches"), std::string::npos);
  const auto pieces = ClientPieces(body);
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(ParsePiece(pieces[0], true).at(0).at("rank"), 1);
  const auto own = ParsePiece(pieces[1], true).at(0);
  EXPECT_EQ(own.at("username"), "nullnull");
  EXPECT_EQ(own.at("total_fights_won"), 1);
  const auto rows = ParsePiece(pieces[2], true);
  // Unlike the period ladders, the all-time list also holds players without a fight: Annul.l is
  // here with zeros.
  ASSERT_EQ(rows.size(), 2u);
  // The list rows say total_wins and total_lost where the asker's own row says total_fights_won,
  // so the two rows cannot share one writer of keys.
  EXPECT_EQ(rows[0].at("total_wins"), 1);
  EXPECT_EQ(rows[1].at("username"), "Annul.l");
  EXPECT_EQ(rows[1].at("total_lost"), 0);
  EXPECT_TRUE(rows[1].contains("win_rate"));
}

TEST_P(EndpointTest, LadderRewardTableStartsEveryLadderAtOne) {
  const auto rows = nlohmann::json::parse(Body("mp_get_ladder_rewards.php", {}));
  ASSERT_EQ(rows.size(), LadderRewardSeeds().size());
  std::string order;
  int previousPosition = 0;
  std::string previousLadder;
  for (const auto& row : rows) {
    // The position is sent as a string too, which is why it goes through stoi before it is
    // compared.
    for (const char* key : {"ladder", "position", "reward_name", "amount_name"}) ASSERT_TRUE(row.at(key).is_string());
    const std::string ladder = row.at("ladder");
    const int position = std::stoi(row.at("position").get<std::string>());
    if (ladder != previousLadder) {
      order += ladder;
      EXPECT_EQ(position, 1) << ladder;
    } else {
      // Equal positions are allowed, because one place can win several rewards; only a step back
      // is wrong.
      EXPECT_GE(position, previousPosition);
    }
    previousLadder = ladder;
    previousPosition = position;
  }
  // Each change of ladder adds its letter, so rows of one ladder that were not kept together would
  // give a longer text such as "dwdm".
  EXPECT_EQ(order, "dwm");
  // dump() writes the keys in alphabetical order, so this fixes names and values but not the order
  // of the keys in the reply.
  EXPECT_EQ(rows[0].dump(), R"({"amount_name":"500","ladder":"d","position":"1","reward_name":"Gold"})");
}

TEST_P(EndpointTest, PeriodRollOverAwardsRewardsOnce) {
  const std::int64_t a = Register("dev-a", "Tarnel");
  const std::int64_t b = Register("dev-b", "Brask");
  Fight(a, true, 500);
  Fight(b, true, 100);
  EXPECT_EQ(Body("mp_get_rewards.php", {{"boxing_device_id", "dev-a"}, {"ladder", "all"}}),
            "device id not found or user has 0 rewards to claim");

  now_ += kDay;  // Monday: the Sunday closes for the daily ladder only
  std::string body = Body("mp_get_rewards.php", {{"boxing_device_id", "dev-a"}, {"ladder", "d"}});
  auto rows = nlohmann::json::parse(body);
  // First place in the daily ladder wins two rewards, gold and an item; second place wins one.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].at("mpb_rewards_won_id").is_number_integer());
  EXPECT_EQ(rows[0].at("reward_name"), "Gold");
  EXPECT_EQ(rows[0].at("amount_name"), "500");
  EXPECT_EQ(rows[0].at("ladder"), "d");
  EXPECT_EQ(rows[1].at("reward_name"), "EQ");
  EXPECT_EQ(body.find("dev-a"), std::string::npos);
  rows = nlohmann::json::parse(Body("mp_get_rewards.php", {{"boxing_device_id", "dev-b"}, {"ladder", "all"}}));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("amount_name"), "300");
  EXPECT_EQ(Body("mp_get_rewards.php", {{"boxing_device_id", "dev-a"}, {"ladder", "w"}}),
            "device id not found or user has 0 rewards to claim");
  EXPECT_EQ(Body("mp_get_rewards.php", {{"boxing_device_id", "dev-x"}, {"ladder", "d"}}),
            "device id not found or user has 0 rewards to claim");
  EXPECT_EQ(Body("mp_get_rewards.php", {{"boxing_device_id", "dev-a"}, {"ladder", "q"}}),
            "device id not found or user has 0 rewards to claim");
  // The new day's ladder is empty again.
  EXPECT_EQ(Body("mp_get.php", {{"username", "Tarnel"}, {"ladder", "d"}}),
            "No matches]There are no matches in this ladder");
  // The week goes on after the Sunday, so the same results still rank there.
  EXPECT_NE(Body("mp_get.php", {{"username", "Tarnel"}, {"ladder", "w"}}).find("\"rank\":1"), std::string::npos);

  // A second server on the same store (a restart) awards nothing twice.
  GameContext again(store_->Db(), [this] { return now_.load(); });
  // Called directly, because no request reaches this second context.
  again.CloseFinishedPeriods();
  // Two rewards for Tarnel and one for Brask; a second award of the same day would make it six.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM rewards_won"), 3);

  now_ = kSunday20261227Noon + 5 * kDay;  // 2027-01-01: December closes, the week is still running
  EXPECT_EQ(Body("mp_get_rewards.php", {{"boxing_device_id", "dev-a"}, {"ladder", "w"}}),
            "device id not found or user has 0 rewards to claim");
  const auto monthly =
      nlohmann::json::parse(Body("mp_get_rewards.php", {{"boxing_device_id", "dev-a"}, {"ladder", "m"}}));
  // The fights of 27 December count for the month that has just closed, with that ladder's own
  // prizes.
  ASSERT_EQ(monthly.size(), 2u);
  EXPECT_EQ(monthly[0].at("amount_name"), "8000");
  now_ += 2 * kDay;  // Sunday 2027-01-03: the week closes
  EXPECT_EQ(nlohmann::json::parse(Body("mp_get_rewards.php", {{"boxing_device_id", "dev-a"}, {"ladder", "w"}})).size(),
            2u);
  // Nothing was claimed in between, so two daily, two monthly and two weekly rewards are still
  // waiting.
  EXPECT_EQ(
      nlohmann::json::parse(Body("mp_get_rewards.php", {{"boxing_device_id", "dev-a"}, {"ladder", "all"}})).size(), 6u);
}

TEST_P(EndpointTest, ClaimsCreditTheCloudRowOnceAndOnlyForTheOwner) {
  const std::int64_t a = Register("dev-a", "Tarnel");
  const std::int64_t b = Register("dev-b", "Brask");
  Body("upload.php", {{"DeviceID", "dev-a"}, {"GameProgress", kProgress}, {"Fighters", "f/"}, {"Others", "o/"}});
  Fight(a, true, 500);
  Fight(b, true, 100);
  now_ += kDay;
  const auto rows = nlohmann::json::parse(Body("mp_get_rewards.php", {{"boxing_device_id", "dev-a"}, {"ladder", "d"}}));
  const auto other =
      nlohmann::json::parse(Body("mp_get_rewards.php", {{"boxing_device_id", "dev-b"}, {"ladder", "d"}}));
  std::string ids;
  for (const auto& row : rows) ids += std::to_string(row.at("mpb_rewards_won_id").get<std::int64_t>()) + ",";
  // dev-a will send this id, which belongs to dev-b.
  const std::string otherId = std::to_string(other.at(0).at("mpb_rewards_won_id").get<std::int64_t>());

  // The trailing comma, junk pieces and someone else's id.
  EXPECT_EQ(
      Body("mp_claim_reward.php", {{"boxing_device_id", "dev-a"}, {"reward_ids", ids + "x,,-3," + otherId + ","}}),
      "claimed");
  // The claim adds 500 to Gold/100 and puts "Gloves Gold/" right behind "_CLOTHES/"; the rest of
  // the text stays as it was.
  const std::string credited =
      "_SKINS/Skin 1/_CLOTHES/Gloves Gold/Gloves Red/_SHORTS/_HAIRS/_TATTOOS/Gold/600/Silver/7/";
  // Pressing twice claims nothing more.
  EXPECT_EQ(Body("mp_claim_reward.php", {{"boxing_device_id", "dev-a"}, {"reward_ids", ids}}), "claimed");
  // The claimed rewards are gone from the list.
  EXPECT_EQ(Body("mp_get_rewards.php", {{"boxing_device_id", "dev-a"}, {"ladder", "d"}}),
            "device id not found or user has 0 rewards to claim");
  // The reward of dev-b is still open although dev-a sent its id: the answer "claimed" does not
  // mean that each id was accepted.
  EXPECT_EQ(nlohmann::json::parse(Body("mp_get_rewards.php", {{"boxing_device_id", "dev-b"}, {"ladder", "d"}})).size(),
            1u);

  // An upload from before the pull does not lose the credit...
  Body("upload.php", {{"DeviceID", "dev-a"}, {"GameProgress", kProgress}, {"Fighters", "f/"}, {"Others", "o/"}});
  // The upload carried the old Gold/100 and the row still shows 600. Reading it here is also the
  // pull that hands the credit out, which the next step needs.
  EXPECT_EQ(CloudProgress("dev-a"), credited);
  // ...and once a pull has handed it out, the next upload is taken as it is.
  Body("upload.php",
       {{"DeviceID", "dev-a"}, {"GameProgress", credited + "X/1/"}, {"Fighters", "f/"}, {"Others", "o/"}});
  EXPECT_EQ(CloudProgress("dev-a"), credited + "X/1/");
  // Once the credit has been handed out and an upload has followed, its record is deleted and
  // cannot be added a second time.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM credits"), 0);

  // A device without an account is refused even with a valid id, while an empty list from a known
  // device counts as done.
  EXPECT_EQ(Body("mp_claim_reward.php", {{"boxing_device_id", "dev-zz"}, {"reward_ids", otherId + ","}}),
            "device cant be empty");
  EXPECT_EQ(Body("mp_claim_reward.php", {{"boxing_device_id", "dev-a"}, {"reward_ids", ""}}), "claimed");
}

TEST_P(EndpointTest, ClaimWithoutCloudRowIsAppliedByTheFirstUpload) {
  const std::int64_t a = Register("dev-a", "Tarnel");
  Fight(a, true, 10);
  now_ += kDay;
  ClaimDailyRewards("dev-a");
  // A claim does not create a cloud row. The credit waits on its own, so the device is not given a
  // nearly empty text to restore.
  EXPECT_EQ(CloudProgress("dev-a"), "User does not exists");
  Body("upload.php", {{"DeviceID", "dev-a"}, {"GameProgress", kProgress}, {"Fighters", "f/"}, {"Others", ""}});
  // The first upload creates the row with the waiting credit already added: 100 + 500 = 600.
  EXPECT_EQ(CloudProgress("dev-a"),
            "_SKINS/Skin 1/_CLOTHES/Gloves Gold/Gloves Red/_SHORTS/_HAIRS/_TATTOOS/Gold/600/Silver/7/");
}

// A client that echoes the credit sequence: its pulls hand nothing out, and a credit stays until
// an upload echoes a sequence that covers it; every upload before that gets it added.
TEST_P(EndpointTest, CreditsStayUntilAnUploadEchoesTheirSequence) {
  const std::int64_t a = Register("dev-a", "Tarnel");
  // held is the sequence that the device claims to have restored; "0" stands for none.
  auto pull = [&](const std::string& held) {
    return nlohmann::json::parse(Body("get.php", {{"DeviceID", "dev-a"}, {"value", "ALL"}, {"CreditSequence", held}}))
        .at(0);
  };
  auto upload = [&](const std::string& progress, const std::string& held) {
    EXPECT_EQ(Body("upload.php", {{"DeviceID", "dev-a"},
                                  {"GameProgress", progress},
                                  {"Fighters", "f/"},
                                  {"Others", "o/"},
                                  {"CreditSequence", held}}),
              "ok");
  };
  upload(kProgress, "0");
  EXPECT_EQ(pull("0").at("CreditSequence"), "0") << "no credit yet";
  Fight(a, true, 500);
  now_ += kDay;
  ClaimDailyRewards("dev-a");
  const std::string credited =
      "_SKINS/Skin 1/_CLOTHES/Gloves Gold/Gloves Red/_SHORTS/_HAIRS/_TATTOOS/Gold/600/Silver/7/";

  // The pull after the claim is cut off: the device got nothing, but the server handed the row
  // out. The device fights and pushes (its push reads the row first, as every run does).
  const auto handed = pull("0");
  EXPECT_EQ(handed.at("GameProgress"), credited);
  const std::string sequence = handed.at("CreditSequence").get<std::string>();
  EXPECT_NE(sequence, "0");
  // A repeated pull with "0" must not mark the credit as delivered, or the upload below would be
  // stored without it.
  pull("0");
  // Silver went from 7 to 57 while Gold is still 100. The expected result keeps both the new
  // silver and the credit, so the server has to add to the uploaded text and not bring back its
  // old row.
  const std::string fought = "_SKINS/Skin 1/_CLOTHES/Gloves Red/_SHORTS/_HAIRS/_TATTOOS/Gold/100/Silver/57/";
  upload(fought, "0");
  const std::string foughtCredited =
      "_SKINS/Skin 1/_CLOTHES/Gloves Gold/Gloves Red/_SHORTS/_HAIRS/_TATTOOS/Gold/600/Silver/57/";
  EXPECT_EQ(pull("0").at("GameProgress"), foughtCredited);
  // Pushed twice before any restore: still added once to each text.
  upload(fought, "0");
  EXPECT_EQ(pull("0").at("GameProgress"), foughtCredited);
  // The credit record has to outlive these uploads, because none of them echoed its sequence.
  EXPECT_GT(Count("SELECT COUNT(*) FROM credits"), 0);

  // The device restores that row and keeps its sequence; its next upload echoes it and is
  // taken as it is, the credits dropped.
  const auto restored = pull("0");
  EXPECT_EQ(restored.at("CreditSequence"), sequence);
  // The text already contains the credit and the echo says so; adding it again would give
  // Gold/1100.
  upload(foughtCredited + "X/1/", sequence);
  EXPECT_EQ(pull(sequence).at("GameProgress"), foughtCredited + "X/1/");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM credits"), 0);
  // With no credit left the sequence is "0" again, whatever the device still echoes.
  EXPECT_EQ(pull(sequence).at("CreditSequence"), "0");
  // A malformed echo is 0: it drops nothing.
  upload(kProgress, "junk");
  EXPECT_EQ(pull("junk").at("GameProgress"), kProgress);
}

// The store as the endpoints see it, with every statement they run written down.
class StatementLog : public Database {
 public:
  explicit StatementLog(Database& store) : store_(store) {}
  // Wraps the connection only while the body runs, so the transaction itself, with its commit,
  // rollback and errors, stays with the real store. A body that is run again logs its statements
  // again.
  void Transact(TxKind kind, const std::function<void(Connection&)>& body) override {
    store_.Transact(kind, [&](Connection& connection) {
      Logged logged(connection, *this);
      body(logged);
    });
  }
  Dialect GetDialect() const override { return store_.GetDialect(); }
  // Empties the log while returning it, so each call covers the statements since the one before.
  std::vector<std::string> Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(statements_, {});
  }

 private:
  class Logged : public Connection {
   public:
    Logged(Connection& inner, StatementLog& log) : inner_(inner), log_(log) {}
    SqlResult Run(std::string_view sql, const std::vector<SqlParam>& params) override {
      {
        // The inner block frees the lock before the statement runs, so statements on other
        // connections do not wait for this one. The text is copied, as the view need not outlive
        // the call.
        std::lock_guard lock(log_.mutex_);
        log_.statements_.emplace_back(sql);
      }
      return inner_.Run(sql, params);
    }
    Dialect GetDialect() const override { return inner_.GetDialect(); }

   private:
    Connection& inner_;
    StatementLog& log_;
  };

  Database& store_;
  std::mutex mutex_;
  std::vector<std::string> statements_;
};

// An upload of a device without credit is one statement; a credit granted between two uploads
// is still added by the next one, and once it is echoed the uploads are one statement again.
TEST_P(EndpointTest, UploadsOfDevicesWithoutCreditRunOneStatement) {
  const std::int64_t a = Register("dev-a", "Tarnel");
  Register("dev-b", "Brask");
  // Two servers share the store: uploads go through the logged one, while pulls, fights and claims
  // use server_ and stay out of the log. The credit is therefore granted by another server, and
  // the upload has to learn of it from the store.
  StatementLog log(store_->Db());
  GameContext context(
      log, [this] { return now_.load(); }, TestRules(), 7);
  GameServer logged(context);
  context.CloseFinishedPeriods();  // the periods' first check is not an upload's
  // Throws away what closing the periods logged, so that the first upload starts from an empty
  // log.
  log.Take();
  auto upload = [&](const std::string& device, const std::string& progress, const std::string& held) {
    const Reply reply = logged.Handle(Post("/varnok/upload.php", {{"DeviceID", device},
                                                                  {"GameProgress", progress},
                                                                  {"Fighters", "f/"},
                                                                  {"Others", "o/"},
                                                                  {"CreditSequence", held}}));
    EXPECT_EQ(reply.body, "ok");
    return log.Take();
  };
  // A pull that echoes its sequence, so that it hands out nothing.
  auto pull = [&](const std::string& device) {
    return nlohmann::json::parse(Body("get.php", {{"DeviceID", device}, {"value", "ALL"}, {"CreditSequence", "0"}}))
        .at(0);
  };
  // Counts only statements that begin with SELECT and name credits; rfind with position 0 is a
  // test of the beginning. An upload statement that merely mentions the table does not count.
  auto readsCredits = [](const std::vector<std::string>& statements) {
    return std::any_of(statements.begin(), statements.end(), [](const std::string& sql) {
      return sql.rfind("SELECT", 0) == 0 && sql.find("credits") != std::string::npos;
    });
  };

  for (const std::string device : {"dev-a", "dev-b", "dev-new"}) {
    SCOPED_TRACE(device);
    for (int i = 0; i < 2; ++i) {  // the row's first upload, then an update of it
      const auto statements = upload(device, kProgress, "0");
      // One statement has to cover both the insert and the update, also for dev-new, which has no
      // account.
      EXPECT_EQ(statements.size(), 1u);
      EXPECT_FALSE(readsCredits(statements));
    }
  }

  Fight(a, true, 500);
  now_ += kDay;
  ClaimDailyRewards("dev-a");
  const std::string credited =
      "_SKINS/Skin 1/_CLOTHES/Gloves Gold/Gloves Red/_SHORTS/_HAIRS/_TATTOOS/Gold/600/Silver/7/";

  // The credited device's upload of its old text gets the credit added; the other's is untouched.
  EXPECT_TRUE(readsCredits(upload("dev-a", kProgress, "0")));
  EXPECT_EQ(pull("dev-a").at("GameProgress"), credited);
  // The credit of dev-a must not cost dev-b the short way: the decision is made for each device
  // and not for the whole store.
  EXPECT_EQ(upload("dev-b", kProgress, "0").size(), 1u);
  EXPECT_EQ(pull("dev-b").at("GameProgress"), kProgress);

  // Echoing the sequence drops the credit; the uploads after it are one statement again.
  const std::string sequence = pull("dev-a").at("CreditSequence").get<std::string>();
  EXPECT_TRUE(readsCredits(upload("dev-a", credited + "X/1/", sequence)));
  EXPECT_EQ(pull("dev-a").at("GameProgress"), credited + "X/1/");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM credits"), 0);
  // The device goes on echoing its old sequence after the credit is gone. That alone must not
  // bring back the longer way.
  EXPECT_EQ(upload("dev-a", credited + "X/2/", sequence).size(), 1u);
  EXPECT_EQ(pull("dev-a").at("GameProgress"), credited + "X/2/");
}

TEST_P(EndpointTest, RandomOpponentNeverEmpty) {
  // With no player registered, the name has to come from the built-in list.
  const auto& fallback = FallbackOpponentNames();
  for (int i = 0; i < 10; ++i) {
    const auto rows = ParsePiece(Body("mp_random.php", {}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NE(std::find(fallback.begin(), fallback.end(), rows[0].at("username").get<std::string>()), fallback.end());
  }
  const std::vector<std::string> players = {"Aaa", "Bbb", "Ccc", "Ddd", "Eee", "Fff"};
  for (std::size_t i = 0; i < players.size(); ++i) Register("dev-" + std::to_string(i), players[i]);
  std::string error;
  // Fff must not turn up among the names drawn below.
  ASSERT_TRUE(admin::SetBanned(store_->Db(), "Fff", true, error));
  Request get;
  // This endpoint answers GET as well as the POST used above.
  get.method = "GET";
  get.path = "/varnok/mp_random.php";
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    const auto rows = nlohmann::json::parse(server_->Handle(get).body);
    ASSERT_EQ(rows.size(), 1u);
    seen.insert(rows[0].at("username").get<std::string>());
  }
  // Equality checks both sides: no banned or fallback name was drawn, and each allowed one was. If
  // the draw is even, the chance of missing a given name in 40 draws is 0.8^40, about 0.00013.
  EXPECT_EQ(seen, (std::set<std::string>{"Aaa", "Bbb", "Ccc", "Ddd", "Eee"}));
}

TEST_P(EndpointTest, AffiliateGoldIsPaidOnce) {
  EXPECT_EQ(Body("claim_affiliate.php", {{"boxing_device_id", "dev-a"}}), R"([{"total_reward":0}])");
  store_->Db().Transact(TxKind::Write, [](Connection& c) {
    // Credits are kept by the identifier's hash; a row under the identifier itself is not this device's.
    c.Run("INSERT INTO affiliate (device_id, pending_gold) VALUES ($1, 250)", {std::string_view(HashDevice("dev-a"))});
    c.Run("INSERT INTO affiliate (device_id, pending_gold) VALUES ('dev-b', 70)");
  });
  EXPECT_EQ(Body("claim_affiliate.php", {{"boxing_device_id", "dev-b"}}), R"([{"total_reward":0}])");
  // Sending the hash as the identifier finds nothing, because it is hashed once more before the
  // lookup.
  EXPECT_EQ(Body("claim_affiliate.php", {{"boxing_device_id", HashDevice("dev-a")}}), R"([{"total_reward":0}])");
  // The first claim pays the 250 and clears it, so the same claim right after it gives 0.
  EXPECT_EQ(Body("claim_affiliate.php", {{"boxing_device_id", "dev-a"}}), R"([{"total_reward":250}])");
  EXPECT_EQ(Body("claim_affiliate.php", {{"boxing_device_id", "dev-a"}}), R"([{"total_reward":0}])");
  EXPECT_EQ(Body("claim_affiliate.php", {{"boxing_device_id", ""}}), R"([{"total_reward":0}])");
}

TEST_P(EndpointTest, SqlMetacharactersInEveryFieldChangeNothing) {
  const std::int64_t a = Register("dev-a", "Tarnel");
  Body("upload.php", {{"DeviceID", "dev-a"}, {"GameProgress", kProgress}, {"Fighters", "f/"}, {"Others", "o/"}});
  const std::vector<std::string> nasty = {"' OR '1'='1",
                                          "'; DROP TABLE users; --",
                                          "\"; DELETE FROM cloud_rows; --",
                                          "1; UPDATE users SET banned=1",
                                          "%' --",
                                          "$1",
                                          "?1",
                                          "\\'"};
  // upload.php is left out, so the cloud row has to be unchanged at the end, which is checked
  // below.
  const std::vector<std::pair<std::string, std::vector<std::string>>> endpoints = {
      {"get.php", {"DeviceID", "value"}},
      {"mp_developer.php", {"boxing_device_id"}},
      {"mp_misc.php", {"boxing_device_id", "type"}},
      {"mp_sign.php", {"boxing_device_id", "login"}},
      {"mp_sign.php", {"boxing_device_id", "username", "email", "registration"}},
      {"mp_update_user.php", {"boxing_device_id", "email"}},
      {"mp_update_user.php", {"boxing_device_id", "username"}},
      {"mp_get_rewards.php", {"boxing_device_id", "ladder"}},
      {"mp_claim_reward.php", {"boxing_device_id", "reward_ids"}},
      {"mp_get.php", {"username", "ladder"}},
      {"mp_get_all_time.php", {"username"}},
      {"mp_fight.php", {"mpb_user_id", "fight_status", "mxp"}},
      {"mp_belt_fight.php", {"mpb_user_id", "belt_fight"}},
      {"claim_affiliate.php", {"boxing_device_id"}},
  };
  for (const auto& [file, names] : endpoints) {
    for (const std::string& value : nasty) {
      Fields fields;
      // The same text goes into each field at once. An endpoint may refuse it or treat it as an
      // unknown value, so 200 and 400 are both accepted; another status would point to an error
      // further in.
      for (const std::string& name : names) fields.emplace_back(name, value);
      const Reply reply = Call(file, fields);
      EXPECT_TRUE(reply.status == 200 || reply.status == 400) << file << " " << value << ": " << reply.status;
      EXPECT_FALSE(reply.body.empty()) << file;
    }
  }
  EXPECT_EQ(Count("SELECT COUNT(*) FROM users"), 1);
  // Looks for the effect of the UPDATE text above: the player must be neither banned nor credited
  // with a win.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM users WHERE banned = 0 AND total_wins = 0"), 1);
  EXPECT_EQ(CloudProgress("dev-a"), kProgress);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ladder_stats"), 0);
  EXPECT_NE(Login("dev-a").find("\"id\":" + std::to_string(a)), std::string::npos);
}

TEST_P(EndpointTest, FieldsThatAreNoTextGetTheSameClearAnswerOnBothStores) {
  // PostgreSQL cannot hold a NUL byte or broken UTF-8 in a text: such a field must be refused
  // before it reaches the store, not end in a store error.
  Register("dev-a", "Tarnel");
  // Bytes that never start a UTF-8 letter, a NUL in the middle, and a two-byte letter cut after
  // its first byte. The explicit length 3 keeps the NUL, at which a plain literal would end.
  const std::vector<std::string> bad = {std::string("\xff\xfe"), std::string("a\0b", 3), std::string("\xc3")};
  const std::vector<std::pair<std::string, std::string>> targets = {
      {"get.php", "DeviceID"},
      {"upload.php", "DeviceID"},
      {"mp_developer.php", "boxing_device_id"},
      {"mp_sign.php", "boxing_device_id"},
      {"mp_update_user.php", "boxing_device_id"},
      {"mp_get_rewards.php", "boxing_device_id"},
      {"mp_claim_reward.php", "boxing_device_id"},
      {"mp_get.php", "username"},
      {"claim_affiliate.php", "boxing_device_id"},
  };
  for (const auto& [file, name] : targets) {
    for (const std::string& value : bad) {
      // One set of fields serves all targets: the extra ones complete the request for the
      // endpoints that need them, so the 400 can only come from the field under test. Fields an
      // endpoint does not know are ignored.
      const Fields fields = {{name, value},        {"login", "login"},    {"ladder", "d"},
                             {"reward_ids", "1,"}, {"fighter_name", "x"}, {"GameProgress", "p/"}};
      const Reply reply = Call(file, fields);
      EXPECT_EQ(reply.status, 400) << file << ": " << reply.body;
      EXPECT_FALSE(reply.body.empty()) << file;
    }
  }
  EXPECT_EQ(Count("SELECT COUNT(*) FROM cloud_rows"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM users"), 1);
}

TEST_P(EndpointTest, OverlongDeviceIdentifiersAreRefusedAlikeOnBothStores) {
  // A device identifier is an index key: PostgreSQL refuses index entries of a few KB.
  std::string device;
  std::uint32_t seed = 12345;
  while (device.size() < 4000) {
    // Mixed letters, because PostgreSQL can compress a long run of one letter until it fits into
    // an index entry. The fixed seed gives the same text in each run, unsigned overflow simply
    // wraps, and the upper bits are used since the low ones repeat quickly.
    seed = seed * 1103515245u + 12345u;
    device += static_cast<char>('a' + (seed >> 16) % 26);
  }
  const Fields registration = {{"boxing_device_id", device},
                               {"username", "Longdev"},
                               {"email", "l@mail.test"},
                               {"registration", "registration"}};
  EXPECT_EQ(Call("mp_sign.php", registration).status, 400);
  EXPECT_EQ(Call("upload.php", {{"DeviceID", device}, {"GameProgress", "p/"}, {"Fighters", ""}, {"Others", ""}}).status,
            400);
  // The refusal has to come before the store is touched, so neither table has a row on either
  // backend.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM users"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM cloud_rows"), 0);
}

TEST_P(EndpointTest, UnknownPathsAndMethods) {
  EXPECT_EQ(Call("nothing.php", {}).status, 404);
  // The file name alone is not enough; the game folder has to be in the path.
  EXPECT_EQ(server_->Handle(Post("/get.php", {})).status, 404);
  Request get;
  get.method = "GET";
  get.path = "/varnok/get.php";
  // A known path with the wrong method is 405, which tells it apart from an unknown file.
  EXPECT_EQ(server_->Handle(get).status, 405);
  // Any prefix before the game folder works: the base address is a setting.
  EXPECT_EQ(server_->Handle(Post("/game/v2/varnok/mp_developer.php", {{"boxing_device_id", "x"}})).body, "0");
}

TEST_P(EndpointTest, LadderTopsAreCachedBrieflyAndRefreshedByResultPosts) {
  GameRules rules;
  rules.fightMinSeconds = 0;
  // The cache age runs on real time and not on now_, hence the real sleep below. The value must
  // leave room for the requests that are expected to still see the old list.
  rules.ladderCacheMs = 300;
  UseRules(rules);
  const std::int64_t first = Register("dev-c1", "Cached");
  const std::int64_t second = Register("dev-c2", "Chaser");
  Fight(first, true, 50);
  auto daily = [&](const std::string& name) {
    return ClientPieces(Body("mp_get.php", {{"username", name}, {"ladder", "d"}}));
  };
  EXPECT_EQ(ParsePiece(daily("Cached").at(0)).at(0).at("rank"), 1);
  // A post on this server shows at once.
  Fight(second, true, 80);
  // The list was loaded just before Chaser's post, so rank 2 here shows that the post renewed it
  // and did not wait for the 300 ms.
  auto pieces = daily("Cached");
  EXPECT_EQ(ParsePiece(pieces.at(0)).at(0).at("rank"), 2);
  EXPECT_EQ(ParsePiece(pieces.at(2)).at(0).at("username"), "Chaser");
  // A change made elsewhere (another server, an operator) shows within the staleness bound.
  store_->Db().Transact(TxKind::Write, [&](Connection& c) {
    // Changes the rows of all periods, and the next statement the total in users, which the
    // all-time ladder goes by. Neither passes through the server, so nothing tells its cache.
    c.Run("UPDATE ladder_stats SET mxp = 500 WHERE user_id = $1", {first});
    c.Run("UPDATE users SET total_mxp = 500 WHERE id = $1", {first});
  });
  // Still the old order: the cached list is younger than 300 ms.
  EXPECT_EQ(ParsePiece(daily("Chaser").at(2)).at(0).at("username"), "Chaser");
  // 350 ms, a little more than the cache age, so that the next request has to load again.
  usleep(350000);
  pieces = daily("Chaser");
  EXPECT_EQ(ParsePiece(pieces.at(2)).at(0).at("username"), "Cached");
  EXPECT_EQ(ParsePiece(pieces.at(0)).at(0).at("rank"), 2);
  const auto allTime = ClientPieces(Body("mp_get_all_time.php", {{"username", "Cached"}}));
  EXPECT_EQ(ParsePiece(allTime.at(0), true).at(0).at("rank"), 1);
}

// Three limits work together under one clock: 1000 for a single post, 20 seconds between posts of
// one kind, and 2500 a day. The steps below move the clock so that each refusal has one cause.
TEST_P(EndpointTest, ResultPostsAreBoundedPerFightLengthAndDay) {
  GameRules rules;
  rules.largestEventPrize = 500;
  rules.fightMinSeconds = 20;
  rules.dailyMxpCap = 2500;
  UseRules(rules);
  const std::string id = std::to_string(Register("dev-r", "Racer"));
  auto fight = [&](int mxp) {
    return Body("mp_fight.php", {{"mpb_user_id", id}, {"fight_status", "1"}, {"mxp", std::to_string(mxp)}});
  };
  auto belt = [&] { return Body("mp_belt_fight.php", {{"mpb_user_id", id}, {"belt_fight", "1"}}); };
  EXPECT_EQ(fight(1000), "ok");
  // The waiting time is kept apart for fights and belts; with a common one this second post would
  // be refused.
  EXPECT_EQ(belt(), "ok");  // a belt win sends both posts at once
  EXPECT_EQ(fight(1000), "invalid");
  EXPECT_EQ(belt(), "invalid");
  // 19 seconds are one too few, and one more makes exactly 20, which is enough.
  now_ += 19;
  EXPECT_EQ(fight(1000), "invalid");
  now_ += 1;
  EXPECT_EQ(fight(1000), "ok");
  now_ += 20;
  EXPECT_EQ(fight(1000), "invalid");  // 3000 today would pass the cap
  EXPECT_EQ(fight(500), "ok");        // a refused post does not count as the last one
  now_ += 20;
  // The waiting time is over, but 1000 + 1000 + 500 have reached the cap of 2500, so even a single
  // point is refused.
  EXPECT_EQ(fight(1), "invalid");
  EXPECT_EQ(Count("SELECT total_mxp FROM users WHERE id = " + id), 2500);
  // Three accepted fights: the refused posts left no win behind either.
  EXPECT_EQ(Count("SELECT total_wins FROM users WHERE id = " + id), 3);
  EXPECT_EQ(Count("SELECT belts_won FROM users WHERE id = " + id), 1);
  now_ += kDay;
  EXPECT_EQ(fight(1000), "ok");
  // The new day starts from zero against the cap, while the player's total goes on: 2500 + 1000.
  EXPECT_EQ(Count("SELECT total_mxp FROM users WHERE id = " + id), 3500);
}

// Runs each test once per backend and puts the backend's name at the end of the test name, so a
// failure shows which store it came from.
INSTANTIATE_TEST_SUITE_P(Backends, EndpointTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& param) { return BackendName(param.param); });

}  // namespace
}  // namespace gameserver::test
