#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}

namespace game {

// One row's entry of the missions screen: a category's next open mission and the category's
// progress.
class Achievement {
 public:
  enum class AchievmentType { QuickFight = 0, Tournament = 1, Challanges = 2, Special = 3, Multiplayer = 4 };
  static constexpr const char* IconPath = "Achievment Icons/Mission icon";

  Achievement(std::string name, std::int32_t id, std::string desc, std::int32_t counts, std::int32_t maxCounts,
              bool unlocked, AchievmentType type, std::int32_t colorId, std::string gold, std::string boost,
              std::string abilityPoints);

  // "<counts>/<maxCounts>".
  std::string CountText() const;
  // Redraws the row: the per cent, the count, the lock once every mission is done.
  void unlockthis();

  std::string archievmentName;
  std::int32_t archievmentID = 0;
  std::string archievmentDesc;
  std::shared_ptr<engine::Sprite> archievmentIcon;
  std::int32_t counts = 0;
  std::int32_t maxCounts = 0;
  bool unlocked = false;
  std::string gold, boost, abillitypoints;
  std::int32_t colorid = 0;
  AchievmentType archievment_Type = AchievmentType::QuickFight;
  engine::Ref<engine::GameObject> ui_this;
  float procent = 0.0f;
};

}  // namespace game
