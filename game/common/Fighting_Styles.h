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
  // The template path of a style name: "Styles/" + the name, with the eighth style's three
  // spellings ("OLD SCHOOL", "OLD_SCHOOL", the enumeration's "OLD_SCHOOLD") all naming
  // "Styles/OLD SCHOOL".
  static std::string PathOf(const std::string& styleName);
  // The style record of that path, or null (logged by the loader).
  static Fighting_Styles* Find(const std::string& styleName);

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
