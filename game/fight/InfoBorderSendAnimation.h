#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace game {

class LoadSpecialAbilities;

// On an ability info border: its opening animation's event repeats the last icon click, which
// then shows the clicked ability's panel.
class InfoBorderSendAnimation : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void LoadAllAbilites();
  void LoadAllAbilites2();

  engine::Ref<LoadSpecialAbilities> loadab;
  std::int32_t LoadButtonInt1 = 0;
  std::int32_t LoadButtonInt2 = 0;
};

}  // namespace game
