#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Vector3.h"

namespace game {

// The fight scene's placements and sizes, read from "Scenes/MMA_GameScene.json" (values the
// fight code leaves to the scene; content/README.md lists them). A missing or malformed file
// logs an error and keeps these defaults.
struct FightSceneValues {
  static constexpr const char* Path = "Scenes/MMA_GameScene.json";

  float floorTop = 0.0f;
  float ringHalfSize = 4.0f;
  float middleZoneHalfSize = 2.25f;
  float standingRootHeight = 1.01f;
  engine::Vector3 player1Start{0.0f, 1.01f, -2.5f};
  engine::Vector3 player2Start{0.0f, 1.01f, 2.5f};
  engine::Vector3 player1SittingPos{-3.4f, 1.01f, -3.4f};
  float player1SittingYaw = 45.0f;
  engine::Vector3 player2SittingPos{3.4f, 1.01f, 3.4f};
  float player2SittingYaw = 225.0f;
  engine::Vector3 introPosPlayer{0.0f, 1.01f, -9.0f};
  std::array<engine::Vector3, 3> greetPos{{{0.0f, 1.01f, -0.6f}, {0.0f, 1.01f, 0.6f}, {0.9f, 1.01f, 0.0f}}};
  engine::Vector3 betweenTheRoundsRefPos{3.6f, 1.01f, -3.6f};
  engine::Vector3 aiRefStartPos{3.0f, 1.01f, 0.0f};
  engine::Vector3 survivalPlayerPos{0.0f, 1.01f, -2.5f};
  engine::Vector3 survivalOpponentPos{0.0f, 1.01f, 6.0f};
  float fighterRadius = 0.3f;
  float fighterHeight = 2.022f;
  float bodyRadius = 0.25f;
  float bodyHeight = 1.3f;
  float headRadius = 0.13f;
  float headCenterY = 0.55f;
  float hitboxRadius = 0.1f;
  float hitboxHeight = 0.3f;
  float firstRoundTimer = 0.0f;
  int firstRoundTimeInt = 2;
  float firstRoundSpeedTime = 2.0f;
  bool skipCornerBool = false;
  // The hints shown in the breaks, in order.
  std::vector<std::string> hints;
  // The fighters' start health in percent of their full health, the stamina regeneration per
  // physics step by stamina fraction, and the facing's blend per turn step.
  float lifePercentage = 100.0f;
  engine::AnimationCurve staminaRegeneration = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
  float facingTimerFloat = 0.35f;
  // The mash bar: presses that fill it, seconds between two shrink steps, the shrink factor, and
  // the tick of each of the computer's submissions on the player.
  float intervallGet = 12.0f;
  float interval = 0.25f;
  float hardTime = 0.8f;
  float armbarDmgP2 = 12.0f;
  float kneeBarDmgP2 = 10.0f;
  float guitineDmgP2 = 14.0f;
  // Blows that light the super-punch, combo and clinch buttons.
  int superPunchIntervall = 12;
  int comboInterval = 18;
  int clinchInterval = 10;

  // The values of the content file, or the defaults (logged) when it is missing or malformed.
  static FightSceneValues Load();
  // Parses the file's text; false with a reason when it is not a valid values file.
  static bool Parse(const std::string& text, FightSceneValues& values, std::string& error);
};

}  // namespace game
