#pragma once

namespace engine {
class GameObject;
}

namespace game {

class CareerStageSwiping;

// The career hub's part of "Career": on the ladder's object, after the ladder, the owned roster,
// the hub (`Career`) and the prompts (`FirstTimeCareer`); the hub's record and preview texts and
// its fighter arrows ("Career Hub/Left", "Career Hub/Right"), the prompts' panels, and the ability
// panel ("Abilities", opened by "Career Hub/Abilities") with its 18 pick buttons.
class CareerHubUi {
 public:
  static constexpr const char* HubPanel = "Career Hub";
  static constexpr const char* AbilityPanel = "Abilities";

  static void Build(engine::GameObject* canvas, CareerStageSwiping& ladder);
};

}  // namespace game
