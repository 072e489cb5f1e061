#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Controller;
class CountDown;
class Ending;
class MidPosition;
class RoundPoints;
class RoundTimer;
class StartScript;
class TouchScript;
struct FightSceneValues;

// The fight scene's two fighters: each root with its animator, body, fight components,
// hitboxes, struck zones, drops and rigs (under the fighter until the set-up moves them onto
// the body model's bones) and its intro model; and the fight core's references between them.
class FightFighterParts {
 public:
  // The fighters' animator controller, also the survival monsters'.
  static constexpr const char* FighterController = "NewBoxerAC 1";

  struct Fighter {
    engine::GameObject* root = nullptr;
    engine::GameObject* leftArm = nullptr;
    engine::GameObject* rightArm = nullptr;
    engine::GameObject* leftLeg = nullptr;
    engine::GameObject* rightLeg = nullptr;
    engine::GameObject* leftLegPassiv = nullptr;
    engine::GameObject* rightLegPassiv = nullptr;
    engine::GameObject* head = nullptr;
    engine::GameObject* headCollider = nullptr;
    engine::GameObject* body = nullptr;
    engine::GameObject* waterDrops = nullptr;
    engine::GameObject* bloodDrops = nullptr;
    engine::GameObject* criticalFX = nullptr;
    engine::GameObject* dummyRig = nullptr;
    engine::GameObject* dummyMesh = nullptr;
    engine::GameObject* introModel = nullptr;
  };
  // The player's fighter "Player1" or the computer's "Player2", at its start.
  static Fighter Build(bool player1, const FightSceneValues& v);

  // The fight's one-per-scene components a fighter's core refers to.
  struct Core {
    Controller* controls = nullptr;
    StartScript* director = nullptr;
    Ending* ending = nullptr;
    CountDown* count = nullptr;
    RoundTimer* timer = nullptr;
    RoundPoints* points = nullptr;
    TouchScript* touch = nullptr;
    const FightSceneValues* values = nullptr;
  };
  // One fighter's fight core: its move list, its input, health and facing against the other
  // fighter, its hitboxes striking the other's health.
  static void WireCore(const Fighter& self, const Fighter& other, bool player1, const Core& scene);

  // The computer's movement: its animator, the player and the ring's centre; its striking reads
  // the measured distance and the player's animator.
  static void WireComputer(engine::GameObject& computer, engine::GameObject& player, engine::GameObject& ringMiddle);
};

}  // namespace game
