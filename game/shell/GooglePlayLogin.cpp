/*
 * Configures and activates the platform's game services, then tries to sign in. The automatic and
 * the button-driven attempt differ only in how far they may prompt, and both deliver their status
 * to SignedIn. That method turns the status into label text, a stored identifier or a visible
 * login button. The callbacks hold a Ref, so a result that arrives after the component is gone is
 * dropped.
 */
#include "game/shell/GooglePlayLogin.h"

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/services/GameServices.h"
#include "engine/services/Services.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"

namespace game {

void GooglePlayLogin::RegisterMethods(engine::MethodTable& table) {
  table.Add("SilentLogin", &GooglePlayLogin::SilentLogin);
  table.Add("RegularLogin", &GooglePlayLogin::RegularLogin);
}

void GooglePlayLogin::Start() {
  engine::GameServices& games = engine::Services::Games();
  engine::GameServicesConfig config;
  config.requestIdToken = true;
  config.clientId = ClientId;
  // The configuration has to be filled in before Initialize receives it, and activation comes
  // before the first sign-in attempt.
  games.Initialize(config);
  games.SetDebugLogEnabled(false);
  games.Activate();
  SilentLogin();
}

void GooglePlayLogin::SilentLogin() {
  engine::Ref<GooglePlayLogin> self = this;
  engine::Services::Games().Authenticate(engine::SignInInteractivity::CanPromptOnce, [self](engine::SignInStatus s) {
    if (GooglePlayLogin* login = self.Get()) login->SignedIn(s);
  });
}

void GooglePlayLogin::RegularLogin() {
  engine::Ref<GooglePlayLogin> self = this;
  engine::Services::Games().Authenticate(engine::SignInInteractivity::CanPromptAlways, [self](engine::SignInStatus s) {
    if (GooglePlayLogin* login = self.Get()) login->SignedIn(s);
  });
}

void GooglePlayLogin::SignedIn(engine::SignInStatus status) {
  std::string text;
  switch (status) {
    case engine::SignInStatus::Success: {
      const std::string id = engine::Services::Games().PlayerId();
      text = "Success " + id;
      // The identifier is written only on success, so a failed attempt leaves an earlier stored
      // one in place.
      Stores::Prefs().SetString("GetGooglePlayID", id);
      StartRoutine(FollowUp());
      break;
    }
    case engine::SignInStatus::UiSignInRequired:
    case engine::SignInStatus::DeveloperError:
    case engine::SignInStatus::NetworkError:
    case engine::SignInStatus::InternalError:
    case engine::SignInStatus::Canceled:
    case engine::SignInStatus::AlreadyInProgress:
    case engine::SignInStatus::Failed:
    case engine::SignInStatus::NotAuthenticated:
      // The label is the status name with a trailing space, and the log gets the bare name.
      text = std::string(engine::SignInStatusName(status)) + " ";
      engine::Log::Info("{0}", engine::SignInStatusName(status));
      // Only these two statuses bring up the button; the network, developer and other errors
      // change just the text.
      if (status == engine::SignInStatus::UiSignInRequired || status == engine::SignInStatus::Canceled) {
        if (engine::GameObject* button = LoginBtnGO.Get()) button->SetActive(true);
      }
      break;
    default:
      // A status outside the list leaves the label and the transcript untouched.
      return;
  }
  if (engine::Text* label = GooglePlayID_TEXT.Get()) label->SetText(text);
  Transcript::Current().Add("Sign-in: " + text);
}

engine::Routine GooglePlayLogin::FollowUp() {
  co_await engine::WaitForSeconds(0.05f);
  engine::Log::Info("Signed in: next would be {0}",
                    Stores::Prefs().GetInt("TutorialVisited") != 0 ? "MainMenu" : "Tutorial");
}

}  // namespace game
