#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class MethodTable;
}  // namespace engine

namespace game {

class CareerLadderPlace;
class Hints_AbillityShow;

// The reward box: the career ladder's box after every five stages (amounts from the career
// tables by block), or, as the random variant, the daily reward's surprise box. It reveals
// ability points, Gold and boosts one after the other and pays them on collect.
class Unboxing : public engine::Component {
 public:
  struct Amounts {
    std::int32_t gold = 0;
    std::int32_t abillityPoints = 0;
    std::int32_t boosts = 0;
    bool operator==(const Amounts&) const = default;
  };

  // A reveal step lasts just over StepSeconds; the three items come at these steps.
  static constexpr float StepSeconds = 0.05f;
  static constexpr std::int32_t FirstItemStep = 2;
  static constexpr std::int32_t SecondItemStep = 17;
  static constexpr std::int32_t LastItemStep = 32;
  static constexpr const char* RevealState = "Career_Reward_Animation 1";

  static void RegisterMethods(engine::MethodTable& table);

  // The random amounts, drawn in this order: Gold 5 x [40, 80), ability points 5 x [20, 40),
  // boosts 5 x [2, 5).
  static Amounts DrawRandomAmounts();
  // Fills the career tables (Gold, AbillityPoints, Boost) for blocks 0 to maxStages / 5.
  void BuildCareerTables(std::int32_t maxStages);
  // The amounts of career block k from the built tables; a block past them takes the last.
  Amounts CareerAmounts(std::int32_t block) const;

  // Set-up on the first activation: draws (random) or looks up (career) the amounts and shows
  // them on the three texts.
  void Start() override;
  // The reveal, one step per frame once StepSeconds have passed.
  void Update() override;

  // Shows the box and restarts the reveal.
  void BlizzardFunc();
  // Pays the amounts, redraws the counters and hides the box.
  void CollectItems();
  void PlayLightingBoltSound();
  // Shows the random box with amounts already paid by its caller: collect then only redraws
  // the counters and hides the box, so leaving before collect loses nothing.
  void ShowPaid(const Amounts& amounts);

  // The amounts of this box.
  Amounts Shown() const { return {Gold_Int, AbillityesInt, Boost_Int}; }

  bool UnboxingRewardSystemBool = false;
  engine::Ref<CareerLadderPlace> Career_Script;
  std::shared_ptr<engine::AudioClip> LightningBoltSound;
  std::int32_t CounterInt = 0;
  float Timer = 0.0f;
  bool Do_Not_Disable_It = false;
  bool LoopBool = false;
  std::vector<std::int32_t> Boost, Gold, AbillityPoints;
  engine::Ref<engine::GameObject> Text_1, Text_2, Text_3;
  engine::Ref<engine::GameObject> Show_Object1, Show_Object2, Show_Object3;
  engine::Ref<engine::GameObject> ShowFighter, MY_Career_Fighter_Portrait;
  engine::Ref<engine::GameObject> Main_CamGO, Canvas_GO;
  std::int32_t Boost_Int = 0, AbillityesInt = 0, Gold_Int = 0;
  engine::Ref<engine::GameObject> GlobalBoost, GlobalGold, GlobalAbillityPoints_;
  engine::Ref<Hints_AbillityShow> hintsScript;

 private:
  void TakeCareerAmounts();
  void ShowAmounts();
  void RedrawCounters();
  void RevealStep();

  bool setUp_ = false;
  bool paidByCaller_ = false;
};

}  // namespace game
