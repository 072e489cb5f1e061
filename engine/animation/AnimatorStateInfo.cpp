/*
 * Decides whether a query names the state in a snapshot, either by its bare name or with the
 * layer's name and a dot in front.
 */
#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
  if (name.empty()) {
    return false;
  }
  if (stateName == name) {
    return true;
  }
  // The length test comes first and keeps the index in range: "Base.Run" has 8 characters, 4 + 1 +
  // 3.
  return stateName.size() == layerName.size() + 1 + name.size() && stateName.substr(0, layerName.size()) == layerName &&
         stateName[layerName.size()] == '.' && stateName.substr(layerName.size() + 1) == name;
}

}  // namespace engine
