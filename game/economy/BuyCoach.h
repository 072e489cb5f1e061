#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/common/StyleOwnership.h"

namespace engine {
class MethodTable;
}

namespace game {

// The coach store: each fighting style once, for the style's SilverPrice in Gold. Owned coaches
// are tags of "ALL_MY_COACHES.txt" named after the style object.
class BuyCoach : public engine::Component {
 public:
  static constexpr const char* File = StyleOwnership::StoreWideFile;

  static void RegisterMethods(engine::MethodTable& table);

  // Marks the owned styles.
  void Start() override;
  void Buy_Coach_Store(std::int32_t CoachInt);

  std::vector<engine::Ref<engine::GameObject>> AllSyles;
  std::vector<bool> Owned_Coach;
  std::vector<engine::Ref<engine::GameObject>> OwnedText;
  std::vector<engine::Ref<engine::GameObject>> Coaches;
  engine::Ref<engine::GameObject> GlobalGoldGO;
  engine::Ref<engine::GameObject> BeepSoundGO;

 private:
  void Beep();
  void MarkOwned(std::size_t index);
};

}  // namespace game
