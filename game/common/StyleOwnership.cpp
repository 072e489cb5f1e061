/*
 * Keeps style ownership as tags in a text file per fighter, so that owning a style means its tag
 * exists, whatever value it holds. Owns and Record build the same address from FileOf and the
 * style's name; a change to one must be made in both.
 */
#include "game/common/StyleOwnership.h"

#include "engine/core/Log.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/Fighting_Styles.h"
#include "game/common/Stores.h"

namespace game {

std::string StyleOwnership::FileOf(const std::string& fighterName, Variant variant) {
  return (variant == Variant::Multiplayer ? "ALL_MY_COACHES_Multiplayer" : "ALL_MY_COACHES") + fighterName + ".txt";
}

bool StyleOwnership::Owns(const std::string& fighterName, const Fighting_Styles& style, Variant variant) {
  if (style.AvaibleOnStart) {
    return true;
  }
  // Starters have returned by now, without touching the stores. For the rest, closed stores or a
  // refused name read as not owned.
  const std::string file = FileOf(fighterName, variant);
  return Stores::Ready() && Stores::ValidSaveName(file) && Stores::Saves().Exists(Stores::Address(file, style.Name()));
}

bool StyleOwnership::Record(const std::string& fighterName, const Fighting_Styles& style, Variant variant) {
  const std::string file = FileOf(fighterName, variant);
  if (!Stores::Ready() || !Stores::Saves().Save(Stores::Address(file, style.Name()), style.Name()).Ok()) {
    engine::Log::Error("StyleOwnership: {0} could not be written; {1} is not recorded", file, style.Name());
    return false;
  }
  return true;
}

}  // namespace game
