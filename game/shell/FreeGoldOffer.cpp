/*
 * Sends the player to an offer page and later turns the server's reply into gold. The identifier
 * read at start feeds both the link's hash and the claim form. Opening a link arms a flag that the
 * pause and focus callbacks consume for a single cloud pull. A claim runs as a routine: wait,
 * post, poll until done, parse, then show or credit each reward.
 */
#include "game/shell/FreeGoldOffer.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/data/Sha256.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
#include "engine/services/Services.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Text.h"
#include "game/cloud_save/UploadDB.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/common/Wallets.h"
#include "game/shell/AffiliateReply.h"
#include "game/sync/ServerCall.h"

namespace game {

namespace {

constexpr const char* kOfferSync = "_OfferSync";
constexpr std::uint64_t kMaxReplyBytes = 64 * 1024;

}  // namespace

void FreeGoldOffer::RegisterMethods(engine::MethodTable& table) {
  table.Add("OpenLink", &FreeGoldOffer::OpenLink);
  table.Add("CheckForRewards", &FreeGoldOffer::CheckForRewards);
}

void FreeGoldOffer::Start() {
  // While the stores are closed the identifier keeps its present value, which is empty unless
  // something else set it.
  if (engine::Stores::IsOpen()) android_id = engine::Stores::Device().Value();
}

std::string FreeGoldOffer::OfferLink(const std::string& link, const std::string& deviceId) {
  const std::string hash = engine::Sha256::Hex(deviceId);
  const std::string placeholder = Placeholder;
  std::string out = link;
  // The search resumes behind the inserted hash, so inserted text is never scanned again. A link
  // that holds the 14-character placeholder twice gets the 64-digit hash in both places, and one
  // without it comes back unchanged.
  for (std::size_t at = out.find(placeholder); at != std::string::npos; at = out.find(placeholder, at + hash.size())) {
    out.replace(at, placeholder.size(), hash);
  }
  return out;
}

void FreeGoldOffer::OpenLink(const std::string& link) {
  if (engine::Services::Urls().OpenUrl(OfferLink(link, android_id))) {
    Transcript::Current().Add("Offers: the offer wall opened");
  }
  // Set even when the page did not open; only the transcript line depends on success.
  buttonClicked = true;
}

void FreeGoldOffer::OnApplicationPause(bool paused) {
  if (!paused) PullOnce();
}

void FreeGoldOffer::OnApplicationFocus(bool focused) {
  if (focused) PullOnce();
}

void FreeGoldOffer::PullOnce() {
  // One return to the app can raise both the pause and the focus callback. The first one through
  // clears the flag and stores the mark, so the second stops here, as do returns after later link
  // openings.
  if (!buttonClicked || Stores::Prefs().GetInt(kOfferSync) != 0) return;
  if (UploadDB* cloud = udb.Get()) cloud->UpdateDB_MainMenu();
  Stores::Prefs().SetInt(kOfferSync, 1);
  buttonClicked = false;
}

void FreeGoldOffer::CheckForRewards() {
  // The blocker covers the whole claim, including the one-second delay, and comes down in Claim
  // once the request is done.
  if (engine::GameObject* blocker = blockerPanel.Get()) blocker->SetActive(true);
  StartRoutine(Claim(ClaimDelaySeconds));
}

engine::Routine FreeGoldOffer::Claim(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  engine::HttpForm form;
  form.AddField("boxing_device_id", android_id);
  // A time-out of its own: a post that hangs would keep the blocker up for good.
  engine::HttpRequestOptions options = engine::HttpRequestOptions::Timeout(ClaimTimeoutSeconds);
  options.maxResponseBytes = kMaxReplyBytes;
  std::shared_ptr<engine::HttpRequest> request =
      engine::Network::Http().PostForm(ServerCall::BaseUrl() + "claim_affiliate.php", form, options);
  while (!request->IsDone()) co_await engine::NextFrame();
  // Lifted before the outcome is looked at, so a failed request or an unreadable reply also gives
  // the screen back.
  if (engine::GameObject* blocker = blockerPanel.Get()) blocker->SetActive(false);
  if (!request->Succeeded()) {
    engine::Log::Warning("Offers: the claim failed: {0}", request->Error());
    co_return;
  }
  const std::string text = request->Text();
  engine::Log::Info("{0}", text);
  const auto rewards = AffiliateReply::Parse(text);
  if (!rewards) {
    engine::Log::Warning("Offers: the claim's reply is not a list of rewards");
    co_return;
  }
  // Entries are handled one by one: an invalid entry is logged and skipped without stopping those
  // after it, and each valid amount makes its own wallet change and upload.
  for (const AffiliateReply::Reward& reward : *rewards) {
    switch (reward.kind) {
      case AffiliateReply::Kind::Null:
        ShowNoReward();
        engine::Log::Info("No gold earned yet, gold is null!");
        break;
      case AffiliateReply::Kind::Zero:
        ShowNoReward();
        engine::Log::Info("No gold earned yet!");
        break;
      case AffiliateReply::Kind::Amount:
        Credit(reward.amount);
        break;
      case AffiliateReply::Kind::Invalid:
        engine::Log::Warning("Offers: a reward that is no whole positive amount is not credited");
        break;
    }
  }
}

void FreeGoldOffer::ShowNoReward() {
  engine::GameObject* panel = noRewardPanel.Get();
  if (panel == nullptr) return;
  panel->SetActive(true);
  // The animation is optional; without an animator the panel still appears and is still hidden
  // after ten seconds.
  if (auto* animator = panel->GetComponent<engine::Animator>()) animator->Play("NoRewardYetMove");
  Transcript::Current().Add("Offers: no gold earned yet");
  StartRoutine(HideNoReward());
}

engine::Routine FreeGoldOffer::HideNoReward() {
  co_await engine::WaitForSeconds(NoRewardShownSeconds);
  if (engine::GameObject* panel = noRewardPanel.Get()) panel->SetActive(false);
}

void FreeGoldOffer::Credit(std::int32_t amount) {
  engine::Log::Info("Earned from offers: {0} gold!", amount);
  if (engine::GameObject* panel = rewardPanel.Get()) panel->SetActive(true);
  if (engine::Text* text = rewardAmountText.Get()) text->SetText(std::to_string(amount));
  // The wallet is changed before the counter is looked up, so a scene without the points bar loses
  // only the display, not the gold. The returned total goes to the counter, while the reward panel
  // shows just this amount.
  const std::int32_t gold = Wallets::Add("Gold", amount);
  if (engine::GameObject* bar = engine::GameObject::Find("All_GlobalPoints_Prefab")) {
    if (engine::Transform* counter = TransformDeepChildExtension::FindDeepChild(bar->GetTransform(), "Gold")) {
      if (auto* text = counter->GetGameObject().GetComponent<engine::Text>()) text->SetText(std::to_string(gold));
    }
  }
  Transcript::Current().Add("Offers: +" + std::to_string(amount) + " Gold");
  // Uploading comes after the wallet change, so the new gold is already in place when the cloud
  // save is pushed.
  if (UploadDB* cloud = udb.Get()) cloud->UploadToDB();
}

}  // namespace game
