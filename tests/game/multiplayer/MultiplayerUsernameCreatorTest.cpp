/*
 * Plays the account screen against scripted server replies and checks the message shown, the
 * request sent and the preferences stored. A test fills the input fields, scripts the reply, calls
 * one of the change methods and steps time so the reply can arrive. Input that fails a local check
 * must produce a message without a request, and a stored value may change only after the server's
 * accepting answer. The fixture opens the lobby on first use, so preferences that the screen reads
 * while opening have to be set before that. A second fixture watches the status chip while a slow
 * reply is pending.
 */
#include "game/multiplayer/MultiplayerUsernameCreator.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/game/multiplayer/LobbyFixture.h"

namespace {

using game::MultiplayerUsernameCreator;

class MultiplayerUsernameCreatorTest : public ::testing::Test, public gametest::LobbyFixture {
 protected:
  // The lobby of a device without an account: the account screen is open.
  MultiplayerUsernameCreator& Account() {
    // Opens the lobby on the first call and keeps the screen for the rest of the test. Because of
    // this delay a test can still store preferences, such as the country, before the screen
    // exists.
    if (account == nullptr) {
      OpenLobby();
      engine::GameObject* screen = engine::GameObject::Find("Account");
      EXPECT_NE(screen, nullptr);
      account = screen->GetComponent<MultiplayerUsernameCreator>();
    }
    return *account;
  }
  void Type(engine::Ref<engine::InputField>& field, const std::string& text) { field.Get()->SetText(text); }
  std::string Message() { return Account().log.Get()->GetText(); }
  // The number of requests so far. It doubles as an index: the next request will sit at this
  // position, and the latest one is at Sent() - 1.
  std::size_t Sent() const { return transport->SentRequests().size(); }

