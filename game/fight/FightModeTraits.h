#pragma once

#include <string>

namespace game {

// What a game mode means to the fight's set-up and director, from one table of modes.
struct FightModeTraits {
  // The set-up's brawling modes (its first pass; the opponent build adds survival).
  bool setUpBrawling = false;
  // The director's own brawling modes (it adds the war zone, the prison and brawl maps itself).
  bool directorBrawling = false;
  // The intros of the big arena: both corners walk in before the greeting.
  bool bigArenaIntro = false;
  bool survival = false;

  // The brawling flag the opponent build sets: the set-up's modes and survival.
  bool OpponentBrawling() const { return setUpBrawling || survival; }

  // An unknown mode has none of the traits.
  static FightModeTraits Of(const std::string& mode);
};

}  // namespace game
