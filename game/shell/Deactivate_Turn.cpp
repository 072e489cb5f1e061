/*
 * Turns run in two halves: a start method raises an animator flag, and the matching "_False"
 * method lowers it and counts the quarter turn. Left_right_Int holds the net turns, right positive
 * and left negative, and returns to 0 whenever the model faces front again. Update keeps the model
 * upright throughout.
 */
#include "game/shell/Deactivate_Turn.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

// An object without an animator is left alone.
void SetBool(engine::GameObject& object, const char* name, bool value) {
  if (auto* animator = object.GetComponent<engine::Animator>()) animator->SetBool(name, value);
}

}  // namespace

void Deactivate_Turn::RegisterMethods(engine::MethodTable& table) {
  table.Add("Start_Turn_Right", &Deactivate_Turn::Start_Turn_Right);
  table.Add("Start_Turn_Left", &Deactivate_Turn::Start_Turn_Left);
  table.Add("TurnRight_False", &Deactivate_Turn::TurnRight_False);
  table.Add("TurnLeft_False", &Deactivate_Turn::TurnLeft_False);
  table.Add("StopCasual", &Deactivate_Turn::StopCasual);
}

void Deactivate_Turn::Start_Turn_Right() {
  const engine::GameObject* player = PlayerGO.Get();
  // The request is ignored when the player object is gone or inactive, so no turn begins and none
  // is counted.
  if (player != nullptr && player->ActiveSelf()) SetBool(GetGameObject(), "TurnRight", true);
}

void Deactivate_Turn::Start_Turn_Left() {
  const engine::GameObject* player = PlayerGO.Get();
  if (player != nullptr && player->ActiveSelf()) SetBool(GetGameObject(), "TurnLeft", true);
}

// Front is reached from 3, the fourth right turn, or from -1, a right turn undoing a left one.
// From 0 the count becomes 1 and "Idle2" goes on; from 3 it would be 4 and is reset to 0 with
// "Idle2" off, which keeps the count between -3 and 3.
void Deactivate_Turn::TurnRight_False() {
  SetBool(GetGameObject(), "TurnRight", false);
  const int old = Left_right_Int;
  Left_right_Int = old + 1;
  const bool front = old == 3 || old == -1;
  if (front) Left_right_Int = 0;
  SetBool(GetGameObject(), "Idle2", !front);
}

// Mirror of the right turn: 1 goes back to 0, and -3 would become -4 and is reset to 0.
void Deactivate_Turn::TurnLeft_False() {
  SetBool(GetGameObject(), "TurnLeft", false);
  const int old = Left_right_Int;
  Left_right_Int = old - 1;
  const bool front = old == 1 || old == -3;
  if (front) Left_right_Int = 0;
  SetBool(GetGameObject(), "Idle2", !front);
}

void Deactivate_Turn::StopCasual() {
  SetBool(GetGameObject(), "Casual", false);
}

void Deactivate_Turn::Update() {
  // Keeps only the heading; pitch and roll are overwritten every frame, so tilt from elsewhere
  // does not build up.
  GetTransform().SetEulerAngles({2.5f, GetTransform().EulerAngles().y, 0.0f});
}

}  // namespace game
