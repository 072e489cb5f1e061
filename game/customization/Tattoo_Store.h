#pragma once

#include "game/customization/CosmeticStore.h"

namespace engine {
class MethodTable;
class Transform;
}  // namespace engine

namespace game {

// The tattoo store: no preview, only the price; in the mode "Multiplayer" it opens with its panels.
class Tattoo_Store : public CosmeticStore {
 public:
  static void RegisterMethods(engine::MethodTable& table);
  static const Rules& KindRules();
  const Rules& StoreRules() const override { return KindRules(); }

  engine::Ref<engine::GameObject> VisualPanelGO;
  engine::Ref<engine::GameObject> VisualOverlayPanelGO;
  engine::Ref<engine::GameObject> BackMultiplayerBtn;

 protected:
  void AfterBuild(bool multiplayer) override;
};

}  // namespace game
