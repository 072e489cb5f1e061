/*
 * Decides before a run whether its content folder and names can carry it, and gives the first
 * obstacle as one line of text. Check goes from the folder to the fighter names, the arena and
 * last the records, as each step relies on the ones before it. NeededRecords picks the records
 * from the start scene, while the allowed names come from the folder's files and from the arena
 * script.
 */
#include "apps/game/StartChecks.h"

#include <algorithm>
#include <filesystem>

#include "game/common/FirstFight.h"
#include "game/presentation/Arena_Script.h"
#include "game/scenes/FightSceneValues.h"
#include "game/scenes/MMA_GameScene.h"
#include "game/scenes/MultiplayerLadderScene.h"
#include "game/scenes/MultiplayerScene.h"

namespace runner {

namespace fs = std::filesystem;

namespace {

std::string Joined(const std::vector<std::string>& names) {
  std::string all;
  for (const std::string& name : names) all += (all.empty() ? "" : ", ") + name;
  return all;
}

bool Listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string FighterRecord(const std::string& name) {
  return "Fighters/" + name + ".json";
}

}  // namespace

std::vector<std::string> StartChecks::NeededRecords(const RunnerOptions& options) {
  // Every run can reach the fight: its values, the fighters' animator and the move records.
  std::vector<std::string> needed = {game::FightSceneValues::Path, "NewBoxerAC 1.controller", "MovesPrefab", "Styles"};
  // A quick fight starts past the menu, so it needs only its own two fighters besides the shared
  // records.
  if (options.scene == game::MMA_GameScene::Name) {
    needed.push_back(FighterRecord(options.fighter));
    needed.push_back(FighterRecord(options.opponent));
    return needed;
  }
  // Before the fight: the menu, and the first-launch fight's pair.
  needed.push_back("Scenes/MainMenu.json");
  needed.push_back(FighterRecord(game::FirstFight::PlayerFighter));
  needed.push_back(FighterRecord(game::FirstFight::OpponentFighter));
  // Added on top of the menu's records, so an online start needs both sets.
  if (options.scene == game::MultiplayerScene::Name || options.scene == game::MultiPlayerSelectionScene::Name) {
    needed.push_back("Scenes/Multiplayer.json");
    needed.push_back(game::MultiPlayerSelectionScene::ValuesPath);
  }
  return needed;
}

std::vector<std::string> StartChecks::RosterFighters(const std::string& contentDir) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(contentDir) / "Fighters", ec)) {
    // The name is the file name without its ending: "RickyValdez.json" lists RickyValdez.
    if (entry.is_regular_file(ec) && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  // Directory order is unspecified; sorting keeps the error text the same on each machine.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> StartChecks::Arenas() {
  // The quick fight's arenas, then the quick brawl's places.
  std::vector<std::string> keys = game::Arena_Script::MapKeys(false);
  for (std::string& key : game::Arena_Script::MapKeys(true)) keys.push_back(std::move(key));
  return keys;
}

std::string StartChecks::Check(const RunnerOptions& options) {
  std::error_code ec;
  // Comes first, because a missing folder would give an empty roster and the fighter's name would
  // be blamed.
  if (!fs::is_directory(options.contentDir, ec)) return "no content folder '" + options.contentDir + "'";
  // Checked whatever the start scene, so that a mistyped name is never silently ignored.
  const std::vector<std::string> roster = RosterFighters(options.contentDir);
  for (const auto& [flag, name] : {std::pair{"--fighter", &options.fighter}, {"--opponent", &options.opponent}}) {
    if (!Listed(roster, *name)) {
      return "no roster fighter named '" + *name + "' (" + flag + " takes one of: " + Joined(roster) + ")";
    }
  }
  const std::vector<std::string> arenas = Arenas();
  if (!Listed(arenas, options.arena)) {
    return "no arena named '" + options.arena + "' (--arena takes one of: " + Joined(arenas) + ")";
  }
  std::vector<std::string> missing;
  for (const std::string& record : NeededRecords(options)) {
    // A record may be a file or a folder. One that cannot be examined counts as missing, and the
    // loop goes on so that the message names all of them.
    if (!fs::exists(fs::path(options.contentDir) / record, ec)) missing.push_back(record);
  }
  if (!missing.empty()) {
    return "the content folder '" + options.contentDir + "' lacks " + Joined(missing);
  }
  return "";
}

}  // namespace runner
