/*
 * Runs a training from the spent ticket to the applied gains. StartTraining or RepeatTraining
 * calls Run, which draws the gains into the five float fields and starts the flipbooks. The
 * flipbooks report back through the Calc and Clac methods, and the power one starts
 * End_Of_Training, which shows the results and the collect button. EndTraining then starts
 * AddPoints, which feeds the same fields to the Abillity_Script on this object. The fields are the
 * only link between these stages, so a new draw replaces gains not yet applied.
 */
#include "game/economy/TrainingPoints.h"

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/data/NumberFormat.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/economy/Abillity_Script.h"
#include "game/economy/GlobalTrainingTickets.h"
#include "game/economy/UI_Timer.h"
#include "game/economy/UI_Training_Sequence.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

std::string Whole(float value) {
  return engine::NumberFormat::Format(value, "0");
}

}  // namespace

void TrainingPoints::RegisterMethods(engine::MethodTable& table) {
  table.Add("StartTraining", &TrainingPoints::StartTraining);
  table.Add("EndTraining", &TrainingPoints::EndTraining);
  table.Add("RepeatTraining", &TrainingPoints::RepeatTraining);
  table.Add("RedoTraining", &TrainingPoints::RedoTraining);
  table.Add("CalcPower", &TrainingPoints::CalcPower);
  table.Add("CalcHealth", &TrainingPoints::CalcHealth);
  table.Add("ClacStamina", &TrainingPoints::ClacStamina);
  table.Add("ClacSpeed", &TrainingPoints::ClacSpeed);
  table.Add("CalcDefence", &TrainingPoints::CalcDefence);
  table.Add("SetChangedData", &TrainingPoints::SetChangedData);
}

void TrainingPoints::Start() {
  StartRoutine(InProgressCycle());
}

// Loops without an end, one round of four texts taking 1.8 seconds. It keeps writing while the
// text's object is hidden between runs, so Run only has to show that object again.
engine::Routine TrainingPoints::InProgressCycle() {
  static const char* const lines[] = {"Training in Progress", "Training in Progress.", "Training in Progress..",
                                      "Training in Progress..."};
  for (;;) {
    for (const char* line : lines) {
      Write(TrainingInProgress_Text, line);
      co_await engine::WaitForSeconds(CycleHold);
    }
  }
}

// Asked before a ticket is spent or a gain drawn, since without a fighter there is nothing to
// apply the gains to.
bool TrainingPoints::CanTrain() const {
  const auto* training = GetComponent<Abillity_Script>();
  if (training != nullptr && training->HasFighter()) return true;
  engine::Log::Warning("Ticket training: no fighter shown to train; nothing is spent");
  return false;
}

void TrainingPoints::StartTraining() {
  const std::int32_t tickets = Stores::Prefs().GetInt(TicketsKey, 0);
  if (tickets <= 0) {
    SetShown(No_Tickets, true);
    Transcript::Current().Add("Ticket training refused: no tickets");
    return;
  }
  if (!CanTrain()) return;
  // Written before Run, because Run redraws the ticket display.
  Stores::Prefs().SetInt(TicketsKey, tickets - 1);
  Run(TicketDivisor);
  Stores::Prefs().SetInt("_ChangedData", 1);
  Transcript::Current().Add("Ticket training started: " + std::to_string(tickets - 1) + " tickets left");
}

void TrainingPoints::RepeatTraining() {
  if (!CanTrain()) return;
  ClearResults();
  Run(RepeatDivisor);
  Transcript::Current().Add("Ticket training repeated");
}

void TrainingPoints::Run(float divisor) {
  SetShown(Training_Border_GO, true);
  if (engine::Text* text = TrainingInProgress_Text.Get()) text->GetGameObject().SetActive(true);
  for (const engine::Ref<engine::GameObject>& countdown : ALL_Seq) {
    // Shown before its timer is set back to 5, because End_Of_Training hid it after the last run.
    SetShown(countdown, true);
    if (auto* timer = countdown ? countdown->GetComponent<UI_Timer>() : nullptr) timer->StartSeq();
  }
  // Both buttons stay hidden until End_Of_Training shows them, so the gains cannot be collected
  // through them while the flipbooks play.
  SetShown(CollectButtonGO, false);
  SetShown(Watch_Btn, false);
  RedrawTickets();
  // Drawn before the flipbooks start, as the results read these fields when the power flipbook
  // ends.
  DrawGains(divisor);
  // One pass of each flipbook makes a run: the first CalcPower takes its counter from 1 to 0 and
  // ends the training.
  StepCounterPower = StepCounterHealth = StepCounterStamina = StepCounterSpeed = StepCounterDefence = 1;
  for (const engine::Ref<engine::GameObject>& sequence : Sequences) {
    SetShown(sequence, true);
    if (auto* flipbook = sequence ? sequence->GetComponent<UI_Training_Sequence>() : nullptr) flipbook->BlizzardFunc();
  }
}

void TrainingPoints::DrawGains(float divisor) {
  // Each stat has its own draw. The upper bound is exclusive, so a draw is 0 to 419, and the cast
  // to float keeps the fraction: 210 / 375 is 0.56.
  PowerFloat = static_cast<float>(engine::Random::Range(0, RandomRange)) / divisor;
  HealthFloat = static_cast<float>(engine::Random::Range(0, RandomRange)) / divisor;
  StaminaFloat = static_cast<float>(engine::Random::Range(0, RandomRange)) / divisor;
  SpeedFloat = static_cast<float>(engine::Random::Range(0, RandomRange)) / divisor;
  DefenceFloat = static_cast<float>(engine::Random::Range(0, RandomRange)) / divisor;
}

