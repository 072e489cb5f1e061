#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/sync/ReplyRecords.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace game {

class MultiplayerOnlineStats;

// The account screen of the lobby: registers this device's online account, logs in an existing
// one, and changes the user name, the e-mail address and the fighter's name. Every outcome shows
// in its own message panel; only the server's "registered" and "updated" count as done.
class MultiplayerUsernameCreator : public engine::Component {
 public:
  static constexpr const char* TakenMessage = "Username is already taken. Please try with another username.";
  static constexpr const char* FillAllMessage = "You need to fill all fields correctly!";

  // Button handlers.
  void CheckInfo(bool isLogin);
  void ChangeUsername();
  void ChangeEmail();
  void ChangeFighterName();
  void LogPanel(const std::string& logMessage, bool isCloseable);

  void Start() override;

  engine::Ref<engine::Image> countryIcon;
  engine::Ref<engine::InputField> emailField;
  engine::Ref<engine::InputField> usernameField;
  engine::Ref<engine::InputField> fighterNameField;
  engine::Ref<engine::InputField> fighterSurnameField;
  engine::Ref<engine::GameObject> logPanel;
  engine::Ref<engine::Text> log;
  engine::Ref<engine::Button> logPanelButton;
  bool emailFilled = false;
  bool usernameFilled = false;
  bool f_nameFilled = false;
  bool f_surnameFilled = false;
  std::string android_id;
  engine::Ref<MultiplayerOnlineStats> MOS;
  engine::Ref<engine::Text> username;
  engine::Ref<engine::Text> globalRank;
  engine::Ref<engine::Text> matchesTotal;
  engine::Ref<engine::Text> matchesWon;
  engine::Ref<engine::Text> matchesLost;
  engine::Ref<engine::Text> winRate;
  std::vector<UserInfo> database_json;
  std::vector<Rank> rank;
  std::vector<std::string> djson;

 private:
  engine::Routine AttemptLogin();
  engine::Routine AttemptRegistration();
  engine::Routine ChangeName(float waitTime);
  engine::Routine ChangeEmail(float waitTime);
  engine::Routine ChangeFighterName(float waitTime);
  engine::Routine HideLogPanel(float waitTime);
  // The message for a refused account change.
  static std::string RefusedChange(const std::string& answer);
};

}  // namespace game
