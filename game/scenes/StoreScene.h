#pragma once

namespace game {

// "Store": the fighter store (a preview of each roster fighter on sale, swiped through and
// bought for Gold) and the coach store (each fighting style that costs, bought once for Gold).
class StoreScene {
 public:
  static constexpr const char* Name = "Store";

  static void Register();
  static void Build();
};

}  // namespace game
