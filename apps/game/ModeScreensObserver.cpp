#include "apps/game/ModeScreensObserver.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/Unboxing.h"
#include "game/league/League.h"
#include "game/modes/CareerStageSwiping.h"
#include "game/presentation/Transcript.h"
#include "game/roster/Load_Career_Fighters.h"

namespace runner {

namespace {

std::string Read(const engine::Ref<engine::Text>& label) {
  const engine::Text* text = label.Get();
  return text != nullptr ? text->GetText() : "";
}

bool On(const engine::GameObject* object) {
  return object != nullptr && object->ActiveInHierarchy();
}

// "Career: page 1/30, stages L...., box closed": L the lit next stage, o an open stage, . locked.
std::string Ladder(const game::CareerStageSwiping& ladder) {
  if (Read(ladder.CareerStage_Text).empty()) return "";  // not opened yet
  std::string buttons;
  for (const auto& ref : ladder.ALL_Stage_Btns_LightWeight) {
    const engine::GameObject* button = ref.Get();
    const auto* clickable = button != nullptr ? button->GetComponent<engine::Button>() : nullptr;
    const auto* animation = button != nullptr ? button->GetComponent<engine::Animator>() : nullptr;
    const bool enabled = clickable != nullptr && clickable->Enabled();
    buttons += enabled && animation != nullptr && animation->Enabled() ? 'L' : enabled ? 'o' : '.';
  }
  const engine::GameObject* box = ladder.BoxGO.Get();
  const auto* boxButton = box != nullptr ? box->GetComponent<engine::Button>() : nullptr;
  return "Career: page " + Read(ladder.CareerStage_Text) + ", stages " + buttons + ", box " +
         (boxButton != nullptr && boxButton->Enabled() ? "to open" : "closed");
}

std::string Versus(const game::Load_Career_Fighters& v) {
  if (!v.Script_Prefab_Player1) return "";
  std::string text = "Versus: " + v.Script_Prefab_Player1->Name + " " + Read(v.Player1TotalStrength);
  if (v.Script_Prefab_Player2) text += " vs " + v.Script_Prefab_Player2->Name + " " + Read(v.Player2TotalStrength);
  return text;
}

std::string LeagueShown(const game::League& league) {
  if (league.activeFighters.size() < static_cast<std::size_t>(game::League::Fighters)) return "";
  engine::SaveFileStore& saves = engine::Stores::SaveFiles();
  const int stage = saves.LoadInt(std::string(game::League::SeasonFile) + "?tag=Stage").ValueOr(0);
  std::string text = "League: round " + std::to_string(stage);
  if (stage < game::League::Rounds) {
    text += ", opponent " + Read(league.currentOpponentName) + " " + Read(league.currentOpponentSurname) +
            ", strength " + Read(league.currentOpponentStrength);
  }
  text += "; table";
  for (std::size_t pos = 0; pos < league.leaderboard.size(); ++pos) {
    const auto& row = league.leaderboard[pos];
    text += " " + std::to_string(pos + 1) + "." + row.prefabName + " " + std::to_string(row.totalPoints);
  }
  if (On(league.POFFwinPanel.Get())) {
    text +=
        "; play-offs reached, rewards " + Read(league.positionGoldReward) + " and " + Read(league.playOffPosGoldReward);
  } else if (On(league.POFFlosePanel.Get())) {
    text += "; no play-offs";
  }
  return text;
}

}  // namespace

void ModeScreensObserver::Frame() {
  const std::string scene = engine::SceneManager::ActiveSceneName();
  if (scene != scene_) {
    scene_ = scene;
    ladder_.clear();
    versus_.clear();
    league_.clear();
    box_.clear();
    ladder_screen_ = engine::Object::FindObjectOfType<game::CareerStageSwiping>(true);
    versus_screen_ = engine::Object::FindObjectOfType<game::Load_Career_Fighters>(true);
    league_screen_ = engine::Object::FindObjectOfType<game::League>(true);
  }
  game::Transcript& t = game::Transcript::Current();
  auto report = [&t](std::string& last, const std::string& now) {
    if (!now.empty() && now != last) t.Add(now);
    last = now;
  };
  if (const game::CareerStageSwiping* ladder = ladder_screen_.Get()) {
    report(ladder_, Ladder(*ladder));
    const game::Unboxing* box = ladder->unboxing_script.Get();
    // Its amounts are set up on the box's first frame.
    if (box != nullptr && On(&box->GetGameObject()) && !(box->Shown() == game::Unboxing::Amounts{})) {
      const game::Unboxing::Amounts a = box->Shown();
      report(box_, "Career box: " + std::to_string(a.gold) + " Gold, " + std::to_string(a.abillityPoints) +
                       " ability points, " + std::to_string(a.boosts) + " boosts");
    }
  }
  if (const game::Load_Career_Fighters* versus = versus_screen_.Get()) report(versus_, Versus(*versus));
  if (const game::League* league = league_screen_.Get()) report(league_, LeagueShown(*league));
}

}  // namespace runner
