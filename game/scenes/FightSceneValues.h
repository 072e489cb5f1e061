#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Vector3.h"

namespace game {

// The fight scene's placements and sizes, read from "Scenes/MMA_GameScene.json" (values the
// fight code leaves to the scene; content/README.md lists them). A missing or malformed file
// logs an error and keeps these defaults; a number outside its range (the clock, the divisors,
// the percentages) is logged with its field and keeps its default alone.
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
  // The knock-down: the downed fighter's parent (it lies at the world origin under it), the
  // counting referee's place and the getting-up camera in its rig.
  engine::Vector3 knockDownPos{0.0f, 0.0f, 0.0f};
  engine::Vector3 refKnockDownPos{1.2f, 1.01f, 0.9f};
  engine::Vector3 gettingUpCamPos{0.0f, 1.4f, -2.6f};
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

  // Grappling ("grapple"): the ground blows' damage (Tackle.DamageValue2), the delay before the
  // fighters face each other again after a forced end of the ground game (RotationDelayF), the
  // takedown button's offer (RandomGround: seconds between draws, chance in percent), and the
  // placement spots, each in the space of the fighter the placed one is set against (yaw 180:
  // facing it).
  float groundStrikeDamage = -150.0f;
  float rotationDelay = 0.5f;
  float randomGroundInterval = 4.0f;
  float randomGroundChance = 35.0f;
  engine::Vector3 clinchStayPos{0.0f, 0.0f, 0.7f};
  engine::Vector3 aiClinchStayPos{0.0f, 0.0f, 0.8f};
  engine::Vector3 tackleFinalPos{0.0f, 0.0f, 0.9f};
  engine::Vector3 groundIdlePos{0.0f, 0.0f, 0.9f};
  engine::Vector3 armbarStartPos{0.35f, 0.0f, 0.45f};
  engine::Vector3 guillotineStartPos{0.0f, 0.0f, 0.55f};
  engine::Vector3 kneebarStartPos{-0.3f, 0.0f, -0.6f};

  // The random rages ("rage"): each side's chance per draw, in percent (1 or less never rages),
  // and the seconds between two draws.
  float ragePercentagePlayer1 = 3.0f;
  float rageIntervalPlayer1 = 10.0f;
  float ragePercentagePlayer2 = 3.0f;
  float rageIntervalPlayer2 = 12.0f;
  // The multiplayer fight's phases ("multiplayerPhases"): per stage 1 to 8 and then the belt
  // fight, the seconds from which the set-up draws the computer's focus and rage phases. Each
  // rage range lies below its focus range: a rage phase longer than the focus phase never ends.
  struct PhaseRange {
    float min;
    float max;
  };
  static constexpr std::size_t PhaseStages = 9;
  std::array<PhaseRange, PhaseStages> focusTime{
      {{24, 30}, {22, 28}, {20, 26}, {18, 24}, {16, 22}, {14, 20}, {12, 18}, {11, 16}, {10, 14}}};
  std::array<PhaseRange, PhaseStages> rageTime{
      {{3, 4}, {3, 5}, {4, 6}, {4, 6}, {5, 7}, {5, 8}, {6, 9}, {6, 10}, {7, 9}}};

  // The values of the content file, or the defaults (logged) when it is missing or malformed.
  static FightSceneValues Load();
  // Parses the file's text; false with a reason when it is not a valid values file.
  static bool Parse(const std::string& text, FightSceneValues& values, std::string& error);
};

}  // namespace game
