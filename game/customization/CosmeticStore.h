#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/common/PlaySingleAudio.h"
#include "game/customization/CosmeticCatalogue.h"
#include "game/customization/SkinScript.h"
#include "game/economy/GlobalExpScript.h"
#include "game/economy/GlobalGoldScript.h"

namespace engine {
class Text;
}

namespace game {

// What the four cosmetic stores share: the offer list built once from the kind's catalogue (the
// items neither starters nor owned, under the kind's further conditions), one offer shown at a
// time with its price and preview, the purchase for Gold first, else Silver, through the wallet
// counters, and the sold-out state. Each store names its kind's rules and preview.
class CosmeticStore : public engine::Component {
 public:
  enum class Opening {
    ShowPageThenStep,  // shows its page, then the sold-out state or a step left
    Step,              // the sold-out state or a step left
    SoldOutOnly,       // the sold-out state, else nothing until the first step
    None,              // no opening: steps left when created
  };
  struct Rules {
    CosmeticCatalogue::Kind kind;
    bool skipsEmptyName;   // an item with an empty name is never offered
    bool testsNotInStore;  // a NotInStore item is never offered
    bool matchesMuayThai;  // the item's MuayThai flag must equal the store's MuayThaiBool
    std::size_t minimum;   // fewer offers show the sold-out state
    Opening opening;
    bool setsChangeFlag;  // a sale sets "_ChangedData"
  };

  // Builds the offer list, then does what the store does in the game mode.
  void Start() override;

  void Activate_Visual_Store();
  void SwipeLeft() { Step(-1); }
  void SwipeRight() { Step(1); }
  void Buy();
  void Hide_Show_GOS();

  // The offer list, in catalogue order; it only shrinks.
  std::vector<engine::Ref<SkinScript>> Offers;
  std::string SavedString;
  std::int32_t Cursor = 0;
  std::vector<engine::Ref<engine::GameObject>> Hide;
  std::vector<engine::Ref<engine::GameObject>> Show;
  engine::Ref<GlobalGoldScript> Gold_GO;
  engine::Ref<GlobalExpScript> Global_Silver;
  engine::Ref<PlaySingleAudio> BeepSoundGO;
  engine::Ref<engine::Text> Short_Price_Text_Gold;
  engine::Ref<engine::Text> Short_Price_Text_Silver;
  bool MuayThaiBool = false;  // the gloves stores: which set this store sells

  virtual const Rules& StoreRules() const = 0;

 protected:
  // Shows the offer on the store's preview.
  virtual void Preview(const SkinScript&) {}
  // What the store does after building its list in the mode "Multiplayer" (or in any mode).
  virtual void AfterBuild(bool multiplayer) = 0;
  // The store page's own part of the opening.
  virtual void OpenPage() {}

 private:
  void Step(int delta);
  bool Offered(const SkinScript& item);
  std::string Name() const;
};

}  // namespace game
