#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class MethodTable;
class Text;
}  // namespace engine

namespace game {

class LevelRewards;

// The player level (1 to 21) driven by the stored experience: when its scene starts it raises
// at most one level, pays that level's reward and draws the level bar, the level-up panel and,
// on request, the information panel.
class LevelScript : public engine::Component {
 public:
  static constexpr std::int32_t MaxLevel = 21;
  static constexpr std::int32_t TableSize = 25;
  static constexpr float FirstRunDelay = 0.1f;
  static constexpr const char* ExperienceKey = "Experience";
  static constexpr const char* LevelKey = "Experience_Level";
  static constexpr const char* RequirementKey = "Experience_NextLevelXP";

  // Natural order of names: digit runs compare as numbers ("Level2" before "Level10"), and a
  // name with fewer parts sorts after one with more ("Level" after "Level1").
  class NaturalSortComparer {
   public:
    int Compare(const std::string& x, const std::string& y) const;
    // Untyped: an empty value is missing; anything but two strings throws.
    int Compare(const std::any& x, const std::any& y) const;
    // The parts of a name: blanks removed, split at runs of decimal digits (kept as parts).
    static std::vector<std::string> Split(const std::string& name);
  };

  static void RegisterMethods(engine::MethodTable& table);
  // Experience needed to leave each level: 0, 500, then each entry 1.2 times the last.
  static const std::vector<std::int32_t>& Requirements();

  void Awake() override;
  void Start() override;

  void CheckLevelReq();
  void CreateOrUpdateLevel();
  void CheckLevel();
  void LevelUP();
  void CurrentLevel();
  void OpenInfoPanel();

  std::vector<std::int32_t> levelRequirements;
  std::int32_t currentXP = 0;
  std::int32_t currentLevel = 0;
  std::int32_t nextLevelRequirement = 0;
  std::vector<engine::Ref<engine::GameObject>> levelRewards;
  engine::Ref<LevelRewards> currentLevelReward, nextLevelReward;

  engine::Ref<engine::GameObject> levelFrame;
  engine::Ref<engine::Image> levelSlider, levelSliderBG;
  engine::Ref<engine::Text> levelNumber;

  engine::Ref<engine::GameObject> levelInfoPanel;
  engine::Ref<engine::Text> levelInfoCurrentLevel, levelInfoNextLevel, levelInfoLevelProgress;
  engine::Ref<engine::Text> levelInfoGoldCurrentLevel, levelInfoGoldNextLevel, levelInfoUnlockedDesc;
  engine::Ref<engine::Image> levelInfoProgressBar;

  engine::Ref<engine::GameObject> updatePanel;
  engine::Ref<engine::Text> currentLevelText, nextLevel, levelProgress, goldCurrentLevel, goldNextLevel, unlockedDesc;

 private:
  engine::Routine FirstRun();
  void PayReward(const LevelRewards& reward);
  void SetFill(const engine::Ref<engine::Image>& image, float fill);
  // The stored level inside 1 to MaxLevel (a value outside is clamped and logged).
  std::int32_t StoredLevel() const;
  std::int32_t Requirement(std::int32_t level) const;
  void LogProgress(float fill) const;
};

}  // namespace game
