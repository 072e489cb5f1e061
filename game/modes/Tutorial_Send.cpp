/*
 * Turns a move or punch name into a call on the tutorial controller. Both handlers first check
 * TutorialBool, then look the controller up through TutorialGO on every call. The name is then
 * compared, case included, with the rows of a constant table, and the matching row's receiver
 * runs.
 */
#include "game/modes/Tutorial_Send.h"

#include <array>
#include <string_view>

#include "engine/core/MethodTable.h"
#include "game/modes/TutorialScript.h"

namespace game {

namespace {

using Receiver = void (TutorialScript::*)();

struct Relayed {
  std::string_view name;
  Receiver small;
  // Null in the punch rows, so only the step handler may read it; a step row needs both receivers.
  Receiver big;
};

constexpr std::array<Relayed, 4> kMoves{{
    {"Forward", &TutorialScript::RecieveResult_Moevemnt_Forward_1,
     &TutorialScript::RecieveResult_Moevemnt_Forward_1_BIG},
    {"Backward", &TutorialScript::RecieveResult_Moevemnt_Backward_1,
     &TutorialScript::RecieveResult_Moevemnt_Backward_1_BIG},
    {"Right", &TutorialScript::RecieveResult_Moevemnt_Right_1, &TutorialScript::RecieveResult_Moevemnt_Right_1_BIG},
    {"Left", &TutorialScript::RecieveResult_Moevemnt_Left_1, &TutorialScript::RecieveResult_Moevemnt_Left_1_BIG},
}};

constexpr std::array<Relayed, 4> kPunches{{
    {"Jab", &TutorialScript::Tutorial_Jab, nullptr},
    {"Hook", &TutorialScript::TutorialHooks, nullptr},
    {"Uppercut", &TutorialScript::Tutorial_UpperCut, nullptr},
    {"BodyPunch", &TutorialScript::TutorialBodyPunches, nullptr},
}};

}  // namespace

void Tutorial_Send::RegisterMethods(engine::MethodTable& table) {
  table.Add("Tutorial_Send_MoveString", &Tutorial_Send::Tutorial_Send_MoveString);
  table.Add("Tutorial_Send_PunchString", &Tutorial_Send::Tutorial_Send_PunchString);
}

void Tutorial_Send::Tutorial_Send_MoveString(const std::string& MoveString) {
  if (!TutorialBool) return;
  TutorialScript* tutorial = TutorialGO ? TutorialGO->GetComponent<TutorialScript>() : nullptr;
  if (tutorial == nullptr) return;
  for (const Relayed& move : kMoves) {
    // With SecondStageBool set, "Left" runs RecieveResult_Moevemnt_Left_1_BIG. The receivers are
    // virtual, so a call through the member pointer still reaches an override.
    if (move.name == MoveString) (tutorial->*(SecondStageBool ? move.big : move.small))();
  }
}

void Tutorial_Send::Tutorial_Send_PunchString(const std::string& PunchString) {
  if (!TutorialBool) return;
  TutorialScript* tutorial = TutorialGO ? TutorialGO->GetComponent<TutorialScript>() : nullptr;
  if (tutorial == nullptr) return;
  for (const Relayed& punch : kPunches) {
    // Punches ignore SecondStageBool: big is null here and must not be called.
    if (punch.name == PunchString) (tutorial->*punch.small)();
  }
}

}  // namespace game
