#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class FighterStats;
class InfoBorderSendAnimation;

// The abilities of the fighters a screen shows: the stored career picks copied into a record,
// each owned ability as an icon in the player's slots, and an info border whose panel explains
// the clicked icon.
class LoadSpecialAbilities : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  // Sets the record's flag of every ability whose preference is 1; clears none. The fight's
  // career picks come through here too.
  static void LoadSpecialAbillities(FighterStats& fighterStats_Script);
  // Fill the icon slots of player 1 or 2 from a record's flags, in table order.
  void ShowAbilitesPlayer1(FighterStats& record);
  void ShowAbilitesPlayer2(FighterStats& record);
  // A click on an icon slot: the first opens the info border, the repeat from its animation
  // shows the icon's panel.
  void ClickOnAbilittyP1(std::int32_t ButtonInt);
  void ClickOnAbilittyP2(std::int32_t ButtonInt);

  std::shared_ptr<engine::Sprite> DummySprite;
  std::vector<std::shared_ptr<engine::Sprite>> AbillitesSprite;
  // Icon slots (each with an image and a button) and info panels (each with an image).
  std::vector<engine::Ref<engine::GameObject>> Player1Abilites;
  std::vector<engine::Ref<engine::GameObject>> Player2Abilites;
  std::vector<engine::Ref<engine::GameObject>> Player1Infos;
  std::vector<engine::Ref<engine::GameObject>> Player2Infos;
  std::array<bool, 19> flags{};  // not read
  std::int32_t ShowCounterPlayer1 = 0;
  std::int32_t ShowCounterPlayer2 = 0;
  engine::Ref<engine::GameObject> P1_InfoBorderGO;
  engine::Ref<engine::GameObject> P2_InfoBorderGO;
  engine::Ref<InfoBorderSendAnimation> infoSendBtn;
  engine::Ref<InfoBorderSendAnimation> infoSendBtn2;

  // Player 2's slots that always exist: those past its abilities show the empty slot.
  static constexpr std::int32_t Player2Slots = 6;

 private:
  static std::int32_t ShowAbilities(FighterStats& record, std::vector<engine::Ref<engine::GameObject>>& slots,
                                    const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
  static void Click(std::int32_t ButtonInt, engine::GameObject* border,
                    const std::vector<engine::Ref<engine::GameObject>>& slots,
                    const std::vector<engine::Ref<engine::GameObject>>& infos);
};

}  // namespace game
