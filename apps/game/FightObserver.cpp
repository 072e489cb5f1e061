/*
 * Reads the state of a running fight once per frame and adds a transcript line for each change.
 * Frame finds the controller object, announces the fight once both fighters exist, follows the
 * round clock, and then passes the controller to the report methods, which fetch the components
 * they need and do nothing when one is missing. Nearly all of them compare the present value with
 * one remembered from the last frame and store it afterwards, so a condition that lasts is written
 * once. The names and round number set early on are reused by later lines.
 */
#include "apps/game/FightObserver.h"

#include "apps/game/CustomizationObserver.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/core/Color32.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/Fighting_Styles.h"
#include "game/common/MoveLevels.h"
#include "game/common/Moves.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/fight/CountDown.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/SpawnScript.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Wonder.h"
#include "game/presentation/Arena_Script.h"
#include "game/presentation/CameraScript.h"
#include "game/presentation/CrowdGeneratorRuntime.h"
#include "game/presentation/Ending.h"
#include "game/presentation/GettingUpCam.h"
#include "game/presentation/MegaArenaEmissionControl.h"
#include "game/presentation/SkipScript.h"
#include "game/presentation/WinningByPoints.h"
#include "game/scenes/MMA_GameScene.h"

namespace runner {

namespace {

const char* WeightClassName(game::FighterStats::WeightClass w) {
  switch (w) {
    case game::FighterStats::WeightClass::Lightweight:
      return "Lightweight";
    case game::FighterStats::WeightClass::Middleweight:
      return "Middleweight";
    case game::FighterStats::WeightClass::Heavyweight:
      return "Heavyweight";
  }
  // Reached when the enum holds a number outside its named values.
  return "no weight class";
}

// Joins first name and surname, "Ricky" and "Valdez" giving "Ricky Valdez"; either may be missing,
// and the plain Name is used when both are.
std::string ShownName(const game::FighterStats& f) {
  std::string name = f.ShownName;
  if (!f.Surname.empty()) name += (name.empty() ? "" : " ") + f.Surname;
  return name.empty() ? f.Name : name;
}

// A bar as the player reads it: the share left of what the fighter started the fight with.
std::string Percent(float value, float full) {
  // A starting value of 0 would divide by zero and reads as 0%. The clamp keeps values outside the
  // range at 0% or 100%: 6480 of 8000 is 0.81, so "81%".
  const float share = full > 0.0f ? std::clamp(value / full, 0.0f, 1.0f) : 0.0f;
  return std::to_string(static_cast<int>(std::lround(share * 100.0f))) + "%";
}

}  // namespace

namespace {

// An own fighter's stand-up moves as the fight loaded them: each move's level and level factor
// (none without a stored level) and its entry in the player's damage list.
void AnnounceStandUpMoves(const game::FighterStats& player, const engine::GameObject* fighter) {
  // Any one of these four flags marks an own fighter; for the others no move lines are written.
  if (!player.Your_Customize_Fighter_LW && !player.Your_Customize_Fighter_MW && !player.Your_Customize_Fighter_HW &&
      !player.Your_Customize_Fighter_Multiplayer) {
    return;
  }
  const game::Fighting_Styles* style = game::Fighting_Styles::Find(player.FightinStyle_String);
  const game::InputScript* input = fighter != nullptr ? fighter->GetComponent<game::InputScript>() : nullptr;
  if (style == nullptr) return;
  game::Transcript& t = game::Transcript::Current();
  for (const engine::Ref<engine::GameObject>& entry : style->Standup_List) {
    const game::Moves* move = entry ? entry->GetComponent<game::Moves>() : nullptr;
    if (move == nullptr) continue;
    std::int32_t level = 0;
    std::string line = "Move: " + move->Name;
    // `level` is meaningful only when the lookup succeeds, hence its use inside this branch alone.
    if (game::MoveLevels::TryGetLevel(player.Name, move->Name, level)) {
      line += " at level " + std::to_string(level) +
              engine::Log::Format(", factor {0:F4}", game::MoveLevels::LevelFactor(level));
    } else {
      line += ", no level factor";
    }
    const auto id = static_cast<std::size_t>(move->Attack_Int);
    // The sign is tested on the original number, as the cast index of a negative one is useless,
    // and the size test guards the list. A move outside it loses just the damage part of its line.
    if (input != nullptr && move->Attack_Int >= 0 && id < input->AttackListDmg2.size()) {
      line += engine::Log::Format(", damage list {0:F4}", input->AttackListDmg2[id]);
    }
    t.Add(line);
  }
}

}  // namespace

// The fighters, their weight classes and totals, the corners and the place, once the set-up
// has built both fighters.
void FightObserver::AnnounceFight(engine::GameObject& logic) {
  const game::SpawnScript* spawn = logic.GetComponent<game::SpawnScript>();
  // Leaves announced_ false until both fighters are there, so Frame tries again on the next call.
  if (spawn == nullptr || !spawn->Script_Prefab_Player1 || !spawn->Script_Prefab_Player2) return;
  announced_ = true;
  const game::FighterStats& player = *spawn->Script_Prefab_Player1;
  const game::FighterStats& opponent = *spawn->Script_Prefab_Player2;
  // Kept in the observer because the bell and ending lines use these names for the rest of the
  // fight.
  names_[0] = ShownName(player);
  names_[1] = ShownName(opponent);
  game::Transcript& t = game::Transcript::Current();
  // The fighter's own class text takes precedence; the enum is the fallback when that text is
  // empty. The total is rounded to a whole number.
  auto side = [](const std::string& name, const game::FighterStats& f, float total) {
    return name + " (" +
           std::string(f.WeightClassString.empty() ? WeightClassName(f.weightclass) : f.WeightClassString) +
           ", total " + std::to_string(static_cast<long>(std::lround(total))) + ")";
  };
  t.Add("Fight: " + side(names_[0], player, spawn->TotalStrengthP1) + " against " +
        side(names_[1], opponent, spawn->TotalStrengthP2));
  t.Add("Corners: " + names_[0] + " in the blue corner, " + names_[1] + " in the red corner");
  const game::Arena_Script* arena = logic.GetComponent<game::Arena_Script>();
  const engine::GameObject* place = arena != nullptr ? arena->currentLocation.Get() : nullptr;
  if (place != nullptr) t.Add("Arena: " + place->Name());
  AnnounceStandUpMoves(player, spawn->Player1.Get());
  if (arena != nullptr) ReportStaging(logic, *arena);
}

// The dressing as the player meets it: the stored place, the start camera, the fog and the ring.
void FightObserver::ReportStaging(engine::GameObject& logic, const game::Arena_Script& arena) {
  game::Transcript& t = game::Transcript::Current();
  // Writes the Dressing, camera, fog and ring lines in a fixed order. It is called from
  // AnnounceFight, so they appear once and follow the move lines.
  const std::string kind = arena.bigArena ? "big arena" : "arena";
  t.Add("Dressing: " + kind + " " + std::to_string(arena.arenaInt) + (arena.goldenRing ? ", golden ring" : "") +
        ", Map " + game::Stores::Prefs().GetString("Map", ""));
  if (const game::StartScript* director = logic.GetComponent<game::StartScript>()) {
    if (const engine::GameObject* cam = director->FirstStartCam.Get()) t.Add("Start camera: " + cam->Name());
  }
  if (engine::RenderSettings::Fog()) {
    const engine::Color32 c = engine::Color32::FromColor(engine::RenderSettings::FogColor());
    t.Add(engine::Log::Format("Fog: ({0}, {1}, {2}, {3}) to {4}", c.r, c.g, c.b, c.a,
                              engine::RenderSettings::FogEndDistance()));
  } else {
    t.Add("Fog: off");
  }
  // Either material may be null or have no main texture; it is then passed over without a line.
  for (const auto& material : {arena.FlootMaterial, arena.brawlingRingTexture}) {
    if (material != nullptr && material->MainTexture() != nullptr) {
      t.Add("Ring: " + material->Name() + " " + material->MainTexture()->Name());
    }
  }
}

// Gives an empty text when the clock has no label, which BellState turns into a line without
// brackets.
std::string FightObserver::ClockShown(const game::RoundTimer& clock) {
  const engine::Text* shown = clock.RoundTimerText.Get();
  return shown != nullptr ? shown->GetText() : "";
}

// "Bell: round 2 (2:00): Ricky Valdez health 81% stamina 64%, Jonah Krell health 77% stamina 70%".
std::string FightObserver::BellState(engine::GameObject& logic, const std::string& clock) const {
  // The result is a tail to append: it starts with a space or a colon, or is empty when nothing is
  // known.
  std::string line = clock.empty() ? "" : " (" + clock + ")";
  const game::SpawnScript* spawn = logic.GetComponent<game::SpawnScript>();
  if (spawn == nullptr) return line;
  const engine::GameObject* fighters[] = {spawn->Player1.Get(), spawn->Player2.Get()};
  std::string state;
  for (int i = 0; i < 2; ++i) {
    const game::HealthScript* health =
        fighters[i] != nullptr ? fighters[i]->GetComponent<game::HealthScript>() : nullptr;
    // A fighter without health data is left out, and with both missing just the clock remains.
    if (health == nullptr) continue;
    state += (state.empty() ? "" : ", ") + names_[i] + " health " + Percent(health->life, health->StartLife) +
             " stamina " + Percent(health->energy, health->StartEnergy);
  }
  return line + (state.empty() ? "" : ": " + state);
}

// A step begins when one of the computer's step bools turns on.
void FightObserver::CountComputerSteps(engine::GameObject& logic) {
  // Looked up until the opponent exists, then kept, so the spawn script is not asked again while
  // the reference is valid.
  if (!computer_) {
    if (const game::SpawnScript* spawn = logic.GetComponent<game::SpawnScript>()) computer_ = spawn->Player2;
  }
  const engine::GameObject* computer = computer_.Get();
  const engine::Animator* animator = computer != nullptr ? computer->GetComponent<engine::Animator>() : nullptr;
  if (animator == nullptr) return;
  // One bit per step bool, so all of them are compared with the last frame in a single operation.
  std::uint32_t on = 0;
  for (std::uint32_t i = 0; i < std::size(game::AIMovement::StepBools); ++i) {
    if (animator->GetBool(game::AIMovement::StepBools[i])) on |= 1u << i;
  }
  // Keeps the bits that are on now and were off before; rising &= rising - 1 clears the lowest
  // one, so the loop runs once per new step. With 0101 before and 0110 now, 0010 is left and one
  // step is counted.
  for (std::uint32_t rising = on & ~computerSteps_; rising != 0; rising &= rising - 1) ++stepsThisRound_;
  computerSteps_ = on;
}

void FightObserver::Frame() {
  game::Transcript& t = game::Transcript::Current();
  // A search finds shown objects only: one not found yet is looked for again every 30 frames.
  if (++frame_ % 30 == 1) {
    if (!options_) options_ = engine::GameObject::Find("OptionsPanel");
    if (!logic_) logic_ = engine::GameObject::Find(game::MMA_GameScene::ControllerName);
    if (!count_) count_ = engine::GameObject::Find("CountDown");
  }
  // Handled ahead of the controller check, so the panel is reported even where no fight is
  // running.
  if (engine::GameObject* options = options_.Get()) {
    const bool shown = options->ActiveInHierarchy();
    if (shown && !optionsShown_) t.Add("Options panel shown");
    if (!shown && optionsShown_) t.Add("Options panel closed");
    optionsShown_ = shown;
  }
  engine::GameObject* logic = logic_.Get();
  if (logic == nullptr) return;
  if (!announced_) AnnounceFight(*logic);
  if (const game::RoundTimer* clock = logic->GetComponent<game::RoundTimer>()) {
    const bool on = clock->Enabled();
    // The clock coming back after a count belongs to the same round: no bell is written, and the
    // round number and step count stay as they are.
    if (on && !clockOn_ && countStopped_) {
      t.Add("Clock restarts" + BellState(*logic, ClockShown(*clock)));
      countStopped_ = false;
    } else if (on && !clockOn_) {
      // Copied at the bell, so the end-of-round and judges lines name the round that was being
      // fought whatever the clock's own counter says by then.
      round_ = clock->RoundsInt1;
      stepsThisRound_ = 0;
      t.Add("Bell: round " + std::to_string(round_) + BellState(*logic, ClockShown(*clock)));
      const auto* spawn = logic->GetComponent<game::SpawnScript>();
      // The look is described at the first bell alone; later rounds skip it.
      if (round_ == 1 && spawn != nullptr) t.Add("Player's look: " + CustomizationObserver::Look(spawn->Player1.Get()));
    }
    if (on) {
      // Comes after the reset above, so a step that begins on the frame of the bell belongs to the
      // new round.
      CountComputerSteps(*logic);
      // Saved on each running frame because the stop is noticed one frame late, when the label may
      // already have changed.
      lastClock_ = ClockShown(*clock);
    }
    if (on && !clockOn_) blowsAtBell_ = ComputerBlows(*logic);
    // A stopping clock has two readings, and the knock-down flag on the camera decides: set, it is
    // a pause for the count; not set, the round is over.
    if (!on && clockOn_ && KnockedDown(*logic)) {
      // A knock-down stops the clock for the count; no bell rings.
      ReportShakes();
      t.Add("Clock stopped for the count" + BellState(*logic, lastClock_));
      countStopped_ = true;
    } else if (!on && clockOn_) {
      ReportShakes();
      // How busy the computer was: for tests and tuning, not for the player.
      engine::Log::Debug("Computer's steps in round {0}: {1}", round_, stepsThisRound_);
      engine::Log::Debug("Computer's blows in round {0}: {1}", round_, ComputerBlows(*logic) - blowsAtBell_);
      // The clock is reset as the round ends: the bell shows what it read last.
      t.Add("Bell: end of round " + std::to_string(round_) + BellState(*logic, lastClock_));
    }
    // Updated last, since the branches above all compare against the previous frame's value.
    clockOn_ = on;
  }
  if (const game::WinningByPoints* points = logic->GetComponent<game::WinningByPoints>()) {
    // Judged by a change in either score, so a round that leaves both totals as they were writes
    // no line.
    if (points->Player1Points2 != points1_ || points->Player2Points2 != points2_) {
      points1_ = points->Player1Points2;
      points2_ = points->Player2Points2;
      t.Add("Judges after round " + std::to_string(round_) + ": " + std::to_string(points1_) + " to " +
            std::to_string(points2_));
    }
  }
  ReportCriticalEvents(*logic);
  ReportCount();
  ReportCamera(*logic);
  ReportVoices();
  ReportSkips(*logic);
  ReportReplay(*logic);
  ReportEndingPlaces(*logic);
  ReportReferee(*logic);
  ReportLightShow(*logic);
}

// The generated stands of a big arena: how many objects show how many blocks.
void FightObserver::ReportCrowd(engine::GameObject& place) {
  const auto* generator = place.GetComponentInChildren<game::CrowdGeneratorRuntime>();
  if (generator == nullptr) return;
  int objects = 0;
  // Direct children are counted, and just those whose name starts with "MESH(", so other helper
  // objects do not raise the figure.
  for (const engine::Transform* child : generator->GetTransform().Children()) {
    if (child->GetGameObject().Name().starts_with("MESH(")) ++objects;
  }
  game::Transcript::Current().Add(generator->_generated
                                      ? "Crowd: " + std::to_string(objects) + " stands from " +
                                            std::to_string(generator->_characterSets.size()) + " blocks"
                                      : std::string("Crowd: none built"));
}

// Each step of a light bank as it brightens and flashes, and the lasers coming on.
void FightObserver::ReportLightShow(engine::GameObject& logic) {
  // The flag is set whether or not anything is found: the place and its lights are looked for
  // once, with no second try.
  if (!lightsLooked_) {
    lightsLooked_ = true;
    const auto* arena = logic.GetComponent<game::Arena_Script>();
    engine::GameObject* place = arena != nullptr ? arena->currentLocation.Get() : nullptr;
    if (place != nullptr) {
      lights_ = place->GetComponentInChildren<game::MegaArenaEmissionControl>();
      ReportCrowd(*place);
    }
    if (const game::MegaArenaEmissionControl* show = lights_.Get()) {
      // The starting colours are stored as already seen, so the first frame does not report four
      // steps that did not happen.
      const engine::Color colors[] = {show->lightSwitch1, show->lightSwitch2, show->lightSwitch3, show->lightSwitch4};
      for (int i = 0; i < 4; ++i) {
        banks_[i][0] = colors[i].r;
        banks_[i][1] = colors[i].g;
        banks_[i][2] = colors[i].b;
      }
    }
  }
  const game::MegaArenaEmissionControl* show = lights_.Get();
  if (show == nullptr) return;
  game::Transcript& t = game::Transcript::Current();
  const engine::Color colors[] = {show->lightSwitch1, show->lightSwitch2, show->lightSwitch3, show->lightSwitch4};
  for (int i = 0; i < 4; ++i) {
    const engine::Color& c = colors[i];
    // An exact comparison of the three channels; any change at all is a step, and alpha plays no
    // part.
    if (c.r == banks_[i][0] && c.g == banks_[i][1] && c.b == banks_[i][2]) continue;
    banks_[i][0] = c.r;
    banks_[i][1] = c.g;
    banks_[i][2] = c.b;
    // A bank flashes when one channel reaches full strength: (0.40, 1.00, 0.20) is a flash, (0.90,
    // 0.90, 0.90) is not.
    const bool flash = c.r >= 1.0f || c.g >= 1.0f || c.b >= 1.0f;
    t.Add(engine::Log::Format("Light show: bank {0} {1}({2:F2}, {3:F2}, {4:F2})", i + 1, flash ? "flashes " : "", c.r,
                              c.g, c.b));
  }
  // The first laser stands for the whole set; the others are not looked at.
  const engine::Animator* laser = show->laserAnimators.empty() ? nullptr : show->laserAnimators.front().Get();
  const bool lasersOn = laser != nullptr && laser->GetCurrentAnimatorStateInfo(0).IsName("LasersOn");
  if (lasersOn && !lasersOn_) t.Add("Light show: lasers on");
  lasersOn_ = lasersOn;
}

// Each intro skip as the player pressed it: one step ahead, to the greeting, or to the fight.
void FightObserver::ReportSkips(engine::GameObject& logic) {
  const game::SkipScript* skip = logic.GetComponent<game::SkipScript>();
  const game::StartScript* director = logic.GetComponent<game::StartScript>();
  if (skip == nullptr || director == nullptr) return;
  // The order matters: marks[i] is described by kSteps[i], and the two skips of the whole
  // presentation have to stay at indexes 0 and 1 for the break in the loop below.
  const bool marks[] = {director->SkipToFightBool, director->SkipStartBool, skip->SkipToRedIntrob,
                        skip->SkipToBlueIntrob,    skip->SkipToNajavab,     skip->SkipToRedCornerb,
                        skip->SkipToBlueCornerb};
  static constexpr const char* kSteps[] = {"straight to the fight",       "to the greeting",
                                           "to the red corner's intro",   "to the blue corner's intro",
                                           "past the announcement",       "to the red corner's walk-on",
                                           "to the blue corner's walk-on"};
  unsigned now = 0;
  for (unsigned i = 0; i < std::size(marks); ++i) now |= marks[i] ? 1u << i : 0u;
  const unsigned rising = now & ~skips_;
  // Stored before the loop, so marks passed over by the break count as seen and do not turn up as
  // new skips on the next frame.
  skips_ = now;
  // The whole-presentation skips mark every step at once: one line for them.
  for (unsigned i = 0; i < std::size(marks); ++i) {
    if ((rising & (1u << i)) == 0) continue;
    game::Transcript::Current().Add(std::string("Skip: ") + kSteps[i]);
    // If both whole-presentation marks rise together, the fight wins over the greeting.
    if (i < 2) break;
  }
}

// The replay camera shown while the knock-out replay runs, on each switch.
void FightObserver::ReportReplay(engine::GameObject& logic) {
  const game::Ending* ending = logic.GetComponent<game::Ending>();
  if (ending == nullptr) return;
  const engine::GameObject* shown = nullptr;
  // With several cameras active the last in the list is taken.
  for (const auto& cam : ending->replayCams) {
    if (cam && cam->ActiveInHierarchy()) shown = cam.Get();
  }
  if (shown != nullptr && shown != replayCam_) game::Transcript::Current().Add("Replay camera: " + shown->Name());
  // Becomes null while no replay camera is on, so the same camera shown again after a gap gets a
  // new line.
  replayCam_ = shown;
}

// Where the ending stands the fighters: at the ropes, and at the celebration.
void FightObserver::ReportEndingPlaces(engine::GameObject& logic) {
  const game::Ending* ending = logic.GetComponent<game::Ending>();
  if (ending == nullptr) return;
  auto where = [&](const char* scene) {
    std::string line = scene;
    const engine::GameObject* fighters[] = {ending->Player1GO.Get(), ending->Player2GO.Get()};
    for (int i = 0; i < 2; ++i) {
      if (fighters[i] == nullptr) continue;
      // For the first fighter this is Player1WinsBool itself, for the second its opposite: if
      // Player1WinsBool is false, i = 1 compares false with false and is the winner.
      const bool winner = (i == 0) == ending->Player1WinsBool;
      line += engine::Log::Format("{0} {1} ({2}) at height {3:F2}", i == 0 ? ":" : ",", names_[i],
                                  winner ? "winner" : "loser", fighters[i]->GetTransform().Position().y);
    }
    game::Transcript::Current().Add(line);
  };
  const bool ropes = ending->EndingCam1GO && ending->EndingCam1GO->ActiveInHierarchy();
  // Written on the frame the camera comes on, so the heights are those at the start of the scene
  // and not after later movement.
  if (ropes && !ropesShown_) where("Ropes scene");
  ropesShown_ = ropes;
  const bool last = ending->LastCamGO && ending->LastCamGO->ActiveInHierarchy();
  if (last && !lastCamShown_) where("Celebration");
  lastCamShown_ = last;
}

namespace {

// An empty list reads "none", while an entry whose object is gone reads "(none)" and keeps its
// place among the names.
std::string Names(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  std::string names;
  for (const engine::Ref<engine::GameObject>& object : objects) {
    names += (names.empty() ? "" : ", ") + (object ? object->Name() : std::string("(none)"));
  }
  return names.empty() ? "none" : names;
}

}  // namespace

// The walking referee: when he starts walking, and each point he picks with the free points
// he picked from.
void FightObserver::ReportReferee(engine::GameObject& logic) {
  const game::StartScript* director = logic.GetComponent<game::StartScript>();
  if (director == nullptr) return;
  engine::GameObject* shown = nullptr;
  // Looks at both possible referees; should both be active, the brawling one is used, being last.
  for (engine::GameObject* walker : {director->Ref_AI.Get(), director->Ref_AI_Brawling.Get()}) {
    if (walker != nullptr && walker->ActiveInHierarchy()) shown = walker;
  }
  const game::Wonder* wonder = shown != nullptr ? shown->GetComponent<game::Wonder>() : nullptr;
  game::Transcript& t = game::Transcript::Current();
  // A change of walker is reported with his present target, and his pick count is taken over so
  // that this target is not announced a second time below.
  if (shown != walker_.Get()) {
    if (wonder != nullptr) {
      t.Add("Referee: " + shown->Name() + " walks to " +
            (wonder->currentPath ? wonder->currentPath->Name() : "nowhere"));
      walkerPicks_ = wonder->picks;
    }
    walker_ = shown;
  }
  // The counter is compared and not the target, so picking the same point twice in a row is still
  // noticed.
  if (wonder == nullptr || wonder->picks == walkerPicks_) return;
  walkerPicks_ = wonder->picks;
  t.Add("Referee: picks " + (wonder->currentPath ? wonder->currentPath->Name() : std::string("nothing")) + " of " +
        Names(wonder->pickedFrom));
}

// What the commentator and the ring announcer said, from the sources' play log.
void FightObserver::ReportVoices() {
  const std::vector<engine::AudioPlayEntry>& played = engine::AudioPlayLog::Current().Entries();
  // A log shorter than the position already read must have been emptied, so reading starts again
  // at its beginning.
  if (played.size() < heard_) heard_ = 0;
  for (; heard_ < played.size(); ++heard_) {
    const engine::AudioPlayEntry& entry = played[heard_];
    for (const char* voice : {"Commentator", "Announcer"}) {
      const std::string_view source = entry.source;
      const std::string_view name = voice;
      // Accepts the bare name or a path whose last part is the name: "Ring/Commentator" matches,
      // "OldCommentator" does not. The size test comes first so that the index of the character
      // before the name stays in range.
      const bool match = source == name || (source.size() > name.size() && source.ends_with(name) &&
                                            source[source.size() - name.size() - 1] == '/');
      if (match) game::Transcript::Current().Add(std::string(voice) + ": " + entry.clip);
    }
  }
}

// The fight camera the director films with, or null.
engine::GameObject* FightObserver::FightCamera(engine::GameObject& logic) {
  const game::StartScript* director = logic.GetComponent<game::StartScript>();
  return director != nullptr ? director->MainCamera.Get() : nullptr;
}

// Whether a knock-down is on: the fight camera takes its knock-down look until the get-up.
bool FightObserver::KnockedDown(engine::GameObject& logic) {
  const engine::GameObject* camera = FightCamera(logic);
  const game::CameraScript* cam = camera != nullptr ? camera->GetComponent<game::CameraScript>() : nullptr;
  // Without a fight camera the answer is no, and Frame then treats a stopped clock as the end of
  // the round.
  return cam != nullptr && cam->KnockDownBool;
}

// The fight camera's mode as the player sees it, on each change while it films, and how often a
// landed blow shook it.
void FightObserver::ReportCamera(engine::GameObject& logic) {
  const game::StartScript* director = logic.GetComponent<game::StartScript>();
  // The get-up camera, shown while a downed fighter tries to rise.
  const game::HealthScript* health =
      director != nullptr && director->Player1 ? director->Player1->GetComponent<game::HealthScript>() : nullptr;
  // The camera object is reached through the player's health script whichever fighter is down;
  // LookAtPlayer1Bool on the camera tells whom it films.
  const engine::GameObject* getUp = health != nullptr ? health->GettingUpCamGO.Get() : nullptr;
  const bool gettingUp = getUp != nullptr && getUp->ActiveInHierarchy();
  if (gettingUp && !gettingUpShown_) {
    const auto* cam = getUp->GetComponent<game::GettingUpCam>();
    game::Transcript::Current().Add(std::string("Camera: get-up camera on ") +
                                    (cam != nullptr && cam->LookAtPlayer1Bool ? "the player" : "the opponent"));
  }
  gettingUpShown_ = gettingUp;
  engine::GameObject* camera = FightCamera(logic);
  const game::CameraScript* cam = camera != nullptr ? camera->GetComponent<game::CameraScript>() : nullptr;
  // While another camera films, the mode and shake memory stay untouched, so returning in the same
  // mode writes nothing.
  if (cam == nullptr || !cam->IsActiveAndEnabled()) return;
  if (const engine::Animator* animator = camera->GetComponent<engine::Animator>()) {
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    const bool shaking = info.IsName("CamShake");
    // A shake begins when the state is entered or when its time jumps back: going from 0.8 to 0.1
    // inside CamShake means it was restarted and counts as a second one.
    if (shaking && (!shaking_ || info.normalizedTime < shakeTime_)) ++shakes_;
    shaking_ = shaking;
    shakeTime_ = info.normalizedTime;
  }
  // Several flags can be set together; the first in this order names the mode, so a knock-down
  // hides the rest and "orbit" remains when none is set.
  const char* mode = cam->KnockDownBool      ? "knock-down look"
                     : cam->RotateCamBool    ? "slow roll"
                     : cam->GroundBool       ? "ground view"
                     : cam->AdjustCamBool    ? "back from the ground"
                     : cam->CamRotatePlayer1 ? "side angle"
                                             : "orbit";
  if (mode != cameraMode_) {
    // Written before the new mode, so the shakes appear in the transcript under the view in which
    // they were counted.
    ReportShakes();
    game::Transcript::Current().Add(std::string("Camera: ") + mode + " (" + camera->Name() + ")");
    cameraMode_ = mode;
  }
}

void FightObserver::ReportShakes() {
  // Called at each mode change and whenever the clock stops; with nothing counted since the last
  // call it stays silent.
  if (shakes_ == 0) return;
  game::Transcript::Current().Add("Camera shakes: " + std::to_string(shakes_));
  shakes_ = 0;
}

// The blows the computer has started in the fight so far.
int FightObserver::ComputerBlows(engine::GameObject& logic) {
  const game::SpawnScript* spawn = logic.GetComponent<game::SpawnScript>();
  const engine::GameObject* computer = spawn != nullptr ? spawn->Player2.Get() : nullptr;
  const game::InputScript* input = computer != nullptr ? computer->GetComponent<game::InputScript>() : nullptr;
  // A running total for the whole fight, punches and kicks together, so a round's share is found
  // by subtracting an earlier reading.
  return input != nullptr ? input->TotalPunchesStarted + input->TotalKicksStarted : 0;
}

// A critical event begins when a fighter's critical flag turns on.
void FightObserver::ReportCriticalEvents(engine::GameObject& logic) {
  const game::SpawnScript* spawn = logic.GetComponent<game::SpawnScript>();
  if (spawn == nullptr) return;
  const engine::GameObject* fighters[2] = {spawn->Player1.Get(), spawn->Player2.Get()};
  for (int i = 0; i < 2; ++i) {
    const game::HealthScript* health =
        fighters[i] != nullptr ? fighters[i]->GetComponent<game::HealthScript>() : nullptr;
    // A fighter without a health script counts as not critical, which also rearms the flag should
    // the fighter be replaced.
    const bool critical = health != nullptr && health->CriticalDamageBool2;
    if (critical && !critical_[i]) {
      game::Transcript::Current().Add(std::string("Critical event: ") + (i == 0 ? "the player" : "the opponent") +
                                      " is hurt (" + std::to_string(health->criticalCounts) + ")");
    }
    critical_[i] = critical;
  }
}

// The referee's count: the fall, each number shown, and the get-up when the count goes away
// before "OUT".
void FightObserver::ReportCount() {
  engine::GameObject* countObject = count_.Get();
  if (countObject == nullptr) return;
  game::Transcript& t = game::Transcript::Current();
  const bool counting = countObject->ActiveInHierarchy();
  const game::CountDown* count = countObject->GetComponent<game::CountDown>();
  if (counting && !counting_) {
    // Remembered from the fall, because the get-up line is written after the count has gone from
    // the screen.
    countedPlayer_ = count != nullptr && count->PlayerLayDownBool;
    t.Add(std::string("Knock-down: ") + (countedPlayer_ ? "the player" : "the opponent") + " is down");
  }
  if (counting && count != nullptr && count->CountDownText) {
    const std::string& shown = count->CountDownText->GetText();
    // The same number is on screen for many frames and is written once; an empty label between two
    // numbers writes nothing.
    if (shown != countText_ && !shown.empty()) t.Add("Count: " + shown);
    // Keeps the last number through a blank label: "7", then an empty text, then the count hidden,
    // still gives "is up at 7".
    if (!shown.empty()) lastCount_ = shown;
    countText_ = shown;
  }
  // The count going away has two meanings: after "OUT" the fighter stayed down, after any other
  // number he rose.
  if (!counting && counting_ && lastCount_ != "OUT") {
    t.Add(std::string("Get-up: ") + (countedPlayer_ ? "the player" : "the opponent") + " is up at " + lastCount_);
  }
  if (!counting && counting_ && lastCount_ == "OUT") t.Add("Count: OUT taken off the screen");
  if (!counting) {
    // Cleared so that the next count reports its first number even if it equals the last one shown
    // here.
    countText_.clear();
    if (counting_) lastCount_.clear();
  }
  counting_ = counting;
}

}  // namespace runner
