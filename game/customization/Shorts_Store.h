#pragma once

#include "game/customization/CosmeticStore.h"

namespace engine {
class MethodTable;
class Transform;
}  // namespace engine

namespace game {

// The shorts store: previews the offer on the shorts model; in the mode "Multiplayer" it opens at once.
class Shorts_Store : public CosmeticStore {
 public:
  static void RegisterMethods(engine::MethodTable& table);
  static const Rules& KindRules();
  const Rules& StoreRules() const override { return KindRules(); }

  engine::Ref<engine::GameObject> ShortsMesh;
  engine::Ref<engine::GameObject> Shorts_GO;
  engine::Ref<engine::GameObject> VisualBtnGO;
  engine::Ref<engine::GameObject> NormalBacktnGO;
  engine::Ref<engine::GameObject> BackBtn_Multiplayer_GO;

 protected:
  void AfterBuild(bool multiplayer) override;
  void OpenPage() override;
  void Preview(const SkinScript& offer) override;
};

}  // namespace game
