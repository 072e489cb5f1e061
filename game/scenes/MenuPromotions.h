#pragma once

namespace engine {
class GameObject;
}

namespace game {

class UploadDB;

// The main menu's promotions: the pre-registration promotion "Promotion Backdrop" with its
// panel "Pre-Register Promotion" (a strip along the top that takes no touches but its
// buttons), and the offer wall behind "Main Menu/Offers": the pop-up "Offer Wall" with the
// offer page, the claim and the pre-registration gift, the claim's "Offer Blocker" and its
// answers "Offer Reward" and "No Offer Reward".
class MenuPromotions {
 public:
  static void Build(engine::GameObject* canvas, engine::GameObject* menu, UploadDB* cloudSave);
};

}  // namespace game
