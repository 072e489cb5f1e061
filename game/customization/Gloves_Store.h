#pragma once

#include "game/customization/CosmeticStore.h"

namespace engine {
class MethodTable;
class Transform;
}  // namespace engine

namespace game {

// The gloves store of one glove set (MuayThaiBool): a kit dresses gloves, shorts and boots; it shows
// the sold-out state below two offers and sets the change flag on a sale.
class Gloves_Store : public CosmeticStore {
 public:
  static void RegisterMethods(engine::MethodTable& table);
  static const Rules& KindRules();
  const Rules& StoreRules() const override { return KindRules(); }

  engine::Ref<engine::GameObject> GlovesMesh;
  engine::Ref<engine::GameObject> ShortsMesh;
  engine::Ref<engine::GameObject> BootsMesh;

 protected:
  void AfterBuild(bool multiplayer) override;
  void Preview(const SkinScript& offer) override;
};

}  // namespace game
