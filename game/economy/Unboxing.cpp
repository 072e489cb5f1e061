/*
 * Fixes the amounts of a reward box, reveals them on a timer and adds them to the wallets on
 * collect. The amounts come from a random draw, the career tables or ShowPaid and rest in
 * Gold_Int, AbillityesInt and Boost_Int, which the texts, the transcript and the payment read.
 * Update counts CounterInt up and RevealStep acts on its value, so setting CounterInt and Timer to
 * zero restarts a reveal. setUp_ tells later calls that Start has run, and paidByCaller_ keeps
 * amounts from being drawn over or paid twice.
 */
#include "game/economy/Unboxing.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/CareerLadderPlace.h"
#include "game/common/Transcript.h"
#include "game/economy/Boosts.h"
#include "game/economy/CurrencyCounter.h"
#include "game/economy/GlobalAbillityPoints.h"
#include "game/economy/GlobalGoldScript.h"
#include "game/economy/Hints_AbillityShow.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

void Write(const engine::Ref<engine::GameObject>& object, std::int32_t value) {
  if (engine::GameObject* go = object.Get()) {
    if (auto* text = go->GetComponent<engine::Text>()) text->SetText(std::to_string(value));
  }
}

void PlayReveal(const engine::Ref<engine::GameObject>& object) {
  if (engine::GameObject* go = object.Get()) {
    if (auto* animator = go->GetComponent<engine::Animator>()) animator->Play(Unboxing::RevealState);
  }
}

}  // namespace

void Unboxing::RegisterMethods(engine::MethodTable& table) {
  table.Add("BlizzardFunc", &Unboxing::BlizzardFunc);
  table.Add("CollectItems", &Unboxing::CollectItems);
  table.Add("PlayLightingBoltSound", &Unboxing::PlayLightingBoltSound);
}

// With the half-open ranges, Gold comes out as 200 to 395 and ability points as 100 to 195, both
// in steps of 5, and boosts as 10, 15 or 20. The draws are separate statements so that their order
// is fixed; swapping them changes the amounts a given generator state yields.
Unboxing::Amounts Unboxing::DrawRandomAmounts() {
  Amounts amounts;
  amounts.gold = 5 * engine::Random::Range(40, 80);
  amounts.abillityPoints = 5 * engine::Random::Range(20, 40);
  amounts.boosts = 5 * engine::Random::Range(2, 5);
  return amounts;
}

// Clears the tables first, so a repeated call can't append a second set. Gold starts at 100 and
// grows by 25 per block up to 575 at block 19; block 20 has 2000, block 26 has 3000 and the others
// from 21 on have 1000. A maxStages of 50 gives blocks 0 to 10.
void Unboxing::BuildCareerTables(std::int32_t maxStages) {
  Gold.clear();
  AbillityPoints.clear();
  Boost.clear();
  for (std::int32_t k = 0; k <= maxStages / 5; ++k) {
    std::int32_t gold = 1000;
    if (k == 0) {
      gold = 100;
    } else if (k < 20) {
      // Block 0 has been pushed by now, so back() has a value to build on: block 2 gets 125 + 25 =
      // 150.
      gold = Gold.back() + 25;
    } else if (k == 20) {
      gold = 2000;
    } else if (k == 26) {
      gold = 3000;
    }
    Gold.push_back(gold);
    AbillityPoints.push_back(100);
    Boost.push_back(5);
  }
}

Unboxing::Amounts Unboxing::CareerAmounts(std::int32_t block) const {
  // Tables not built yet, or of unequal length, give zero amounts instead of an index past an end.
  if (Gold.empty() || AbillityPoints.size() != Gold.size() || Boost.size() != Gold.size()) return {};
  const auto last = static_cast<std::int32_t>(Gold.size()) - 1;
  if (block < 0 || block > last) {
    engine::Log::Warning("Unboxing: career block {0} is outside the tables (0 to {1}); the last one pays", block, last);
  }
  const auto k = static_cast<std::size_t>(std::clamp(block, 0, last));
  return {Gold[k], AbillityPoints[k], Boost[k]};
}

void Unboxing::TakeCareerAmounts() {
  const CareerLadderPlace* career = Career_Script.Get();
  if (career == nullptr) {
    engine::Log::Warning("Unboxing: the career box has no career ladder; it pays nothing");
    Gold_Int = AbillityesInt = Boost_Int = 0;
    return;
  }
  BuildCareerTables(career->MaxStages);
  // Integer division groups the stages in fives: stage counter 12 is block 2, which has 150 Gold.
  const Amounts amounts = CareerAmounts(career->CurrentStageCounter / 5);
  Gold_Int = amounts.gold;
  AbillityesInt = amounts.abillityPoints;
  Boost_Int = amounts.boosts;
}

void Unboxing::Start() {
  setUp_ = true;
  if (UnboxingRewardSystemBool) {
    // ShowPaid may have set the amounts before this first activation; a draw here would show
    // something other than what was paid.
    if (!paidByCaller_) {
      const Amounts amounts = DrawRandomAmounts();
      Gold_Int = amounts.gold;
      AbillityesInt = amounts.abillityPoints;
      Boost_Int = amounts.boosts;
    }
  } else {
    if (engine::GameObject* canvas = Canvas_GO.Get()) {
      if (auto* c = canvas->GetComponent<engine::Canvas>()) {
        engine::GameObject* cam = Main_CamGO.Get();
        c->SetWorldCamera(cam != nullptr ? cam->GetComponent<engine::Camera>() : nullptr);
      }
    }
    Show(MY_Career_Fighter_Portrait, false);
    TakeCareerAmounts();
  }
  ShowAmounts();
}

