/*
 * Registers, logs in and renames a multiplayer player from the input fields. The public handlers
 * validate what was typed and start a routine; the routine reads the fields again, sends the form
 * and changes the stored keys only after the server has accepted it. Start must run first, as it
 * sets the android_id sent with each form. Results are reported through LogPanel, and the "!MP_"
 * keys written here are those that the lobby's Awake reads to decide what to show.
 */
#include "game/multiplayer/MultiplayerUsernameCreator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Wait.h"
#include "engine/net/HttpForm.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/common/GameContent.h"
#include "game/common/Stores.h"
#include "game/multiplayer/MultiplayerOnlineStats.h"
#include "game/sync/ServerCall.h"
#include "game/sync/ServerReply.h"

namespace game {

namespace {

constexpr const char* FighterFile = "My_Multiplayer_Fighter.txt";
// The one answer of mp_update_user.php that counts as success for name, e-mail and fighter name
// alike.
constexpr const char* Updated = "updated";

// A missing field reads as empty, so the handlers treat it like one left blank.
std::string FieldText(const engine::Ref<engine::InputField>& field) {
  return field.Get() != nullptr ? field.Get()->GetText() : std::string();
}

// Removes every space, not just those at the ends: "Iron Fist" becomes "IronFist". Tabs and other
// blanks stay.
std::string WithoutSpaces(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

// Only the exact text "Username exists" is reported as taken; any other refusal gets the general
// message.
std::string MultiplayerUsernameCreator::RefusedChange(const std::string& answer) {
  return answer == "Username exists" ? TakenMessage : FillAllMessage;
}

// Picks the flag from the fighter's save file, or from the preference key when the save has no
// such entry. With neither, the icon keeps its current sprite.
void MultiplayerUsernameCreator::Start() {
  android_id = engine::Stores::IsOpen() ? engine::Stores::Device().Value() : std::string();
  engine::SaveFileStore& saves = Stores::Saves();
  std::string country;
  const std::string countryTag = Stores::Address(FighterFile, "CountryName");
  if (saves.Exists(countryTag)) {
    auto stored = saves.LoadString(countryTag);
    if (stored) country = stored.Value();
  } else if (Stores::Prefs().HasKey("!MP_COUNTRY")) {
    country = Stores::Prefs().GetString("!MP_COUNTRY");
  } else {
    return;
  }
  if (engine::Image* icon = countryIcon.Get()) {
    // An unknown country gives no sprite, and then the old one is kept rather than cleared.
    if (auto sprite = GameContent::LoadSprite("Flags/" + country)) icon->SetSprite(sprite);
  }
}

void MultiplayerUsernameCreator::LogPanel(const std::string& logMessage, bool isCloseable) {
  if (engine::GameObject* panel = logPanel.Get()) panel->SetActive(true);
  SetText(log, logMessage);
  if (engine::Button* close = logPanelButton.Get()) close->SetInteractable(isCloseable);
}

// Shared by both buttons. Login needs only the device identifier, so the fields are merely noted
// as filled or not, and without an identifier nothing is sent. Registration goes on to check the
// name.
void MultiplayerUsernameCreator::CheckInfo(bool isLogin) {
  if (isLogin) {
    usernameFilled = !FieldText(usernameField).empty();
    emailFilled = !FieldText(emailField).empty();
    if (android_id.empty()) return;
    StartRoutine(AttemptLogin());
    return;
  }
  const std::string typed = FieldText(usernameField);
  if (typed.empty()) {
    LogPanel("Username can't be empty.", true);
    return;
  }
  // Together with the next check this lets lengths from 3 to 14 through.
  if (typed.size() < 3) {
    LogPanel("Username must contain more than 2 (two) characters.", true);
    return;
  }
  if (typed.size() > 14) {
    LogPanel("Username must contain less than 15 (fifteen) characters.", true);
    return;
  }
  // The cleaned name is written back so that the player sees what will be registered;
  // AttemptRegistration then reads it from the field.
  if (engine::InputField* field = usernameField.Get()) field->SetText(WithoutSpaces(typed));
  usernameFilled = true;
  StartRoutine(AttemptRegistration());
}

engine::Routine MultiplayerUsernameCreator::AttemptRegistration() {
  const std::string name = WithoutSpaces(FieldText(usernameField));
  // A name typed as three spaces passes the length checks but is empty once cleaned, so it stops
  // here before a request is made.
  if (name.empty()) {
    usernameFilled = false;
    co_return;
  }
  const std::string email = FieldText(emailField);
  engine::HttpForm form;
  form.AddField("boxing_device_id", android_id);
  form.AddField("username", name);
  form.AddField("email", email);
  form.AddField("registration", "registration");
  auto call =
      ServerCall::Save(this, "mp_sign.php", form, [](const std::string& answer) { return answer == "registered"; });
  co_await call;
  if (!call->ok()) co_return;
  const std::string& answer = call->text();
  // Refusals arrive as text in a call that is itself ok, so each known one is given its own
  // message. An answer that matches none of the three shows nothing.
  if (answer == "Username, deviceID or email exists") {
    LogPanel(TakenMessage, true);
  } else if (answer == "You have to fill all fields") {
    LogPanel(FillAllMessage, true);
  } else if (answer == "registered") {
    // Stored before the scene is loaded: without this key the lobby's Awake would ask for
    // registration again.
    Stores::Prefs().SetString("!MP_USERNAME", name);
    Stores::Prefs().SetString("!MP_EMAIL", email);
    LogPanel("Sucessfully registered!", false);
    // Leaves the locked success message on screen for 1.5 s before the scene changes.
    co_await engine::WaitForSeconds(1.5f);
    // The lobby starts again and logs in; hiding this screen ends the routine, so load first.
    engine::SceneManager::LoadSceneAsync("Multiplayer");
    if (engine::GameObject* panel = logPanel.Get()) panel->SetActive(false);
    GetGameObject().SetActive(false);
  }
}

// Restores an account on this device by its identifier alone. It applies a smaller part of the
// reply than the lobby's login does: the fighter's save file and the reward schedule are not
// touched.
engine::Routine MultiplayerUsernameCreator::AttemptLogin() {
  engine::HttpForm form;
  form.AddField("boxing_device_id", android_id);
  form.AddField("login", "login");
  engine::Ref<MultiplayerUsernameCreator> self = this;
  // A retry goes back through CheckInfo(true), so the identifier is tested again before the form
  // is resent.
  auto call = ServerCall::Load(this, "mp_sign.php", form, true, ServerCall::Guard(this, [self] {
                                 if (MultiplayerUsernameCreator* screen = self.Get()) screen->CheckInfo(true);
                               }));
  co_await call;
  if (!call->ok()) co_return;
  const std::string answer = call->text();
  if (answer == MultiplayerOnlineStats::NoAccountAnswer) {
    LogPanel("Login Key invalid - Register an account first.", true);
    co_return;
  }
  // Shown before parsing, so an answer that is not a login record, such as a refusal in words,
  // stays readable. A valid login hides the panel again at the end.
  LogPanel(answer, true);
  ServerReply::Login login;
  std::string error;
  if (!ServerReply::ReadLogin(answer, login, error)) {
    engine::Log::Warning("mp_sign.php: login reply refused: {0}", error);
    co_return;
  }
  djson = ServerReply::Frame(answer);
  rank = {login.rank};
  database_json = {login.user};
  const UserInfo& user = login.user;
  engine::PreferenceStore& prefs = Stores::Prefs();
  prefs.SetInt("!MP_USERID", user.id);
  SetText(username, user.username);
  // The name comes from the server's record, not from the field, which may be empty or different
  // at a login.
  prefs.SetString("!MP_USERNAME", user.username);
  SetText(globalRank, login.rank.rank);
  SetText(matchesTotal, std::to_string(static_cast<long long>(user.total_wins) + user.total_lost));
  SetText(matchesWon, std::to_string(user.total_wins));
  SetText(matchesLost, std::to_string(user.total_lost));
  SetText(winRate, MultiplayerOnlineStats::WinRate(user.total_wins, user.total_lost));
  prefs.SetInt("Multiplayer_Experience", user.total_mxp);
  // Tells the lobby that a login has been applied, so its Awake greets the player instead of
  // calling CheckData.
  prefs.SetInt("!MP_Connected", 1);
  if (engine::GameObject* panel = logPanel.Get()) panel->SetActive(false);
  // Last on purpose: hiding this object ends its routines, so nothing placed after it could be
  // relied on to finish.
  GetGameObject().SetActive(false);
}

// Compares the cleaned name with the stored one, since registration stores names without spaces:
// "Iron Fist" is the same as a stored "IronFist" and is not sent.
void MultiplayerUsernameCreator::ChangeUsername() {
  const std::string typed = FieldText(usernameField);
  if (typed.empty()) {
    usernameFilled = false;
    return;
  }
  const std::string name = WithoutSpaces(typed);
  if (engine::InputField* field = usernameField.Get()) field->SetText(name);
  usernameFilled = true;
  if (name == Stores::Prefs().GetString("!MP_USERNAME")) {
    LogPanel("Old and entered username are identical. Choose a different username to change it.", true);
    return;
  }
  StartRoutine(ChangeName(0.0f));
}

engine::Routine MultiplayerUsernameCreator::ChangeName(float waitTime) {
  if (waitTime > 0.0f) co_await engine::WaitForSeconds(waitTime);
  // Kept in a local across the call, so the name stored afterwards is the one the server accepted,
  // even if the field has been edited meanwhile.
  const std::string name = WithoutSpaces(FieldText(usernameField));
  engine::HttpForm form;
  form.AddField("boxing_device_id", android_id);
  form.AddField("username", name);
  auto call =
      ServerCall::Save(this, "mp_update_user.php", form, [](const std::string& answer) { return answer == Updated; });
  co_await call;
  if (!call->ok()) co_return;
  if (call->text() != Updated) {
    engine::Log::Info("mp_update_user.php: user name not changed: {0}", call->text());
    LogPanel(RefusedChange(call->text()), true);
    co_return;
  }
  Stores::Prefs().SetString("!MP_USERNAME", name);
  // The lobby's label is updated directly because it does not watch the key; without a lobby
  // reference the stored key is enough for its next start.
  if (MultiplayerOnlineStats* lobby = MOS.Get()) SetText(lobby->username, name);
  LogPanel("Username changed successfully!", true);
  // Hiding is a routine of its own, so this one ends at once. The panel can also be closed by hand
  // before then.
  StartRoutine(HideLogPanel(1.5f));
}

// Checks only that the text has an '@'; whether the address is accepted or already in use is left
// to the server. Stored and typed text are compared as they are, with spaces and letter case
// counting.
void MultiplayerUsernameCreator::ChangeEmail() {
  const std::string email = FieldText(emailField);
  if (email.empty()) {
    emailFilled = false;
    return;
  }
  if (email.find('@') == std::string::npos) {
    emailFilled = false;
    LogPanel("Incorrect format. Please type your e-mail correctly.", true);
    return;
  }
  emailFilled = true;
  if (email == Stores::Prefs().GetString("!MP_EMAIL")) {
    LogPanel("Old and entered e-mail are identical. Choose a different username to change it.", true);
    return;
  }
  StartRoutine(ChangeEmail(0.0f));
}

// The overload with a delay does the sending; the one without parameters is the button handler
// that validates first.
engine::Routine MultiplayerUsernameCreator::ChangeEmail(float waitTime) {
  if (waitTime > 0.0f) co_await engine::WaitForSeconds(waitTime);
  const std::string email = FieldText(emailField);
  engine::HttpForm form;
  form.AddField("boxing_device_id", android_id);
  form.AddField("email", email);
  auto call =
      ServerCall::Save(this, "mp_update_user.php", form, [](const std::string& answer) { return answer == Updated; });
  co_await call;
  if (!call->ok()) co_return;
  const std::string& answer = call->text();
  // The e-mail refusals have their own wording here, so RefusedChange, which knows only the
  // user-name conflict, is not used.
  if (answer == "Email already exists") {
    LogPanel("E-mail already exists!", true);
  } else if (answer == "You have to fill all fields") {
    LogPanel("E-mail can't be empty!", true);
  } else if (answer != Updated) {
    LogPanel(FillAllMessage, true);
  } else {
    // Reached only with the answer "updated", so a refused address never replaces the stored one.
    Stores::Prefs().SetString("!MP_EMAIL", email);
    LogPanel("E-mail changed successfully!", true);
    StartRoutine(HideLogPanel(1.5f));
  }
}

// Both parts are required, and one changed part is enough to send: a stored "Max" "Stone" blocks
// the same pair but lets "Max" "Steel" through.
void MultiplayerUsernameCreator::ChangeFighterName() {
  const std::string first = FieldText(fighterNameField);
  const std::string surname = FieldText(fighterSurnameField);
  f_nameFilled = !first.empty();
  f_surnameFilled = !surname.empty();
  if (!f_nameFilled || !f_surnameFilled) {
    LogPanel("You have not filled both fields correctly. Check again.", true);
    return;
  }
  engine::PreferenceStore& prefs = Stores::Prefs();
  if (first == prefs.GetString("!MP_FNAME") && surname == prefs.GetString("!MP_FSURNAME")) {
    LogPanel("Old and entered fighter names are identical. Choose a different fighter name / surname to change it.",
             true);
    return;
  }
  StartRoutine(ChangeFighterName(0.0f));
}

engine::Routine MultiplayerUsernameCreator::ChangeFighterName(float waitTime) {
  if (waitTime > 0.0f) co_await engine::WaitForSeconds(waitTime);
  const std::string first = FieldText(fighterNameField);
  const std::string surname = FieldText(fighterSurnameField);
  engine::HttpForm form;
  form.AddField("boxing_device_id", android_id);
  // The server gets one string while the device keeps two: "Max" and "Steel" are sent as "Max
  // Steel" and stored under separate keys.
  form.AddField("fighter_name", first + " " + surname);
  auto call =
      ServerCall::Save(this, "mp_update_user.php", form, [](const std::string& answer) { return answer == Updated; });
  co_await call;
  if (!call->ok()) co_return;
  if (call->text() != Updated) {
    LogPanel(RefusedChange(call->text()), true);
    co_return;
  }
  engine::PreferenceStore& prefs = Stores::Prefs();
  prefs.SetString("!MP_FNAME", first);
  prefs.SetString("!MP_FSURNAME", surname);
  engine::SaveFileStore& saves = Stores::Saves();
  // The save is updated only if the fighter file is there; the preference keys are set either way,
  // and the next comparison uses those.
  if (saves.Exists(FighterFile)) {
    saves.Save(Stores::Address(FighterFile, "ShownName"), first);
    saves.Save(Stores::Address(FighterFile, "Surname"), surname);
  }
  LogPanel("Fighter name changed successfully!", true);
  StartRoutine(HideLogPanel(1.5f));
}

// Hides the panel whatever it shows by then, so a message put up during the wait is closed along
// with the old one.
engine::Routine MultiplayerUsernameCreator::HideLogPanel(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  if (engine::GameObject* panel = logPanel.Get()) panel->SetActive(false);
}

}  // namespace game
