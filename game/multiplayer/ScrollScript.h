#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Scrollbar;
class Text;
}  // namespace engine

namespace game {

// The event picker of the lobby: a horizontal list of event cards that snaps to the nearest
// card and enlarges it; starting the enlarged event pays its entry fee in Gold and leaves for
// the opponent search through the transit scene. Sits on the list's scroll bar, beside a
// scene router.
class ScrollScript : public engine::Component {
 public:
  // Half the step between two of eight cards: a card is highlighted within it.
  static constexpr float SnapWindow = 0.07142855f;
  static constexpr float SettleSeconds = 0.75f;
  static constexpr float SmoothTime = 0.75f;
  static constexpr float ReshowSeconds = 0.5f;

  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  void Update() override;

  // The picker's start button: starts the enlarged event.
  void TEST_LoadLevelIfClicked();
  // Centres the picker on the stored event again.
  void ShowAgain();
  engine::Routine DelayedReshow();

  // The highlight pass over every card for a scroll value.
  void Highlight(float value);
  // The scroll bar's value (0 first card .. 1 last).
  float ScrollValue() const;
  void SetScrollValue(float value);

  engine::Ref<engine::GameObject> BtnClickGo;
  std::vector<std::int32_t> Gold_Prices_Int;
  std::vector<std::int32_t> EntyFee_Int;
  std::vector<std::int32_t> Abillity_Int;
  std::vector<engine::Ref<engine::Text>> EntyFee, GoldPrice, AbillityPoints;
  std::vector<engine::Ref<engine::GameObject>> ScrollrectObjects;
  std::vector<float> ALL_Pos;
  float StepLength = 0.0f;
  bool DraggingBool = false;
  float speedF = 1.0f;
  std::int32_t Samecounter = 0;
  float TimerF = 0.0f;
  std::int32_t oldInt = 0;
  engine::Ref<engine::GameObject> GlobalGoldScript;
  engine::Ref<engine::GameObject> BeepSoundGO;

 private:
  void Preselect();
  void SetBig(std::size_t card, bool big);
  bool IsBig(std::size_t card) const;
};

}  // namespace game
