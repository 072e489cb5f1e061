#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/GameContent.h"
#include "game/common/Stores.h"
#include "game/modes/CareerStageSwiping.h"
#include "game/scenes/GameSetup.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/game/support/TempStores.h"

namespace gametest {

// The shipped content folder.
inline std::string ShippedContent() {
  const char* root = std::getenv("PROJECT_SOURCE_DIR");
  return std::string(root != nullptr ? root : ".") + "/content";
}

// A roster of fighter records written as content files, for the career and league draws.
class RosterFolder {
 public:
  struct Fighter {
    std::string name;
    std::string weightClass;
    int total = 500;  // spread evenly over the five stats
    std::vector<std::string> flags;
  };

  void Add(const Fighter& fighter) {
    std::filesystem::create_directories(dir_.Path() / "Fighters");
    std::ofstream out(dir_.Path() / "Fighters" / (fighter.name + ".json"));
    const float stat = static_cast<float>(fighter.total) / 5.0f;
    out << "{\"FighterStats\": {\"Name\": \"" << fighter.name << "\", \"ShownName\": \"" << fighter.name
        << "\", \"Surname\": \"S\", \"weightclass\": \"" << fighter.weightClass << "\"";
    for (const char* s : {"Health", "Power", "Speed", "Stamina", "Defense"}) out << ", \"" << s << "\": " << stat;
    for (const std::string& flag : fighter.flags) out << ", \"" << flag << "\": true";
    out << "}}\n";
  }
  // `count` fighters "<prefix>0".. of one class, strengths from `from` up by `step`.
  void AddMany(const std::string& prefix, int count, const std::string& weightClass, int from, int step,
               std::vector<std::string> flags) {
    for (int i = 0; i < count; ++i) Add({prefix + std::to_string(i), weightClass, from + i * step, flags});
  }
  // The custom lightweight career fighter.
  void AddCareerFighter() {
    Add({"My_LW_Fighter", "Lightweight", 500, {"Your_Customize_Fighter_LW", "Not_In_Career", "YourFighter"}});
  }
  std::string Root() const { return dir_.Path().string(); }

 private:
  engine::TempDirectory dir_;
};

// An engine on a content folder, with fresh stores and a scene of the given name.
class ContentEngine {
 public:
  explicit ContentEngine(const std::string& contentRoot, const std::string& scene = "Career") {
    engine::Resources::SetContentRoot(contentRoot);
    game::GameSetup::RegisterContent();
    engine::SceneManager::RegisterScene(scene, [] {});
    engine::SceneManager::LoadScene(scene);
    engine::Random::InitState(1234);
  }
  ~ContentEngine() { engine::Resources::SetContentRoot(ShippedContent()); }

  static engine::SaveFileStore& Saves() { return game::Stores::Saves(); }
  static engine::PreferenceStore& Prefs() { return game::Stores::Prefs(); }

  engine::Engine engine;
  TempStores stores;
};

// The stored opponent list of a career fighter (empty names where a tag is missing).
inline std::vector<std::string> StoredList(const std::string& fighter) {
  std::vector<std::string> names;
  for (int i = 0; i < game::CareerStageSwiping::Stages; ++i) {
    names.push_back(
        game::Stores::Saves()
            .LoadString(game::Stores::Address(fighter + "Career.txt", "Career_Opponent_Stage" + std::to_string(i)))
            .ValueOr(std::string()));
  }
  return names;
}

}  // namespace gametest
