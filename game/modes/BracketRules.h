#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class FighterStats;

// The rules the challenge hub and the older play-off bracket share: a ladder's strength order
// with the player's own fighter giving way to a dummy, the rounds of an eight-fighter tree by
// the pair rule with the play-off seeding, and the names and icons of its semi-finals and final.
class BracketRules {
 public:
  using FighterList = std::vector<engine::Ref<engine::GameObject>>;

  // Seeding of the seven play-off entrants e0..e6 into the tree's opponents o0..o6: with the
  // player first in the finals file, quarter-finals 0-7, 3-4, 2-5 and 1-6.
  static constexpr std::array<std::size_t, 7> PlayOffSeeds{6, 2, 3, 1, 4, 0, 5};

  // The template "Fighters/<name>" with its fighter record, or null (an empty name, a path).
  static engine::GameObject* Fighter(const std::string& name);

  // Removes every entry of `list` named `mine` and appends `dummy` once per removal (nothing
  // without a dummy); returns how many gave way.
  static std::size_t GiveWay(FighterList& list, const std::string& mine, const engine::Ref<engine::GameObject>& dummy);
  // The ladder order: ascending by integer strength, equal strengths in list order.
  static FighterList Sorted(const FighterList& list);

  // A tree's strength: the float sum of the five stats, not truncated (0 without a record).
  static float Strength(const engine::GameObject* fighter);
  // The pair rule: the first wins when strictly stronger; on equal strength the second.
  static engine::GameObject* Winner(engine::GameObject* first, engine::GameObject* second);

  // The three rounds of a tree: the player and the opponents o0..o6; the player and the winners
  // of (o1, o2), (o3, o4), (o5, o6); the player and the winner of semi-finals 2 and 3. The
  // player always goes on (his progress is the stage). The lists are replaced.
  struct Rounds {
    FighterList& quarterFinals;
    FighterList& semiFinals;
    FighterList& final;
  };
  static void Play(engine::GameObject* player, const FighterList& opponents, Rounds rounds);
  // The player's opponent at a stage: quarter-final (0 or less), semi-final (1), final (2 on).
  static engine::GameObject* Opponent(std::int32_t stage, const Rounds& rounds);

  // The play-off entrants of "My_CyberLeague_PlayOffs_Finals.txt" with `player` first: found at
  // another place, the file is rewritten with the two swapped. Nothing (logged) when the player
  // is not among them.
  static std::optional<std::vector<std::string>> PlayerFirst(const std::string& player);
  // The seeded opponents o0..o6 of the entrants e0..e6 (the finals' places 1 to 7).
  static FighterList Seeded(const FighterList& entrants);
  // The play-offs' opponents: the entrants with `player` first, seeded; nothing (logged) when
  // the player is not among them or an entrant names no fighter.
  static std::optional<FighterList> PlayOffOpponents(const std::string& player);

  // How a screen names its tree's fighters: the hub by Surname in the quarter- and semi-finals
  // and "ShownName Surname" in the final, the older bracket by ShownName throughout.
  enum class Naming { Hub, ShownNames };
  // A fighter's quarter- and semi-final name; the player's custom fighter's from its save file.
  static std::string NameOf(const FighterStats& fighter, Naming naming, bool fromSaveFile);
  // The player's own custom fighter (one of the three custom-fighter flags set).
  static bool IsCustom(const FighterStats& fighter);

  // The semi-final and final slots `CalcNames` fills at a stage: from stage 1 the semi-finals,
  // at stage 2 the final; a slot whose fighter has no record stays as it is.
  struct Slot {
    std::string name;
    std::shared_ptr<engine::Sprite> icon;
    bool custom = false;  // the fighter is one of the player's custom fighters
  };
  struct Names {
    std::vector<std::optional<Slot>> semiFinals, final;
    // A semi-final or final name was filled.
    bool Filled() const;
    // One of the player's custom fighters is among the filled semi-finalists.
    bool CustomSemiFinalist() const;
  };
  // `me` is the player's fighter (the custom fighter's slot 0 reads its save file).
  static Names CalcNames(const FighterList& semiFinals, const FighterList& final, std::int32_t stage,
                         const FighterStats* me, Naming naming);
  // Every semi-final and final text "-", then the filled slots' names and icons.
  struct Widgets {
    const std::vector<engine::Ref<engine::Text>>& semiFinalNames;
    const std::vector<engine::Ref<engine::Image>>& semiFinalIcons;
    const std::vector<engine::Ref<engine::Text>>& finalNames;
    const std::vector<engine::Ref<engine::Image>>& finalIcons;
  };
  static void Show(const Names& names, const Widgets& widgets);

  // The current match of a stage: "<player> VS " and the quarter-final name slot 1 at stage 0,
  // else the opponent's ShownName; the semi-final icons (stage 0) and the final icons (stages 0
  // and 1) show the undecided picture.
  struct MatchWidgets {
    const std::vector<engine::Ref<engine::Text>>& quarterFinalNames;
    const std::vector<engine::Ref<engine::Image>>& semiFinalIcons;
    const std::vector<engine::Ref<engine::Image>>& finalIcons;
    const engine::Ref<engine::Text>& currentMatch;
    const std::shared_ptr<engine::Sprite>& emptyBanner;
  };
  static void ShowMatch(std::int32_t stage, const std::string& player, const Rounds& rounds,
                        const MatchWidgets& widgets);

  // The mode tabs: one lit white, or all grey (0.5, 0.5, 0.5, 1).
  static void LightTab(const std::vector<engine::Ref<engine::Image>>& tabs, std::int32_t tab);
  static void GreyTabs(const std::vector<engine::Ref<engine::Image>>& tabs);
};

}  // namespace game
