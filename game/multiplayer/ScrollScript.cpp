/*
 * Turns a scroll bar position into a chosen event card and starts that event. Start fills the fee,
 * prize and ability labels, gives each card a position from 0 to 1 and centres the stored event.
 * Each frame, Update reads the touches, has Highlight find the card nearest the bar's value and,
 * once the list has rested, glides the bar onto it. Samecounter carries the glide's target and
 * oldInt the card last enlarged, which the start button reads. The stored event links the picker
 * to later scenes through the preferences.
 */
#include "game/multiplayer/ScrollScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/Stores.h"
#include "game/common/Wallets.h"
#include "game/economy/GlobalGoldScript.h"
#include "game/shell/LoadLevel.h"
#include "game/sync/MultiplayerEvents.h"

namespace game {

namespace {

void PlaySound(const engine::GameObject* go) {
  if (go == nullptr) return;
  if (auto* sound = go->GetComponent<PlaySingleAudio>()) sound->SucessSound();
}

// Stops at the shorter list, so a label without a value keeps the text it already has.
void WriteAll(const std::vector<engine::Ref<engine::Text>>& texts, const std::vector<std::int32_t>& values) {
  for (std::size_t i = 0; i < texts.size() && i < values.size(); ++i) {
    if (texts[i]) texts[i]->SetText(std::to_string(values[i]));
  }
}

}  // namespace

void ScrollScript::RegisterMethods(engine::MethodTable& table) {
  table.Add("TEST_LoadLevelIfClicked", &ScrollScript::TEST_LoadLevelIfClicked);
  table.Add("ShowAgain", &ScrollScript::ShowAgain);
}

void ScrollScript::Start() {
  // Fees and prizes are the events content, shared with the results board.
  if (EntyFee_Int.empty() || Gold_Prices_Int.empty() || Abillity_Int.empty()) {
    // Loaded only when a list is empty; a list that already has values keeps them.
    const MultiplayerEvents events = MultiplayerEvents::Load();
    if (EntyFee_Int.empty()) EntyFee_Int = events.EntyFee_Int;
    if (Gold_Prices_Int.empty()) Gold_Prices_Int = events.Gold_Prices_Int;
    if (Abillity_Int.empty()) Abillity_Int = events.Abillity_Int;
  }
  WriteAll(GoldPrice, Gold_Prices_Int);
  WriteAll(EntyFee, EntyFee_Int);
  WriteAll(AbillityPoints, Abillity_Int);
  const std::size_t n = ScrollrectObjects.size();
  // Positions run from 0 to 1 whatever the count: eight cards give a step of 1/7, so card 2 sits
  // at about 0.286. A single card gets step 0, which avoids dividing by zero.
  StepLength = n > 1 ? 1.0f / static_cast<float>(n - 1) : 0.0f;
  ALL_Pos.clear();
  for (std::size_t i = 0; i < n; ++i) ALL_Pos.push_back(static_cast<float>(i) * StepLength);
  Preselect();
}

void ScrollScript::Preselect() {
  if (ALL_Pos.empty()) return;
  // A stored event outside the cards selects the nearest card.
  const std::size_t event = MultiplayerEvents::Clamp(Stores::Prefs().GetInt("MultiplayerEvent", 0), ALL_Pos.size());
  SetScrollValue(ALL_Pos[event]);
  SetBig(event, true);
  // Counts as a drag so that Update only highlights and does not glide until a touch begins or
  // ends.
  DraggingBool = true;
  StartRoutine(DelayedReshow());
}

engine::Routine ScrollScript::DelayedReshow() {
  co_await engine::WaitForSeconds(ReshowSeconds);
  // The preference is read again after the wait, so an event stored in the meantime is the one
  // centred.
  if (ALL_Pos.empty()) co_return;
  const std::size_t event = MultiplayerEvents::Clamp(Stores::Prefs().GetInt("MultiplayerEvent", 0), ALL_Pos.size());
  SetScrollValue(ALL_Pos[event]);
  SetBig(event, true);
}

void ScrollScript::ShowAgain() {
  // Preselect enlarges one card and shrinks none, so all are shrunk first.
  for (std::size_t i = 0; i < ScrollrectObjects.size(); ++i) SetBig(i, false);
  Preselect();
}

void ScrollScript::Highlight(float value) {
  for (std::size_t i = 0; i < ALL_Pos.size(); ++i) {
    const float d = ALL_Pos[i] - value;
    // With eight cards and a value of 0.30, card 2 (0.286) is 0.014 away and grows, while card 3
    // (0.429) is 0.129 away and shrinks.
    if (d > -SnapWindow && d < SnapWindow) {
      Samecounter = static_cast<std::int32_t>(i);
      // The animator is set only when the highlighted card changes, not on every frame.
      if (static_cast<std::int32_t>(i) != oldInt) {
        SetBig(i, true);
        oldInt = static_cast<std::int32_t>(i);
      }
    } else {
      SetBig(i, false);
    }
  }
}

void ScrollScript::Update() {
  for (int t = 0; t < engine::Input::TouchCount(); ++t) {
    const engine::TouchPhase phase = engine::Input::GetTouch(t).phase;
    // A finger on the list stops it: the next glide starts at rest. Else the glide's start
    // velocity carries the list past the card it rests in.
    if (phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved) speedF = 0.0f;
    if (phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Ended) {
      DraggingBool = false;
    } else if (phase == engine::TouchPhase::Moved) {
      TimerF = 0.0f;
      DraggingBool = true;
    }
  }
  if (DraggingBool) {
    Highlight(ScrollValue());
    TimerF = 0.0f;
    return;
  }
  TimerF += engine::Time::DeltaTime();
  Highlight(ScrollValue());
  // Highlight has just run, so Samecounter is current; when no card is within the window it still
  // names the last one that was.
  if (TimerF > SettleSeconds && static_cast<std::size_t>(Samecounter) < ALL_Pos.size()) {
    SetScrollValue(engine::Mathf::SmoothDamp(ScrollValue(), ALL_Pos[static_cast<std::size_t>(Samecounter)], speedF,
                                             SmoothTime, engine::Time::DeltaTime()));
  }
}

void ScrollScript::TEST_LoadLevelIfClicked() {
  if (oldInt < 0 || static_cast<std::size_t>(oldInt) >= ScrollrectObjects.size()) return;
  const auto i = static_cast<std::size_t>(oldInt);
  // The index alone is not enough: the card must also be enlarged at this moment.
  if (!IsBig(i)) return;
  auto& prefs = Stores::Prefs();
  const std::int32_t fee = MultiplayerEvents::At(EntyFee_Int, oldInt);
  // Checked before anything is stored, so a refused start leaves the preferences and wallet as
  // they were. A fee equal to the balance is accepted.
  if (Wallets::Read("Gold") < fee) {
    PlaySound(BeepSoundGO.Get());
    return;
  }
  PlaySound(BtnClickGo.Get());
  prefs.SetInt("MultiplayerEvent", oldInt);
  prefs.SetInt("MultiplayerEvent_diffuculty", prefs.GetInt("MultiplayerEvent_diffuculty", 0) + oldInt);
  prefs.SetInt("MultiplayerEvent_Started", prefs.GetInt("MultiplayerEvent_Started", 0) + 1);
  // The member GlobalGoldScript hides the class of the same name, hence the game:: qualifier.
  if (auto* gold = GlobalGoldScript ? GlobalGoldScript->GetComponent<game::GlobalGoldScript>() : nullptr) {
    gold->CalcGold(fee);
  } else {
    // Widened to 64 bits before the sign is flipped, so the negation cannot overflow.
    CurrencyCounter::AddToWallet(game::GlobalGoldScript::Key, -static_cast<std::int64_t>(fee));
  }
  prefs.SetInt("Send_Multiplayer", 1);
  if (auto* router = GetComponent<LoadLevel>()) router->LoadLevelFunc("EmptyScene");
}

float ScrollScript::ScrollValue() const {
  const auto* bar = GetComponent<engine::Scrollbar>();
  return bar ? bar->Value() : 0.0f;
}

void ScrollScript::SetScrollValue(float value) {
  if (auto* bar = GetComponent<engine::Scrollbar>()) bar->SetValue(value);
}

void ScrollScript::SetBig(std::size_t card, bool big) {
  if (card >= ScrollrectObjects.size() || !ScrollrectObjects[card]) return;
  if (auto* animator = ScrollrectObjects[card]->GetComponent<engine::Animator>()) animator->SetBool("BigBool", big);
}

// The animator's own flag is the only record of which card is enlarged; a missing card or animator
// counts as not enlarged.
bool ScrollScript::IsBig(std::size_t card) const {
  if (card >= ScrollrectObjects.size() || !ScrollrectObjects[card]) return false;
  const auto* animator = ScrollrectObjects[card]->GetComponent<engine::Animator>();
  return animator != nullptr && animator->GetBool("BigBool");
}

}  // namespace game
