/*
 * Builds the template path of a fighting-style name and loads the record there, with both
 * underscore spellings of one style led to the same file.
 */
#include "game/common/Fighting_Styles.h"

#include "engine/core/Resources.h"

namespace game {

std::string Fighting_Styles::PathOf(const std::string& styleName) {
  if (styleName == "OLD_SCHOOL" || styleName == "OLD_SCHOOLD") return "Styles/OLD SCHOOL";
  return "Styles/" + styleName;
}

Fighting_Styles* Fighting_Styles::Find(const std::string& styleName) {
  return engine::Resources::Load<Fighting_Styles>(PathOf(styleName));
}

}  // namespace game
