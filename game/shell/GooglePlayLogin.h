#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
enum class SignInStatus;
}  // namespace engine

namespace game {

// The platform sign-in: activates the platform's game services when its scene starts and signs
// in without a prompt when it can. The outcome shows on `GooglePlayID_TEXT` ("Success <id>",
// "UiSignInRequired ", ...); the statuses that need the player show the sign-in button. A
// success stores the player identifier in "GetGooglePlayID".
class GooglePlayLogin : public engine::Component {
 public:
  // The client identifier of the identity-token request (a setting of the build).
  static inline std::string ClientId = "ring-fighters-client";

  static void RegisterMethods(engine::MethodTable& table);
  void Start() override;
  void SilentLogin();
  // The sign-in button's handler: may always prompt.
  void RegularLogin();
  // What a sign-in's status does to the text, the button and the stored identifier.
  void SignedIn(engine::SignInStatus status);

  engine::Ref<engine::Text> GooglePlayID_TEXT;
  engine::Ref<engine::GameObject> LoginBtnGO;

 private:
  // After 0.05 s: the scene a signed-in player goes on to, logged ("MainMenu" once the tutorial
  // was visited, else "Tutorial"); the scene stays.
  engine::Routine FollowUp();
};

}  // namespace game
