#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace game {

class UploadDB;

// The free-gold offer wall: opens the outside offer page for this device, and asks the game
// server ("claim_affiliate.php") what the device earned there, credits it to Gold and pushes
// the cloud save. The first return to the app after the page was opened pulls the cloud save
// once per installation ("_OfferSync").
class FreeGoldOffer : public engine::Component {
 public:
  static constexpr const char* Placeholder = "YourTrackingID";
  static constexpr float ClaimDelaySeconds = 1.0f;
  static constexpr float NoRewardShownSeconds = 10.0f;
  static constexpr int ClaimTimeoutSeconds = 15;

  static void RegisterMethods(engine::MethodTable& table);
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  // The offer button: the page's address with the placeholder replaced by the identifier's
  // SHA-256 (the outside page never sees the identifier itself).
  void OpenLink(const std::string& link);
  // The claim button.
  void CheckForRewards();
  // The address OpenLink opens for this link and identifier.
  static std::string OfferLink(const std::string& link, const std::string& deviceId);

  std::string android_id;
  bool buttonClicked = false;
  engine::Ref<UploadDB> udb;
  engine::Ref<engine::GameObject> blockerPanel;
  engine::Ref<engine::GameObject> rewardPanel;
  engine::Ref<engine::GameObject> noRewardPanel;
  engine::Ref<engine::Text> rewardAmountText;

 private:
  void PullOnce();
  void ShowNoReward();
  void Credit(std::int32_t amount);
  engine::Routine Claim(float waitTime);
  engine::Routine HideNoReward();
};

}  // namespace game