void TrainingPoints::RedrawTickets() {
  engine::GameObject* display = GlobalTraining_Tickets_GO.Get();
  if (auto* counter = display != nullptr ? display->GetComponent<GlobalTrainingTickets>() : nullptr) {
    // Passes 0 because the ticket was already taken in StartTraining, and a repeat takes none.
    counter->CalcTrainingTickets(0);
  }
}

// The only one of the five counters that leads to anything: the other four methods just count
// down. The results therefore follow the power flipbook and do not wait for the others.
void TrainingPoints::CalcPower() {
  --StepCounterPower;
  if (StepCounterPower <= 0) StartRoutine(End_Of_Training());
}

void TrainingPoints::SetChangedData() {
  Stores::Prefs().SetInt("_ChangedData", 1);
}

engine::Routine TrainingPoints::End_Of_Training() {
  co_await engine::WaitForSeconds(ResultsDelay);
  for (const engine::Ref<engine::GameObject>& countdown : ALL_Seq) SetShown(countdown, false);
  // Shows what the five steps will offer in all, not the drawn gain: a gain of 0.5 gives 2.5 +
  // 1.25 = 3.75 before formatting.
  Write(PowerText, Whole(Offered(PowerFloat)));
  Write(StaminaText, Whole(Offered(StaminaFloat)));
  Write(HealthText, Whole(Offered(HealthFloat)));
  Write(SpeedText, Whole(Offered(SpeedFloat)));
  Write(DefenceText, Whole(Offered(DefenceFloat)));
  engine::GameObject* endSound = EndSoundOfTrainingGO.Get();
  if (auto* sound = endSound != nullptr ? endSound->GetComponent<PlaySingleAudio>() : nullptr) sound->SucessSound();
  if (engine::Text* text = TrainingInProgress_Text.Get()) text->GetGameObject().SetActive(false);
  SetShown(CollectButtonGO, true);
  SetShown(Watch_Btn, true);
  Transcript::Current().Add("Ticket training results: power " + Whole(Offered(PowerFloat)) + ", stamina " +
                            Whole(Offered(StaminaFloat)) + ", health " + Whole(Offered(HealthFloat)) + ", speed " +
                            Whole(Offered(SpeedFloat)) + ", defence " + Whole(Offered(DefenceFloat)));
}

void TrainingPoints::ClearResults() {
  for (const engine::Ref<engine::Text>* text : {&PowerText, &HealthText, &StaminaText, &SpeedText, &DefenceText}) {
    Write(*text, "");
  }
}

void TrainingPoints::EndTraining() {
  if (auto* sound = GetComponent<PlaySingleAudio>()) {
    // One PlaySingleAudio serves two sounds, so the clip is set right before each play; AddPoints
    // sets its own half a second later.
    sound->SoundFile = Collect_Sound;
    sound->SucessSound();
  }
  SetShown(Training_Border_GO, false);
  StartRoutine(ShowTrainSequence());
  // Empties only the texts. The gains stay in the float fields, where AddPoints reads them after
  // its wait.
  ClearResults();
  StartRoutine(AddPoints());
  Transcript::Current().Add("Ticket training collected");
}

// Visible from 0.1 to 2.1 seconds after the collect, which spans the five steps of AddPoints at
// 0.5 to 1.9 seconds.
engine::Routine TrainingPoints::ShowTrainSequence() {
  co_await engine::WaitForSeconds(0.1f);
  SetShown(trainSEQ, true);
  co_await engine::WaitForSeconds(2.0f);
  SetShown(trainSEQ, false);
}

engine::Routine TrainingPoints::AddPoints() {
  co_await engine::WaitForSeconds(0.5f);
  if (auto* sound = GetComponent<PlaySingleAudio>()) {
    sound->SoundFile = AddPointsSound;
    sound->SucessSound();
  }
  ApplyAll(1.0f);
  // Four more steps after the one above, 0.35 seconds apart. The additions 1, 0, 0, 0 and 0.25
  // make the 1.25 in Offered, so changing a step or an addition means changing Offered too. A gain
  // of 0.5 is applied as 1.5, 0.5, 0.5, 0.5 and 0.75, which is 3.75.
  for (float addition : {0.0f, 0.0f, 0.0f, 0.25f}) {
    co_await engine::WaitForSeconds(0.35f);
    ApplyAll(addition);
  }
}

void TrainingPoints::ApplyAll(float addition) {
  auto* training = GetComponent<Abillity_Script>();
  // Looked up again at each step, so a missing component is logged once per step and the routine
  // still runs to its end.
  if (training == nullptr) {
    engine::Log::Error("Ticket training: no attribute training on \"{0}\" to apply the gains", GetGameObject().Name());
    return;
  }
  training->Recalc_Power(PowerFloat + addition);
  training->Recalc_Stamina(StaminaFloat + addition);
  training->Recalc_Speed(SpeedFloat + addition);
  training->Recalc_Health(HealthFloat + addition);
  training->Recalc_Defence(DefenceFloat + addition);
}

}  // namespace game
