#pragma once

namespace game {

// "Club": the object "Club Fighters" carries the owned roster and the club screen; the screen shows the
// fighter on "Player1GO" with its labels, the swipes and the permanent-boost button (paid from
// the currency bar's "PermanentBoost"), its refusal banner and its effect.
class ClubScene {
 public:
  static constexpr const char* Name = "Club";
  static constexpr const char* ObjectName = "Club Fighters";

  static void Register();
  static void Build();
};

}  // namespace game
