#pragma once

namespace game {

// "CharacterScene": the quick fight's fighter selection. One object carries the owned roster,
// the selection (switched on by the roster once loaded) and the country table; two anchors hold
// the fighters' models; each side has its labels, its swipe and weight-class buttons; the boosts
// display, the currency bar, the fight button (to "MMA_GameScene") and the back button.
class CharacterScene {
 public:
  static constexpr const char* Name = "CharacterScene";
  // The same screen in front of a challenge stage and a tournament stage.
  static constexpr const char* ChallengeShow = "Ch_Show_Fighter";
  static constexpr const char* TournamentShow = "TournamentShow";
  // The object with the roster and the selection.
  static constexpr const char* SelectionObject = "Selection";

  static void Register();
  static void Build();
};

}  // namespace game
