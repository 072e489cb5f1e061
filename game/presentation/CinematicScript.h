#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/common/FighterStats.h"

namespace game {

// Dresses the player's own fighter model in the cinematic scenes from his save file: skin and
// gloves (in "Cinematics" and "LockerRoom" only), then hair and beard in a hair colour from the
// scenes' own table of 15.
class CinematicScript : public engine::Component {
 public:
  struct Rgb {
    int r, g, b;
  };
  static constexpr Rgb HairColors[] = {{255, 233, 169}, {255, 233, 169}, {154, 129, 88}, {167, 133, 106},
                                       {129, 101, 79},  {41, 28, 18},    {13, 13, 13},   {181, 82, 57},
                                       {141, 74, 67},   {150, 25, 25},   {165, 107, 70}, {183, 166, 158},
                                       {161, 38, 178},  {35, 35, 197},   {69, 176, 69}};

  void Start() override;
  // The hair colour of `currentFighter.ColorSwitchInt` from the table; any other index leaves
  // `HairColorSetup` as it is.
  void ColorSwitchFunc();

  engine::Ref<engine::GameObject> player;
  FighterStats currentFighter;
  engine::Ref<engine::GameObject> stageVisitors;
  engine::Ref<engine::GameObject> visitorInfo;

 private:
  void DressHead();
};

}  // namespace game
