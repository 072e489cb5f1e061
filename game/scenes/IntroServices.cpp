/*
 * Adds the services that start with the intro: a frame rate counter, analytics and the sign-in
 * controls. The counter and analytics get objects of their own, while the sign-in panel goes under
 * the caller's canvas.
 */
#include "game/scenes/IntroServices.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/SceneUi.h"
#include "game/shell/AnalyticsScript.h"
#include "game/shell/FPSCounterKeeper.h"
#include "game/shell/GooglePlayLogin.h"
#include "game/shell/HUDFPS.h"

namespace game {

void IntroServices::Build(engine::GameObject* canvas) {
  // A root object of its own, so that it can be kept across scenes.
  engine::GameObject* counter = engine::GameObject::Create(FPSCounterKeeper::ObjectName);
  counter->SetTag(FPSCounterKeeper::Tag);
  counter->AddComponent<engine::RectTransform>();
  // The counter is not under the scene's canvas, so it needs its own for the label to be drawn.
  counter->AddComponent<engine::Canvas>();
  engine::Text* display = SceneUi::Label("FPS", counter, {560, 330}, "");
  display->GetGameObject().AddComponent<HUDFPS>();
  counter->AddComponent<FPSCounterKeeper>();

  // Analytics and messaging start a few seconds into the intro.
  engine::GameObject::Create("Analytics")->AddComponent<AnalyticsScript>();

  engine::GameObject* signIn = SceneUi::Panel("Sign-In", canvas, {0, 300}, {640, 60});
  auto* login = signIn->AddComponent<GooglePlayLogin>();
  login->GooglePlayID_TEXT = SceneUi::Label("Text", signIn, {0, 0}, "");
  // The login component is the button's target and also holds the button, so the handler goes
  // through a Ref and does nothing once the component is gone.
  engine::Ref<GooglePlayLogin> loginRef = login;
  engine::Button* button = SceneUi::Button("Sign In", signIn, {0, -60}, "SIGN IN", [loginRef] {
    if (GooglePlayLogin* l = loginRef.Get()) l->RegularLogin();
  });
  // The button starts hidden; the login component receives its object below and can show it from
  // there.
  button->GetGameObject().SetActive(false);
  login->LoginBtnGO = &button->GetGameObject();
}

}  // namespace game
