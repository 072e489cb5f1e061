#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
class MethodTable;
class Text;
}  // namespace engine

namespace game {

// Ticket training: one training ticket buys a short animated training run that draws a random
// gain for each of the five stats, plays the lightning flipbooks with their countdowns, shows
// the five gains and, on collect, feeds them into the shown fighter in five timed steps through
// the attribute training on the same object (which decides what each stat really gains). The
// object is named "TrainingScripts": the rewarded advertisement's grant finds it by that name.
class TrainingPoints : public engine::Component {
 public:
  static constexpr const char* ObjectName = "TrainingScripts";
  static constexpr const char* TicketsKey = "TrainingTickets";
  static constexpr int RandomRange = 420;         // gains are Random(0, 420) / divisor
  static constexpr float TicketDivisor = 375.0f;  // 0 to 1.1173
  static constexpr float RepeatDivisor = 500.0f;  // 0 to 0.838
  static constexpr float CycleHold = 0.45f;       // each step of the in-progress text
  static constexpr float ResultsDelay = 0.15f;    // after the power flipbook's end
  // The shown number for a gain: the five steps offer 5 x gain + 1.25 in all.
  static float Offered(float gain) { return 5.0f * gain + 1.25f; }

  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  void StartTraining();
  void EndTraining();
  void RepeatTraining();
  void RedoTraining() {}
  void CalcPower();
  void CalcHealth() { --StepCounterHealth; }
  void ClacStamina() { --StepCounterStamina; }
  void ClacSpeed() { --StepCounterSpeed; }
  void CalcDefence() { --StepCounterDefence; }
  void SetChangedData();

  engine::Ref<engine::GameObject> Training_Border_GO;
  engine::Ref<engine::GameObject> GlobalTraining_Tickets_GO;
  std::vector<engine::Ref<engine::GameObject>> ALL_Seq;
  engine::Ref<engine::Text> TrainingInProgress_Text;
  engine::Ref<engine::GameObject> CollectButtonGO, Watch_Btn;
  std::vector<engine::Ref<engine::GameObject>> Sequences;
  engine::Ref<engine::Text> PowerText, HealthText, StaminaText, SpeedText, DefenceText;
  float PowerFloat = 0.0f, HealthFloat = 0.0f, StaminaFloat = 0.0f, SpeedFloat = 0.0f, DefenceFloat = 0.0f;
  std::int32_t StepCounterPower = 0, StepCounterHealth = 0, StepCounterStamina = 0, StepCounterSpeed = 0,
               StepCounterDefence = 0;
  engine::Ref<engine::GameObject> EndSeqOfTrainingGO, AdMAnagerGO;
  std::shared_ptr<engine::AudioClip> Collect_Sound, AddPointsSound;
  engine::Ref<engine::GameObject> trainSEQ;
  engine::Ref<engine::GameObject> EndSoundOfTrainingGO;
  engine::Ref<engine::GameObject> No_Tickets;
  // The train button, not interactable while no fighter is shown to train.
  engine::Ref<engine::GameObject> TrainButtonGO;

 private:
  engine::Routine InProgressCycle();
  engine::Routine End_Of_Training();
  engine::Routine ShowTrainSequence();
  engine::Routine AddPoints();
  // The shared start of a run: countdowns reset, buttons hidden, gains drawn, flipbooks going.
  void Run(float divisor);
  void DrawGains(float divisor);
  void ClearResults();
  void ApplyAll(float addition);
  void RedrawTickets();
  // The attribute training on this object has a fighter; logged when not.
  bool CanTrain() const;
};

}  // namespace game
