/*
 * Turns the state of five menu screens into one line of text per screen and adds a line to the
 * transcript when it differs from that screen's last one. Frame looks the screens up when the
 * scene changes or its screens have been replaced, then rebuilds the line of each screen found on
 * every call. The helper functions only read the components; an empty result means there is
 * nothing to show yet and is not written. The last lines live in the observer, so a new scene
 * starts with all of them cleared.
 */
#include "apps/game/ChallengeObserver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/Transcript.h"
#include "game/modes/Career.h"
#include "game/modes/CareerSelection.h"
#include "game/modes/ChallengeScript.h"
#include "game/modes/ChallengeSelection.h"
#include "game/modes/ZirerMode.h"

namespace runner {

namespace {

// A missing label reads as empty text, so a line can be built while parts of the screen do not
// exist.
std::string Read(const engine::Ref<engine::Text>& label) {
  const engine::Text* text = label.Get();
  return text != nullptr ? text->GetText() : "";
}

// The separator depends on the text so far, not on the position: "A", "", "C" gives "A, , C",
// while empty labels at the front leave no trace.
std::string Names(const std::vector<engine::Ref<engine::Text>>& labels) {
  std::string all;
  for (const auto& label : labels) all += (all.empty() ? "" : ", ") + Read(label);
  return all;
}

// "Picker: Ricky Valdez (RickyValdez), total 2430".
std::string Picker(const game::ChallengeSelection& p) {
  const game::FighterStats* r = p.Script_Prefab_Player1.Get();
  // Two cases without a fighter: an empty category is worth a line, but a list with entries and
  // nobody shown yet gives an empty text, which Frame leaves out.
  if (r == nullptr) return p.All_Avaible_In_This_Category.empty() ? "Picker: nobody to offer" : "";
  return "Picker: " + Read(p.Player1Name) + " " + Read(p.Player1SurName) + " (" + r->Name + "), total " +
         Read(p.Player1TotalStrength);
}

// "Road: MW_Challenge 1/7, opponents A B ..., locations Dubai ..., stored gold 0, take-the-gold hidden"
// or "Tree: LW_Tournament stage 0; quarter-finals ...; semi-finals ...; final ...; match ...".
std::string Hub(const game::ChallengeScript& h) {
  // Before the script has built its screen the labels and lists are not ready to be read.
  if (!h.Built()) return "";
  const std::string mode = h.ShownMode();
  const game::ChallengeScript::Mode* m = game::ChallengeScript::FindMode(mode);
  // A mode that FindMode does not know falls through to the tree line, as a tournament does.
  if (m != nullptr && !m->Tournament()) {
    std::string text = "Road: " + mode + " " + Read(h.stageText) + ", opponents";
    for (const auto& o : h.ChallengeSorted_List) {
      const game::FighterStats* r = o ? o->GetComponent<game::FighterStats>() : nullptr;
      text += " " + (r != nullptr ? r->Name : std::string("?"));
    }
    if (!h.locationIDs.empty()) {
      text += ", locations";
      for (std::int32_t id : h.locationIDs) {
        // A negative id turns into a huge index, so the one comparison below catches both ends: -1
        // prints "?" like an id past the list.
        const std::size_t i = static_cast<std::size_t>(id);
        text += " " + (i < h.brawlingRingNames.size() ? h.brawlingRingNames[i] : std::string("?"));
      }
    }
    if (m->OwnRoad()) {
      const engine::GameObject* gold = h.goldCase.Get();
      text += ", stored gold " + Read(h.currentGoldReward) + ", take-the-gold " +
              (gold != nullptr && gold->ActiveSelf() ? "shown" : "hidden");
    }
    return text;
  }
  return "Tree: " + mode + " stage " + std::to_string(h.YourStageInt) + "; quarter-finals " +
         Names(h.Tournament_Stage1_Names) + "; semi-finals " + Names(h.Tournament_Stage2_Names) + "; final " +
         Names(h.Tournament_Stage3_Names) + "; match " + Read(h.CurrentMatchText);
}

// "Survival: My_LW_Fighter, wave 0 (best 0), survived 0, infected 0, mutants 0, defeated 0,
// health 8000 / 8000".
std::string Survival(const game::ZirerMode& z) {
  const game::FighterStats* r = z.playerPrefab.Get();
  if (r == nullptr) return "";
  return "Survival: " + r->Name + ", wave " + Read(z.currentWaveText) + " (best " + Read(z.highScoreWaveText) +
         "), survived " + Read(z.wavesSurvivedText) + ", infected " + Read(z.infectedKilledText) + ", mutants " +
         Read(z.mutantsKilledText) + ", defeated " + Read(z.timesDefeatedText) + ", health " + Read(z.healthText);
}

// "Career hub: RickyValdez (career fighter My_LW_Fighter), wins -, losses -, fights -, -".
std::string Hub(const game::Career& c) {
  const game::FighterStats* r = c.Script_Prefab_Player1.Get();
  if (r == nullptr) return "";
  // The preference is read anew on each call, so a change of career fighter alone is enough for a
  // new line.
  return "Career hub: " + r->Name + " (career fighter " +
         engine::Stores::Prefs().GetString("Current_Career_Fighter", "") + "), wins " + Read(c.C_TotalWins) +
         ", losses " + Read(c.C_TotalLoses) + ", fights " + Read(c.C_TotalFights) + ", " + Read(c.C_TotalPCT);
}

// "Career picker: RickyValdez, career stage 1".
std::string CareerPicker(const game::CareerSelection& c) {
  const game::FighterStats* r = c.Script_Prefab_Player1.Get();
  return r != nullptr ? "Career picker: " + r->Name + ", career stage " + Read(c.CareerStage) : "";
}

}  // namespace

void ChallengeObserver::Frame() {
  const std::string scene = engine::SceneManager::ActiveSceneName();
  // A scene reloaded under its own name (the career hub's arrow) is a new screen too.
  const bool reloaded =
      watching_ && !picker_screen_ && !hub_screen_ && !survival_screen_ && !career_screen_ && !career_picker_;
  // watching_ still holds the last frame's answer here. If it is true while all five references
  // are empty, the screens were destroyed under an unchanged scene name. In a scene without such
  // screens it is false, so the searches are not repeated on each frame.
  if (scene != scene_ || reloaded) {
    scene_ = scene;
    // Without clearing, a new screen showing the same text as the old one would go unreported.
    picker_.clear();
    hub_.clear();
    survival_.clear();
    career_.clear();
    careerPicker_.clear();
    career_picker_ = engine::Object::FindObjectOfType<game::CareerSelection>(true);
    career_screen_ = engine::Object::FindObjectOfType<game::Career>(true);
    survival_screen_ = engine::Object::FindObjectOfType<game::ZirerMode>(true);
    picker_screen_ = engine::Object::FindObjectOfType<game::ChallengeSelection>(true);
    hub_screen_ = engine::Object::FindObjectOfType<game::ChallengeScript>(true);
    // The tree's picker builds its list only.
    if (hub_screen_) picker_screen_ = nullptr;
  }
  // Has to follow the search, since the next frame compares it with the references to notice a
  // reload.
  watching_ = picker_screen_ || hub_screen_ || survival_screen_ || career_screen_ || career_picker_;
  game::Transcript& t = game::Transcript::Current();
  // `last` is overwritten by an empty text too, so a line that vanishes and returns is written
  // again: "A", "", "A" gives two entries.
  auto report = [&t](std::string& last, const std::string& now) {
    if (!now.empty() && now != last) t.Add(now);
    last = now;
  };
  if (const game::ChallengeSelection* p = picker_screen_.Get()) report(picker_, Picker(*p));
  if (const game::ChallengeScript* h = hub_screen_.Get()) report(hub_, Hub(*h));
  if (const game::ZirerMode* z = survival_screen_.Get()) report(survival_, Survival(*z));
  if (const game::Career* c = career_screen_.Get()) report(career_, Hub(*c));
  if (const game::CareerSelection* c = career_picker_.Get()) report(careerPicker_, CareerPicker(*c));
}

}  // namespace runner
