#pragma once

namespace game {

// "Missions": the missions screen (achievmentsystem_base), one row per category with its next
// open mission, the row filters and the currency bar.
class MissionsScene {
 public:
  static constexpr const char* Name = "Missions";

  static void Register();
  static void Build();
};

}  // namespace game
