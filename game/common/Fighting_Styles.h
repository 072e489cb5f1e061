#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The fighting-style record on every style template under "Styles/". Data only.
class Fighting_Styles : public engine::Component {
 public:
  std::int32_t idleStyle = 0;
  std::string FightingStyle;
  std::string StyleDescription;
  std::int32_t SilverPrice = 0;
  bool AvaibleOnStart = false;
  bool Unlocked = false;
  std::vector<engine::Ref<engine::GameObject>> Standup_List;
  std::vector<engine::Ref<engine::GameObject>> Ground_List;
  std::vector<std::string> Taunts;
};

}  // namespace game
