#pragma once

#include "game/customization/CosmeticStore.h"

namespace engine {
class MethodTable;
class Transform;
}  // namespace engine

namespace game {

// The hair store: shows only the offered hair on the preview head; in the mode "Multiplayer" it opens
// at once.
class Hair_Store : public CosmeticStore {
 public:
  static void RegisterMethods(engine::MethodTable& table);
  static const Rules& KindRules();
  const Rules& StoreRules() const override { return KindRules(); }

  engine::Ref<engine::Transform> HeadPlayer1Bone;

 protected:
  void AfterBuild(bool multiplayer) override;
  void Preview(const SkinScript& offer) override;
};

}  // namespace game
