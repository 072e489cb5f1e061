#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/economy/Achievement.h"

namespace engine {
class MethodTable;
}

namespace game {

class MissionPrefab;

// The missions screen: for each category (quick fight, tournament, challenges, multiplayer)
// one row with the next open mission and the category's progress; it also writes the
// categories' done counters.
class achievmentsystem_base : public engine::Component {
 public:
  enum class SortingType { alle = 0, unlocked = 1, done = 2 };

  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  // The development builds' key A builds the rows again.
  void Update() override;

  // Shows all rows, only the rows of entries not unlocked, or only the unlocked ones.
  void xsort(std::int32_t x);
  void ScrollBarRefresh();
  // Redraws the rows of the entries of that name.
  void unlock(std::string name);
  // Creates one row per entry under `list` (earlier rows are removed first).
  void createAll();

  engine::Ref<engine::GameObject> achievmentPrefab;
  engine::Ref<engine::GameObject> list;
  std::vector<Achievement> achievments;
  bool debugout = true;
  std::vector<engine::Ref<MissionPrefab>> QuickFightList, TournamentList, ChallangeList, MultiplayerList, MissionList;
  engine::Ref<engine::GameObject> ScrollbarGO;

 private:
  void LoadMissions();
  void Refresh();
};

}  // namespace game
