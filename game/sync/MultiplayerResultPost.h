#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Routine.h"
#include "engine/net/HttpForm.h"

namespace game {

// The result posts of a multiplayer fight: `mp_fight.php` with the result and, for a won belt
// fight, `mp_belt_fight.php`. Fire and forget: the reply is not read, nothing is retried. Run
// as a routine of the sending component, so that a sender destroyed before its wait is over
// sends nothing.
class MultiplayerResultPost {
 public:
  enum class Kind { Won, Lost, Belt };

  // The wait of the results board before each post.
  static constexpr float BoardDelay = 0.2f;
  // The routine lingers this long after sending.
  static constexpr float LingerSeconds = 3.0f;

  // "mp_fight.php" or "mp_belt_fight.php".
  static std::string File(Kind kind);
  // The user id stored at login ("!MP_USERID", 0 when missing); for a result `fight_status`
  // and `mxp`, for the belt post `belt_fight` = 1.
  static engine::HttpForm Form(Kind kind, std::int32_t mxp);
  // Waits `waitTime`, sends the post, waits LingerSeconds.
  static engine::Routine Send(float waitTime, Kind kind, std::int32_t mxp);
};

}  // namespace game