void Unboxing::ShowAmounts() {
  Write(Text_1, AbillityesInt);
  Write(Text_2, Gold_Int);
  Write(Text_3, Boost_Int);
  PlayLightingBoltSound();
  if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(true);
  Transcript::Current().Add("Reward box: " + std::to_string(AbillityesInt) + " ability points, " +
                            std::to_string(Gold_Int) + " Gold, " + std::to_string(Boost_Int) + " boosts");
}

// The timer starts again from zero after a step, so a long frame still makes one step and the
// excess is dropped. CounterInt is raised after RevealStep, which therefore sees 0 first; the
// first item, at value 2, comes with the third step, after a bit more than 0.15 s.
void Unboxing::Update() {
  if (CounterInt > LastItemStep) {
    if (LoopBool) {
      CounterInt = 0;
    } else if (!Do_Not_Disable_It) {
      GetGameObject().SetActive(false);
    }
    return;
  }
  Timer += engine::Time::DeltaTime();
  if (Timer <= StepSeconds) return;
  RevealStep();
  Timer = 0.0f;
  ++CounterInt;
}

void Unboxing::RevealStep() {
  auto& transcript = Transcript::Current();
  switch (CounterInt) {
    case FirstItemStep:
      Show(Show_Object1, true);
      Show(Text_1, true);
      transcript.Add("Reward box shows: " + std::to_string(AbillityesInt) + " ability points");
      break;
    case SecondItemStep:
      Show(Show_Object2, true);
      Show(Text_2, true);
      transcript.Add("Reward box shows: " + std::to_string(Gold_Int) + " Gold");
      break;
    case LastItemStep:
      Show(Show_Object3, true);
      Show(Text_3, true);
      transcript.Add("Reward box shows: " + std::to_string(Boost_Int) + " boosts");
      PlayReveal(Show_Object1);
      PlayReveal(Show_Object2);
      PlayReveal(Show_Object3);
      break;
    default:
      break;
  }
}

void Unboxing::BlizzardFunc() {
  // A later box of the same visit shows the ladder's current block, so what is shown is paid.
  if (setUp_ && !UnboxingRewardSystemBool) {
    TakeCareerAmounts();
    ShowAmounts();
  }
  GetGameObject().SetActive(true);
  CounterInt = 0;
  Timer = 0.0f;
}

void Unboxing::ShowPaid(const Amounts& amounts) {
  Gold_Int = amounts.gold;
  AbillityesInt = amounts.abillityPoints;
  Boost_Int = amounts.boosts;
  paidByCaller_ = true;
  // If Start has not run yet, it shows the amounts itself once the box is active; a call here
  // would then add a second transcript line and sound.
  if (setUp_) ShowAmounts();
  GetGameObject().SetActive(true);
  CounterInt = 0;
  Timer = 0.0f;
}

void Unboxing::CollectItems() {
  // A career box looks its amounts up again, so the payment follows the ladder's stage at the
  // moment of collecting.
  if (!UnboxingRewardSystemBool) TakeCareerAmounts();
  if (!paidByCaller_) {
    CurrencyCounter::AddToWallet(GlobalGoldScript::Key, Gold_Int);
    CurrencyCounter::AddToWallet(Boosts::WalletKey, Boost_Int);
    CurrencyCounter::AddToWallet("AbillityPoints", AbillityesInt);
    Transcript::Current().Add("Reward box paid: " + std::to_string(AbillityesInt) + " ability points, " +
                              std::to_string(Gold_Int) + " Gold, " + std::to_string(Boost_Int) + " boosts");
  }
  // Cleared after the payment test, so that the next box pays for itself unless ShowPaid marks it
  // again.
  paidByCaller_ = false;
  RedrawCounters();
  if (!UnboxingRewardSystemBool) {
    if (engine::GameObject* canvas = Canvas_GO.Get()) {
      if (auto* c = canvas->GetComponent<engine::Canvas>()) c->SetWorldCamera(nullptr);
    }
    Show(ShowFighter, false);
    Show(MY_Career_Fighter_Portrait, true);
    if (Hints_AbillityShow* hints = hintsScript.Get()) hints->CheckHints();
  }
  GetGameObject().SetActive(false);
}

void Unboxing::RedrawCounters() {
  if (engine::GameObject* go = GlobalGold.Get()) {
    if (auto* gold = go->GetComponent<GlobalGoldScript>()) gold->CalcGold(0);
  }
  if (engine::GameObject* go = GlobalBoost.Get()) {
    if (auto* boosts = go->GetComponent<Boosts>()) boosts->CalcBoost(0);
  }
  if (engine::GameObject* go = GlobalAbillityPoints_.Get()) {
    if (auto* points = go->GetComponent<GlobalAbillityPoints>()) points->CalcAbillityPoints(0);
  }
}

void Unboxing::PlayLightingBoltSound() {
  if (LightningBoltSound == nullptr) return;
  if (auto* source = GetComponent<engine::AudioSource>()) {
    source->SetClip(LightningBoltSound);
    source->Play();
  }
}

}  // namespace game
