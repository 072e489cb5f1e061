/*
 * Builds the form that reports a fight and posts it from a routine. Send passes one kind to both
 * File and Form, so the script name and the fields match.
 */
#include "game/sync/MultiplayerResultPost.h"

#include "engine/core/Wait.h"
#include "engine/net/Network.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"
#include "game/sync/ServerCall.h"

namespace game {

std::string MultiplayerResultPost::File(Kind kind) {
  return kind == Kind::Belt ? "mp_belt_fight.php" : "mp_fight.php";
}

engine::HttpForm MultiplayerResultPost::Form(Kind kind, std::int32_t mxp) {
  engine::HttpForm form;
  form.AddField("mpb_user_id", Stores::Prefs().GetInt("!MP_USERID", 0));
  if (kind == Kind::Belt) {
    form.AddField("belt_fight", 1);
  } else {
    form.AddField("fight_status", kind == Kind::Won ? 1 : 0);
    form.AddField("mxp", mxp);
  }
  return form;
}

engine::Routine MultiplayerResultPost::Send(float waitTime, Kind kind, std::int32_t mxp) {
  // The routine's body is a captureless lambda: clang's function sanitizer cannot instrument a
  // static coroutine.
  auto post = [](float wait, Kind what, std::int32_t experience) -> engine::Routine {
    // A wait of zero or less posts without suspending first.
    if (wait > 0.0f) co_await engine::WaitForSeconds(wait);
    engine::Network::Http().PostForm(ServerCall::BaseUrl() + File(what), Form(what, experience),
                                     engine::HttpRequestOptions::Timeout(ServerCall::TimeoutSeconds));
    co_await engine::WaitForSeconds(LingerSeconds);
  };
  // The values go in as parameters, not captures: a coroutine keeps its by-value parameters in its
  // own frame, while captures would live in the lambda object, which is gone once Send returns.
  return post(waitTime, kind, mxp);
}

}  // namespace game
