#pragma once

#include <string>
#include <variant>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioListener;
class GameObject;
class MethodTable;
}  // namespace engine

namespace game {

class Movie_Picutre_Downloader;

// The cross-promotion on the main menu: polls the reward server once on the first frame, pays
// the reward of a promoted version once it is installed on this device, and now and then shows
// the promotion's video or picture in the reward panel, fetching them first.
class My_Reward_Server_System : public engine::Component {
 public:
  static constexpr int RewardGold = 1000;
  static constexpr int ReplyTokens = 10;
  static constexpr const char* DownloaderName = "Picture_Movie_Downloader";
  static constexpr const char* ShowCounterKey = "RewardShowCounter_Local";

  // Preference keys, v joined as a decimal number.
  static std::string VersionShowCounterKey(int v) { return "CurrentServerVersionShowCounter" + std::to_string(v); }
  // The version whose reward this device was paid: a server still reporting it due pays
  // nothing again.
  static std::string PaidKey(int v) { return "Reward_Paid_ServerVersion" + std::to_string(v); }
  // A promotion check with `checks` made so far is due at the start count, or at every
  // multiple of the interval (an interval of 0: only at 0).
  static bool PromotionDue(int checks, int startShowUp, int repeatInterval);

  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  engine::Routine Poll();
  // Stores the next token in the field of its number (1 to 10).
  void ReadReply(const std::string& reply);

  // Buttons.
  void HideRewardPanel();
  void DownloadNewGameBtnKelvra();
  void DownloadNewGameBtnOrvik();
  void Upate_CollectedVersion();

  // Reply fields, by token number.
  int collectedVersion = 0;
  int ServerVersion = 0;
  std::string GameLink;
  std::string Video;
  int RewardRepeat_Intervall = 0;
  int StartRewardShowUp = 0;
  int RecievedReward = 0;
  std::string PictureLink;
  int HowOftenToShowInGeneral = 0;
  std::string VideoLink;

  int THIS_GAME_VERSION = 0;
  engine::Ref<engine::GameObject> RewardPannelGO;
  engine::Ref<engine::GameObject> RewardImage;
  engine::Ref<engine::GameObject> DL_BackgroundGO;
  engine::Ref<engine::AudioListener> AudioSource;
  engine::Ref<engine::GameObject> SpecialOfferBtn;
  engine::Ref<engine::GameObject> VideoPlayerGO;
  engine::Ref<engine::GameObject> VideoBorderGO;
  std::string android_id;
  int DownloadCounterInt = 0;
  std::string DL_FileName = "Reward.png";
  std::string docPath;
  bool isPaused = false;
  // The store ids the two buttons open: the maker's other game, and this game.
  std::string OtherGameStoreId;
  std::string ThisGameStoreId;
  // The version this visit paid the reward for (0: none); the transcript reads it.
  int paidVersion = 0;

 private:
  using Field = std::variant<int My_Reward_Server_System::*, std::string My_Reward_Server_System::*>;
  static const Field kFields[ReplyTokens];

  void PayReward();
  void PromotionCheck();
  void VideoDisplay();
  void PictureDisplay();
  // A medium missing when shown: both downloads again, from the main medium's link.
  void FetchAgain();
  // A copy of the downloader template, active, named `name` when given.
  Movie_Picutre_Downloader* NewDownloader(const std::string& name);
  bool IsVideoPromotion() const { return Video == "true"; }
};

}  // namespace game