  MultiplayerUsernameCreator* account = nullptr;
};

TEST_F(MultiplayerUsernameCreatorTest, RegistrationChecksTheNameAsTyped) {
  MultiplayerUsernameCreator& a = Account();
  struct Case {
    const char* typed;
    const char* message;
  };
  // The refused lengths are 0, 2 and 15, so together with the accepted names further down the
  // allowed range is 3 to 14 characters.
  const Case refused[] = {
      {"", "Username can't be empty."},
      {"ab", "Username must contain more than 2 (two) characters."},
      {"abcdefghijklmno", "Username must contain less than 15 (fifteen) characters."},
  };
  for (const Case& c : refused) {
    Type(a.usernameField, c.typed);
    // The argument picks the action: false registers a new account, true logs in.
    a.CheckInfo(false);
    // The username messages are read after two frames, whereas the e-mail checks below show theirs
    // at once.
    Frames(2);
    EXPECT_EQ(Message(), c.message);
  }
  // None of the refused names may have reached the server.
  EXPECT_EQ(Sent(), 0u);
  // Two letters, a space and a third letter: four characters pass, three are registered.
  Answer("mp_sign.php", engine::ScriptedReply::Ok("You have to fill all fields"));
  Type(a.usernameField, "ab c");
  Type(a.emailField, "a@b.c");
  a.CheckInfo(false);
  Seconds(0.5f);
  ASSERT_EQ(Sent(), 1u);
  EXPECT_EQ(Field(0, "username"), "abc");
  EXPECT_EQ(Field(0, "email"), "a@b.c");
  EXPECT_EQ(Field(0, "registration"), "registration");
  // The cleaned name is also written back into the input field, so the player sees what was
  // registered.
  EXPECT_EQ(a.usernameField.Get()->GetText(), "abc");
  EXPECT_EQ(Message(), MultiplayerUsernameCreator::FillAllMessage);
  Answer("mp_sign.php", engine::ScriptedReply::Ok("Username, deviceID or email exists"));
  // The fields still hold the previous input, so this attempt sends the same name and e-mail and
  // differs only in the server's answer.
  a.CheckInfo(false);
  Seconds(0.5f);
  EXPECT_EQ(Message(), MultiplayerUsernameCreator::TakenMessage);
  // A refused registration must leave no user name behind.
  EXPECT_FALSE(Prefs().HasKey("!MP_USERNAME"));
  Type(a.usernameField, "abcdefghijklmn");  // 14 characters pass
  Answer("mp_sign.php", engine::ScriptedReply::Ok("registered"));
  Answer("mp_get_rewards.php", engine::ScriptedReply::Ok("device id not found or user has 0 rewards to claim"));
  a.CheckInfo(false);
  Seconds(0.5f);
  EXPECT_EQ(Message(), "Sucessfully registered!");
  // After success the button is locked while the message is shown, before the lobby starts again.
  EXPECT_FALSE(a.logPanelButton.Get()->Interactable());
  EXPECT_EQ(Prefs().GetString("!MP_USERNAME"), "abcdefghijklmn");
  EXPECT_EQ(Prefs().GetString("!MP_EMAIL"), "a@b.c");
  // 1.5 s later the lobby starts again and logs in.
  const std::size_t before = Sent();
  Seconds(2.0f);
  ASSERT_GT(Sent(), before);
  EXPECT_EQ(SentFiles(before)[0], "mp_sign.php");
  // Registration and login share one endpoint, so the file name alone does not tell them apart;
  // the login field does.
  EXPECT_EQ(Field(before, "login"), "login");
}

TEST_F(MultiplayerUsernameCreatorTest, ALoginHereShowsPlainAnswersAndAppliesAWholeReply) {
  MultiplayerUsernameCreator& a = Account();
  Answer("mp_sign.php", engine::ScriptedReply::Ok("You have been banned!"));
  a.CheckInfo(true);
  Seconds(0.5f);
  // Unlike the registration answers, this one is shown word for word. The button stays usable for
  // another try, and nothing about the user is stored.
  EXPECT_EQ(Message(), "You have been banned!");
  EXPECT_TRUE(a.logPanelButton.Get()->Interactable());
  EXPECT_FALSE(Prefs().HasKey("!MP_USERNAME"));
  EXPECT_FALSE(Prefs().HasKey("!MP_USERID"));

  // The reply is two JSON arrays back to back, first the rank and then the user. Some numbers come
  // in quotes and others do not, so the reader has to cope with both.
  Answer("mp_sign.php",
         engine::ScriptedReply::Ok("[{\"rank\":\"2\"}][{\"id\":9,\"username\":\"Bo.b\",\"belts_won\":\"0\","
                                   "\"total_wins\":2,\"total_lost\":1,\"total_mxp\":40}]"));
  a.CheckInfo(true);
  Seconds(0.5f);
  EXPECT_EQ(Prefs().GetString("!MP_USERNAME"), "Bo.b");
  EXPECT_EQ(Prefs().GetInt("!MP_USERID"), 9);
  EXPECT_EQ(Prefs().GetInt("!MP_Connected"), 1);
  EXPECT_EQ(Prefs().GetInt("Multiplayer_Experience"), 40);
  // Two wins in 2 + 1 = 3 matches give 66.67%. This screen keeps two decimals, whereas the stats
  // panel rounds to a whole percentage.
  EXPECT_EQ(a.winRate.Get()->GetText(), "66.67%");
  EXPECT_EQ(a.matchesTotal.Get()->GetText(), "3");
  // A complete login closes the account screen by itself.
  EXPECT_FALSE(a.GetGameObject().ActiveSelf());
}

TEST_F(MultiplayerUsernameCreatorTest, OnlyUpdatedChangesTheUserName) {
  MultiplayerUsernameCreator& a = Account();
  Prefs().SetString("!MP_USERNAME", "Ana");
  // Spaces are removed before the comparison, so "A na" counts as the stored "Ana" and is refused
  // without a request.
  Type(a.usernameField, "A na");
  a.ChangeUsername();
  Frames(2);
  EXPECT_EQ(Message(), "Old and entered username are identical. Choose a different username to change it.");
  EXPECT_EQ(Sent(), 0u);
  struct Case {
    const char* answer;
    const char* message;
  };
  // Different server answers can lead to the same message: a missing field and a missing device
  // both show FillAllMessage.
  const Case refusals[] = {
      {"Username exists", MultiplayerUsernameCreator::TakenMessage},
      {"You have to fill all fields", MultiplayerUsernameCreator::FillAllMessage},
      {"device cant be empty", MultiplayerUsernameCreator::FillAllMessage},
  };
  for (const Case& c : refusals) {
    SCOPED_TRACE(c.answer);
    Answer("mp_update_user.php", engine::ScriptedReply::Ok(c.answer));
    Type(a.usernameField, "Bea");
    a.ChangeUsername();
    Seconds(0.5f);
    EXPECT_EQ(Message(), c.message);
    // Checked after each refusal, so a name stored too early by one answer cannot be hidden by the
    // next.
    EXPECT_EQ(Prefs().GetString("!MP_USERNAME"), "Ana");
  }
  Answer("mp_update_user.php", engine::ScriptedReply::Ok("updated"));
  // The field still holds "Bea" from the last pass of the loop, so nothing is typed again.
  a.ChangeUsername();
  Seconds(0.5f);
  EXPECT_EQ(Field(Sent() - 1, "username"), "Bea");
  EXPECT_EQ(Message(), "Username changed successfully!");
  EXPECT_EQ(Prefs().GetString("!MP_USERNAME"), "Bea");
  // The lobby's own label must follow at once, without the lobby being opened again.
  EXPECT_EQ(Lobby()->username.Get()->GetText(), "Bea");
  // The panel stays long enough for the message to be read and is closed by the end of this wait.
  Seconds(1.6f);
  EXPECT_FALSE(a.logPanel.Get()->ActiveSelf());
}

TEST_F(MultiplayerUsernameCreatorTest, EmailChangesAreCheckedAndOnlyUpdatedStoresThem) {
  MultiplayerUsernameCreator& a = Account();
  Prefs().SetString("!MP_EMAIL", "old@x.y");
  // Has no @ sign, so the format check refuses it before anything is sent.
  Type(a.emailField, "no-at");
  a.ChangeEmail();
  EXPECT_EQ(Message(), "Incorrect format. Please type your e-mail correctly.");
  Type(a.emailField, "old@x.y");
  a.ChangeEmail();
  EXPECT_EQ(Message(), "Old and entered e-mail are identical. Choose a different username to change it.");
  EXPECT_EQ(Sent(), 0u);
  struct Case {
    const char* answer;
    const char* message;
    const char* stored;
  };
  const Case cases[] = {
      {"Email already exists", "E-mail already exists!", "old@x.y"},
      {"You have to fill all fields", "E-mail can't be empty!", "old@x.y"},
      {"device cant be empty", MultiplayerUsernameCreator::FillAllMessage, "old@x.y"},
      {"updated", "E-mail changed successfully!", "new@x.y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Answer("mp_update_user.php", engine::ScriptedReply::Ok(c.answer));
    Type(a.emailField, "new@x.y");
    a.ChangeEmail();
    Seconds(0.5f);
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(Prefs().GetString("!MP_EMAIL"), c.stored);
  }
}

TEST_F(MultiplayerUsernameCreatorTest, TheFighterNameNeedsBothFieldsAndAnUpdate) {
  MultiplayerUsernameCreator& a = Account();
  // Only the first name is filled in. The server gets both parts as one value joined by a space,
  // "Rex Stone", while the preferences keep them apart.
  Type(a.fighterNameField, "Rex");
  a.ChangeFighterName();
  EXPECT_EQ(Message(), "You have not filled both fields correctly. Check again.");
  EXPECT_EQ(Sent(), 0u);
  Type(a.fighterSurnameField, "Stone");
  Answer("mp_update_user.php", engine::ScriptedReply::Ok("You have to fill all fields"));
  a.ChangeFighterName();
  Seconds(0.5f);
  EXPECT_EQ(Field(0, "fighter_name"), "Rex Stone");
  EXPECT_EQ(Message(), MultiplayerUsernameCreator::FillAllMessage);
  EXPECT_FALSE(Prefs().HasKey("!MP_FNAME"));
  // Without the fighter's save file only the keys change.
  Answer("mp_update_user.php", engine::ScriptedReply::Ok("updated"));
  a.ChangeFighterName();
  Seconds(0.5f);
  EXPECT_EQ(Message(), "Fighter name changed successfully!");
  EXPECT_EQ(Prefs().GetString("!MP_FNAME"), "Rex");
  EXPECT_EQ(Prefs().GetString("!MP_FSURNAME"), "Stone");
  EXPECT_FALSE(game::Stores::Saves().Exists("My_Multiplayer_Fighter.txt"));
  // The stored parts now equal the typed ones, so the identical-name check answers immediately.
  a.ChangeFighterName();
  EXPECT_EQ(Message(),
            "Old and entered fighter names are identical. Choose a different fighter name / surname to change it.");
  // Saving one tag is enough to create the fighter's file, and from here on a change must reach
  // its ShownName and Surname tags too.
  game::Stores::Saves().Save("My_Multiplayer_Fighter.txt?tag=Name", "My_Multiplayer_Fighter");
  Type(a.fighterSurnameField, "Flint");
  // The "updated" reply scripted earlier serves this request as well.
  a.ChangeFighterName();
  Seconds(0.5f);
  EXPECT_EQ(game::Stores::Saves().LoadString("My_Multiplayer_Fighter.txt?tag=ShownName").Value(), "Rex");
  EXPECT_EQ(game::Stores::Saves().LoadString("My_Multiplayer_Fighter.txt?tag=Surname").Value(), "Flint");
}

TEST_F(MultiplayerUsernameCreatorTest, TheChosenFlagShows) {
  // Stored before the first Account() call, because that call opens the lobby and with it the
  // screen that shows the flag.
  Prefs().SetString("!MP_COUNTRY", "JP");
  MultiplayerUsernameCreator& a = Account();
  Frames(2);
  ASSERT_NE(a.countryIcon.Get()->GetSprite(), nullptr);
  EXPECT_EQ(a.countryIcon.Get()->GetSprite()->Name(), "JP");
}

}  // namespace

namespace {

class AccountChipTest : public ::testing::Test, public gametest::LobbyFixture {};

// The status chip says "saved" only for the server's "updated".
TEST_F(AccountChipTest, ARefusedChangeNeverShowsSaved) {
  OpenLobby();
  auto* a = engine::GameObject::Find("Account")->GetComponent<MultiplayerUsernameCreator>();
  Prefs().SetString("!MP_USERNAME", "Ana");
  auto savedWithin = [this](const char* answer, engine::Ref<engine::InputField> field, MultiplayerUsernameCreator* s) {
    // A slow answer, so the chip gets past its waiting look.
    Answer("mp_update_user.php", gametest::Delayed(answer, 1.5));
    // Appends the first letter of the answer, giving BeaU, Bead and Beau, so no attempt is refused
    // as identical to the stored name.
    field.Get()->SetText(std::string("Bea") + answer[0]);
    s->ChangeUsername();
    bool saved = false;
    // Looks at the chip after every frame, since Done may be passed through briefly and Current()
    // can be null. The flag keeps a single sighting, and the loop has to outlast the 1.5 s delay
    // of the reply.
    for (int i = 0; i < 200; ++i) {
      Frames(1);
      if (game::SyncIndicator* chip = game::SyncIndicator::Current()) {
        saved = saved || chip->State() == game::SyncIndicator::ChipState::Done;
      }
    }
    return saved;
  };
  EXPECT_FALSE(savedWithin("Username exists", a->usernameField, a));
  EXPECT_FALSE(savedWithin("device cant be empty", a->usernameField, a));
  EXPECT_TRUE(savedWithin("updated", a->usernameField, a));
}

}  // namespace
