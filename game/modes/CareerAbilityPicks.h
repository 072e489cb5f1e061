#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class MethodTable;
}  // namespace engine

namespace game {

// The career ability panel of "My_LW_Fighter": six tiers of three abilities, tier k open from
// career stage 10 k; one pick per open tier, stored as global preference flags; a one-time
// notice when a tier opens.
class CareerSpecialAbillities : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  static constexpr std::int32_t Tiers = 6;
  static constexpr std::int32_t PicksPerTier = 3;
  // The preference keys of picks 1 to 18, in pick order, then the nineteenth read-only key.
  static const std::array<const char*, 19>& Keys();

  // The panel's opening: unlocks the reached tiers, shows a new tier's notice and the picks.
  void CheckIfYourFighter();
  // A pick button, 1 to 18.
  void ClickOnSpecialAbility(std::int32_t SpecialAbilityInt);
  void LoadSpecialAbillities();

  // The stored picks, by key order (18 picks, then "ClinchOnCriticalEvent_Bool").
  std::array<bool, 19> flags{};
  std::int32_t CurrentStageCounter = 0;
  std::int32_t StageInt = 0;
  // Per tier, its three pick buttons (each with an image and a button) and the picked image.
  std::array<std::vector<engine::Ref<engine::GameObject>>, Tiers> Stage;
  std::array<engine::Ref<engine::Image>, Tiers> Stage_Abillity;
  engine::Ref<engine::GameObject> ShowFirstTimeBorder, ShowNewCarrerStageBorder;

 private:
  void ShowPick(std::int32_t tier, std::int32_t position);
};

}  // namespace game
