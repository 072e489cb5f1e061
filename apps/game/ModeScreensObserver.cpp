/*
 * Reports the career, versus and league screens as transcript lines, one kind of line per helper.
 * On a change of scene Frame forgets the old lines, looks up the three screens and, when there is
 * a league screen, records the stored wins as a baseline. Each frame it then asks the helpers for
 * the current text of the screens it found, and writes those that are not empty and differ from
 * the last. The helpers mix what the screen objects hold with values read from the save files, and
 * an empty string from them means there is nothing to report yet.
 */
#include "apps/game/ModeScreensObserver.h"

#include "apps/game/CustomizationObserver.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Light.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Transcript.h"
#include "game/economy/Unboxing.h"
#include "game/league/League.h"
#include "game/league/LeagueIconBake.h"
#include "game/modes/CareerStageSwiping.h"
#include "game/roster/Load_Career_Fighters.h"

namespace runner {

namespace {

// Gives the label's text whether or not it is visible; a missing label reads as empty.
std::string Read(const engine::Ref<engine::Text>& label) {
  const engine::Text* text = label.Get();
  return text != nullptr ? text->GetText() : "";
}

// A missing object counts as off, so callers can pass a reference's pointer unchecked.
bool On(const engine::GameObject* object) {
  return object != nullptr && object->ActiveInHierarchy();
}

// "Career: page 1/30, stages L...., box closed": L the lit next stage, o an open stage, . locked.
std::string Ladder(const game::CareerStageSwiping& ladder) {
  if (Read(ladder.CareerStage_Text).empty()) return "";  // not opened yet
  std::string buttons;
  for (const auto& ref : ladder.ALL_Stage_Btns_LightWeight) {
    const engine::GameObject* button = ref.Get();
    // Each button adds exactly one character, so a character's place in the text is the button's
    // place in the list. A missing object, or one without a button component, counts as locked.
    const auto* clickable = button != nullptr ? button->GetComponent<engine::Button>() : nullptr;
    const auto* animation = button != nullptr ? button->GetComponent<engine::Animator>() : nullptr;
    const bool enabled = clickable != nullptr && clickable->Enabled();
    // The animator matters only on an enabled button. Three buttons that are enabled, enabled with
    // a running animator, and disabled give "oL.".
    buttons += enabled && animation != nullptr && animation->Enabled() ? 'L' : enabled ? 'o' : '.';
  }
  const engine::GameObject* box = ladder.BoxGO.Get();
  // The box can be opened exactly when its button component is enabled; a missing box or button
  // reads as "closed".
  const auto* boxButton = box != nullptr ? box->GetComponent<engine::Button>() : nullptr;
  return "Career: page " + Read(ladder.CareerStage_Text) + ", stages " + buttons + ", box " +
         (boxButton != nullptr && boxButton->Enabled() ? "to open" : "closed");
}

std::string Versus(const game::Load_Career_Fighters& v) {
  // Nothing is reported before the first fighter is known. The second is optional, so the line may
  // first name one fighter and be written again once the opponent is there.
  if (!v.Script_Prefab_Player1) return "";
  std::string text = "Versus: " + v.Script_Prefab_Player1->Name + " " + Read(v.Player1TotalStrength);
  if (v.Script_Prefab_Player2) text += " vs " + v.Script_Prefab_Player2->Name + " " + Read(v.Player2TotalStrength);
  return text;
}

// "Shown fighters: A in SelectionAnimP1 (skin ..., head [...]), B in ...": each shown model's
// animator controller and dressing, as the versus, press and celebration screens show them.
std::string ShownModels(const game::Load_Career_Fighters& v) {
  std::string text;
  // The pairs hold references to the screen's own members, so nothing is copied; they are valid
  // for as long as v is, which covers this call.
  const struct {
    const engine::Ref<game::FighterStats>& record;
    const engine::Ref<engine::GameObject>& model;
  } sides[] = {{v.Script_Prefab_Player1, v.PreviousPlayer1GO}, {v.Script_Prefab_Player2, v.PreviousPlayer2GO}};
  for (const auto& side : sides) {
    const engine::GameObject* model = side.model.Get();
    // A side needs both its record, for the name, and its model, for the pose. A side lacking
    // either is left out, and the other is still reported.
    if (!side.record || model == nullptr) continue;
    const auto* animator = model->GetComponent<engine::Animator>();
    const std::string controller =
        animator != nullptr && animator->Controller() ? animator->Controller()->name : std::string("no controller");
    text += (text.empty() ? "Shown fighters: " : ", ") + side.record->Name + " in " + controller + " (" +
            CustomizationObserver::Look(model) + ")";
  }
  return text;
}

std::string LeagueShown(const game::League& league) {
  // The table waits until the league has its full set of fighters, so a half-filled screen is not
  // reported.
  if (league.activeFighters.size() < static_cast<std::size_t>(game::League::Fighters)) return "";
  engine::SaveFileStore& saves = engine::Stores::SaveFiles();
  // The round comes from the season's save file and not from a label. A value that can't be loaded
  // counts as round 0.
  const int stage = saves.LoadInt(std::string(game::League::SeasonFile) + "?tag=Stage").ValueOr(0);
  std::string text = "League: round " + std::to_string(stage);
  // Rounds count from 0, so a stage equal to Rounds means that all have been played and there is
  // no opponent to name.
  if (stage < game::League::Rounds) {
    text += ", opponent " + Read(league.currentOpponentName) + " " + Read(league.currentOpponentSurname) +
            ", strength " + Read(league.currentOpponentStrength);
  }
  text += "; table";
  for (std::size_t pos = 0; pos < league.leaderboard.size(); ++pos) {
    const auto& row = league.leaderboard[pos];
    // Rows are numbered from 1 in the leaderboard's own order; nothing is sorted here.
    text += " " + std::to_string(pos + 1) + "." + row.prefabName + " " + std::to_string(row.totalPoints);
  }
  // At most one ending is written. The winning panel is asked first, and with neither panel on
  // show the line ends after the table.
  if (On(league.POFFwinPanel.Get())) {
    text +=
        "; play-offs reached, rewards " + Read(league.positionGoldReward) + " and " + Read(league.playOffPosGoldReward);
  } else if (On(league.POFFlosePanel.Get())) {
    text += "; no play-offs";
  }
  return text;
}

// "Career list: 150 opponents stored, max stages 150".
std::string CareerList() {
  // The list is read from the current career fighter's save file, so it shows what is stored and
  // not what the ladder displays.
  const std::string file = game::CareerStageSwiping::CareerFile(game::CareerStageSwiping::CareerFighter());
  engine::SaveFileStore& saves = engine::Stores::SaveFiles();
  auto tags = saves.Tags(file);
  // Tags that can't be read give no line at all, which keeps that case apart from a file that
  // holds 0 opponents.
  if (!tags) return "";
  int stored = 0;
  // Opponents are counted by the start of their tag, so other values in the same file, such as
  // Career_Max_Stages, don't add to the number.
  for (const std::string& tag : tags.Value()) stored += tag.starts_with("Career_Opponent_Stage") ? 1 : 0;
  return "Career list: " + std::to_string(stored) + " opponents stored, max stages " +
         std::to_string(saves.LoadInt(file + "?tag=Career_Max_Stages").ValueOr(0));
}

// The player's identity and detail stats: "League fighter: Rookie Player, CA, STANDARD, 5000;
// detail 1000 1000 1000 1000 1000 = 5000".
std::string LeagueFighter(const game::League& league) {
  // The name serves as the sign that the screen has been filled in; until it has text, the
  // remaining labels are not reported.
  if (Read(league.fighterName).empty()) return "";
  return "League fighter: " + Read(league.fighterName) + ", " + Read(league.fighterCountry) + ", " +
         Read(league.fighterStyle) + ", " + Read(league.ourFighterStrength) + "; detail " + Read(league.player1Power) +
         " " + Read(league.player1Health) + " " + Read(league.player1Speed) + " " + Read(league.player1Stamina) + " " +
         Read(league.player1Defence) + " = " + Read(league.player1Total);
}

// The stage strip, slot by slot: the icon's name (or "locked") and the status with its colour.
std::string LeagueStrip(const game::League& league) {
  if (league.stageSlotImages.empty()) return "";
  std::string text = "League strip:";
  for (std::size_t i = 0; i < league.stageSlotImages.size(); ++i) {
    const engine::Image* image = league.stageSlotImages[i].Get();
    // The conditional makes a temporary, and binding it to a const reference keeps it alive to the
    // end of the loop body.
    const auto& sprite = image != nullptr ? image->GetSprite() : nullptr;
    // The null test has to come first: if lockedFighterSprite were empty too, an empty slot would
    // otherwise compare equal to it and read as "locked".
    text += " " + std::to_string(i) + "." +
            (sprite == nullptr                      ? "none"
             : sprite == league.lockedFighterSprite ? "locked"
                                                    : sprite->Name());
    // The status list may be shorter than the image list, so the index is checked against it
    // separately.
    const engine::Text* status = i < league.stageSlotStatus.size() ? league.stageSlotStatus[i].Get() : nullptr;
    if (status != nullptr && !status->GetText().empty()) {
      // Only an exact match with the win colour reads as green; a status in any other colour is
      // written as red.
      text += " " + status->GetText() + (status->GetColor() == game::League::StageWinColor ? " green" : " red");
    }
  }
  return text;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// The baked icon: its size and what its render drew.
std::string LeagueIcon(const game::League& league) {
  const engine::Image* icon = league.playerIcon.Get();
  const auto& sprite = icon != nullptr ? icon->GetSprite() : nullptr;
  const auto& texture = sprite != nullptr ? sprite->GetTexture() : nullptr;
  // Only a texture that carries a render record is reported, since the camera, renderers and
  // lights named below are taken from that record.
  if (texture == nullptr || !texture->Source()) return "";
  const engine::RenderRecord& source = *texture->Source();
  // Once baked, the studio is gone and the scene's lights light every layer they did before.
  bool masksBack = true;
  for (const engine::Light* light : engine::Object::FindObjectsOfType<engine::Light>()) {
    masksBack = masksBack && light->CullingMask() == -1;
  }
  return "League icon: " + std::to_string(texture->Width()) + "x" + std::to_string(texture->Height()) + " from " +
         source.camera + ", drawn " + Joined(source.renderers) + "; lit by " + Joined(source.lights) + "; studio " +
         (engine::GameObject::Find(game::LeagueIconBake::RigName) == nullptr ? "gone" : "still there") +
         ", scene lights " + (masksBack ? "back" : "masked");
}

// The bouts a round's simulation added to the stored table since the screen opened: the
// fighter whose wins grew beat the other.
std::string LeagueBouts(const game::League& league, const std::map<int, int>& winsBefore) {
  // Bout ids are used as indexes into activeFighters below, so the list has to be full before any
  // name is looked up.
  if (league.activeFighters.size() < static_cast<std::size_t>(game::League::Fighters)) return "";
  engine::SaveFileStore& saves = engine::Stores::SaveFiles();
  const std::string table = game::League::TableFile;
  const int stage = saves.LoadInt(std::string(game::League::SeasonFile) + "?tag=Stage").ValueOr(0);
  // The stored stage is one past the round being reported. Stage 3 reads schedule entry 2 and is
  // written as "round 2", in the same count from 0 as the league line. Stage 0 has no round behind
  // it, and stage Rounds still has a valid last entry.
  if (stage < 1 || stage > game::League::Rounds) return "";
  auto name = [&](int id) {
    const auto* record = league.activeFighters[static_cast<std::size_t>(id)]->GetComponent<game::FighterStats>();
    // A fighter without a stats component is named by its id.
    return record != nullptr ? record->Name : std::to_string(id);
  };
  auto won = [&](int id) {
    // A fighter missing from the baseline counts as having had 0 wins, and so does one whose
    // stored wins can't be loaded.
    const auto before = winsBefore.find(id);
    const int was = before != winsBefore.end() ? before->second : 0;
    return saves.LoadInt(table + "?tag=WonFights" + std::to_string(id)).ValueOr(0) > was;
  };
  std::string text;
  for (const game::League::Bout& bout : game::League::Schedule()[static_cast<std::size_t>(stage - 1)]) {
    const bool first = won(bout[0]);
    // If both fighters' wins grew, or neither's did, the comparison can't tell who won this bout,
    // so it is left out.
    if (first == won(bout[1])) continue;
    text += (text.empty() ? "" : ", ") + name(first ? bout[0] : bout[1]) + " beat " + name(first ? bout[1] : bout[0]);
  }
  // While no bout can be decided the result is empty, and Frame writes no line for it.
  return text.empty() ? "" : "League bouts of round " + std::to_string(stage - 1) + ": " + text;
}

// Reads the same WonFights tags that LeagueBouts reads later, so the two counts can be compared id
// by id. Values that can't be loaded are stored as 0.
std::map<int, int> StoredWins() {
  std::map<int, int> wins;
  engine::SaveFileStore& saves = engine::Stores::SaveFiles();
  for (int id = 0; id < game::League::Fighters; ++id) {
    wins[id] = saves.LoadInt(std::string(game::League::TableFile) + "?tag=WonFights" + std::to_string(id)).ValueOr(0);
  }
  return wins;
}

}  // namespace

void ModeScreensObserver::Frame() {
  const std::string scene = engine::SceneManager::ActiveSceneName();
  // A new scene is recognised by its name. Clearing the remembered lines lets it report its
  // screens even if they read just as they did on an earlier visit.
  if (scene != scene_) {
    scene_ = scene;
    ladder_.clear();
    versus_.clear();
    models_.clear();
    league_.clear();
    box_.clear();
    ladder_screen_ = engine::Object::FindObjectOfType<game::CareerStageSwiping>(true);
    versus_screen_ = engine::Object::FindObjectOfType<game::Load_Career_Fighters>(true);
    league_screen_ = engine::Object::FindObjectOfType<game::League>(true);
    list_.clear();
    leagueFighter_.clear();
    strip_.clear();
    icon_.clear();
    bouts_.clear();
    // The baseline has to be taken before LeagueBouts runs further down, because a win counts as
    // new only when it exceeds this number. It stays fixed until the scene changes.
    if (league_screen_) winsBefore_ = StoredWins();
  }
  game::Transcript& t = game::Transcript::Current();
  // The last text is replaced even by an empty one, so a line that vanishes and comes back is
  // written again. Each caller passes its own member, which keeps one part's changes from hiding
  // another's.
  auto report = [&t](std::string& last, const std::string& now) {
    if (!now.empty() && now != last) t.Add(now);
    last = now;
  };
  if (const game::CareerStageSwiping* ladder = ladder_screen_.Get()) {
    report(ladder_, Ladder(*ladder));
    // report has just stored the ladder's text in ladder_, so this test holds the stored list back
    // until the ladder itself has something to show.
    if (!ladder_.empty()) report(list_, CareerList());
    const game::Unboxing* box = ladder->unboxing_script.Get();
    // Its amounts are set up on the box's first frame.
    if (box != nullptr && On(&box->GetGameObject()) && !(box->Shown() == game::Unboxing::Amounts{})) {
      const game::Unboxing::Amounts a = box->Shown();
      report(box_, "Career box: " + std::to_string(a.gold) + " Gold, " + std::to_string(a.abillityPoints) +
                       " ability points, " + std::to_string(a.boosts) + " boosts");
    }
  }
  if (const game::Load_Career_Fighters* versus = versus_screen_.Get()) {
    report(versus_, Versus(*versus));
    report(models_, ShownModels(*versus));
  }
  if (const game::League* league = league_screen_.Get()) {
    report(leagueFighter_, LeagueFighter(*league));
    // The bouts go before the table, so when a round changes both in one frame the transcript
    // gives the results first and the new standings after them.
    report(bouts_, LeagueBouts(*league, winsBefore_));
    report(league_, LeagueShown(*league));
    report(strip_, LeagueStrip(*league));
    report(icon_, LeagueIcon(*league));
  }
}

}  // namespace runner
