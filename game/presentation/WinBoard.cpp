#include "game/presentation/WinBoard.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Resources.h"
#include "engine/core/Wait.h"
#include "engine/net/Network.h"
#include "engine/net/Ping.h"
#include "engine/services/Services.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cloud_save/UpdateDatabase.h"
#include "game/common/FighterStats.h"
#include "game/common/FirstFight.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/MissionPrefab.h"
#include "game/common/ModeWords.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/common/Wallets.h"
#include "game/fight/InputScript.h"
#include "game/fight/SpawnScript.h"
#include "game/league/League.h"
#include "game/presentation/Ending.h"
#include "game/shell/LoadLevel.h"
#include "game/sync/MultiplayerEvents.h"
#include "game/sync/MultiplayerResultPost.h"

namespace game {

namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

void Write(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

// Landed and started strikes of one fighter.
struct Strikes {
  std::int32_t punches = 0, kicks = 0, punchesStarted = 0, kicksStarted = 0;
};

Strikes StrikesOf(engine::GameObject* fighter) {
  Strikes s;
  if (fighter == nullptr) return s;
  if (const InputScript* input = fighter->GetComponent<InputScript>()) {
    s = {input->TotalPunches, input->TotalKicks, input->TotalPunchesStarted, input->TotalKicksStarted};
  }
  return s;
}

std::string Whole(float value) {
  return std::to_string(static_cast<long long>(engine::Mathf::RoundHalfAwayFromZero(value)));
}

}  // namespace

void WinBoard::SetText(engine::GameObject& label, const std::string& text) {
  if (auto* shown = label.GetComponent<engine::Text>()) {
    shown->SetText(text);
  }
}

float WinBoard::RewardPoints(float s1, float s2, std::int32_t kicks, std::int32_t punches, bool lost, bool quickFight) {
  // A strength of 0 or less would divide by zero or turn the reward negative.
  if (!(s1 > 0.0f)) s1 = 1.0f;
  if (!(s2 > 0.0f)) s2 = 0.0f;
  float points = s2 * 350.0f / s1 + 200.0f;
  points = points + static_cast<float>(3 * kicks);
  points = (points + static_cast<float>(10 * punches)) * 0.5f;
  if (lost) points = points / 5.0f;
  if (quickFight) points = points * 0.5f;
  return points;
}

std::int32_t WinBoard::GoldStep(float s1) {
  const float step = std::trunc(s1 / 384.6154f);
  if (!(step > 0.0f)) return 0;
  // Strengths of 15385 and more would pass the table: they get its last entry.
  return step >= static_cast<float>(GoldEntries - 1) ? GoldEntries - 1 : static_cast<std::int32_t>(step);
}

std::string WinBoard::Percentage(std::int32_t landed, std::int32_t started) {
  if (started == 0) return "-";
  const float percent = static_cast<float>(landed) / static_cast<float>(started) * 100.0f;
  return Whole(percent) + "%";
}

void WinBoard::Reveal(engine::GameObject* object, bool immediate) {
  if (object == nullptr) return;
  if (immediate) {
    object->SetActive(true);
  } else {
    winboardButtons.emplace_back(object);
  }
}

void WinBoard::ChooseExitButtons(const std::string& mode, bool won) {
  engine::PreferenceStore& prefs = Stores::Prefs();
  const bool final = prefs.GetInt("FinalStageMatch", 0) == 1;
  if (mode == "Career") {
    if (won && final) {
      Reveal(celebrateButton.Get(), false);
      prefs.SetInt("Career_IsBelt", 1);
    } else if (won) {
      Reveal(QuitGO.Get(), false);
    } else {
      Reveal(RematchGO.Get(), false);
      if (final) prefs.SetInt("FinalStageMatch", 0);
    }
  } else if (mode == "QuickFight" || mode == "QuickBrawl") {
    Reveal(RematchGO.Get(), false);
  } else if (mode == "Survival") {
    Reveal(QuitGO.Get(), false);
  } else if (mode == "Multiplayer") {
    MultiplayerBool = true;
    Show(RematchGO.Get(), false);
    ShowFlags();
    // Leaving through the board does not count a second loss.
    if (QuitGO) {
      if (auto* router = QuitGO->GetComponent<LoadLevel>()) router->DoNotCalcLooseBool = true;
    }
    if (Gold_Prices_Int.empty() || Abillity_Int.empty()) {
      const MultiplayerEvents events = MultiplayerEvents::Load();
      if (Gold_Prices_Int.empty()) Gold_Prices_Int = events.Gold_Prices_Int;
      if (Abillity_Int.empty()) Abillity_Int = events.Abillity_Int;
    }
    if (won && prefs.GetInt("MultiplayerWinStreak", 0) == 10) {
      Reveal(celebrateButtonMP.Get(), false);
      Show(QuitGO.Get(), false);
      prefs.SetInt("Career_IsBelt", 1);
      prefs.SetInt("FinalStageMatch", 1);
    } else {
      Reveal(QuitGO.Get(), false);
    }
  } else if (mode == "LW_Challenge" || mode == "HW_Challenge" || mode == "HW_Tournament" ||
             mode == "Rumble_Tournament" || mode == "LW_Tournament") {
    Reveal(QuitGO.Get(), mode == "LW_Tournament" && !final);
    if (final) Reveal(celebrateButton.Get(), false);
  } else if (mode == "Prison_Challenge" || mode == "MW_Challenge" || mode == "MW_Tournament" ||
             mode == "Rumble_Challenge") {
    Reveal(QuitGO.Get(), false);
    if (final) {
      Reveal(mode == "Prison_Challenge"   ? celebrateButtonPrison.Get()
             : mode == "Rumble_Challenge" ? celebrateWZ.Get()
                                          : FinalCareerCelebration130.Get(),
             false);
    }
  } else if (mode == "CyberLeague") {
    Reveal(ContinueLeagueBTN.Get(), true);
  } else if (mode == "CyberLeague_PlayOffs") {
    Reveal(ContinueLeaguePlayOffBTN.Get(), true);
    if (final) Reveal(QuitGO.Get(), true);
  }
}

void WinBoard::ShowMultiplayerPicture() {
  if (auto* picture = GetComponent<engine::Image>(); picture != nullptr && multiplayerWinboard) {
    picture->SetSprite(multiplayerWinboard);
  }
}

void WinBoard::ShowFlags() {
  for (engine::Image* old : {OldImage1.Get(), OldImage2.Get()}) {
    if (old != nullptr) old->GetGameObject().SetActive(false);
  }
  engine::SaveFileStore& saves = Stores::Saves();
  const struct {
    engine::Image* flag;
    const char* address;
  } sides[] = {{Player1Flag.Get(), "My_Multiplayer_Fighter.txt?tag=CountryName"},
               {Player2Flag.Get(), "MultiplayerOpponent.txt?tag=CountryName"}};
  for (const auto& side : sides) {
    if (side.flag == nullptr) continue;
    const std::string country = saves.LoadString(side.address).ValueOr("");
    if (auto sprite = GameContent::LoadSprite("Flags/" + country)) side.flag->SetSprite(sprite);
    side.flag->GetGameObject().SetActive(true);
  }
}

void WinBoard::CheckGameMode() {
  if (modeProgressRan_) return;
  modeProgressRan_ = true;
  const std::string mode = GameModeFile::Read();
  const Ending* ending = Logic() ? Logic()->GetComponent<Ending>() : nullptr;
  const bool won = YouWonByPointsBool || (ending != nullptr && ending->Player1WinsBool);
  if (mode == "Career") {
    CareerProgress(won);
  } else if (const ModeWords* words = ModeWords::Find(mode)) {
    if (words->tournament) {
      TournamentProgress(*words, won);
    } else if (won) {
      ChallengeProgress(*words);
    }
  } else if (mode == "CyberLeague_PlayOffs" && won) {
    PlayOffProgress();
  }
}

std::int32_t WinBoard::StageBank(float s1) {
  return (100 + 25 * GoldStep(s1)) / 6;
}

void WinBoard::BankStage(const ModeWords& words) {
  if (words.bank.empty()) return;
  const SpawnScript* spawn = Logic() ? Logic()->GetComponent<SpawnScript>() : nullptr;
  const float s1 = spawn ? spawn->TotalStrengthP1 : 0.0f;
  TotalStrengF = s1;
  engine::Log::Info("Gold step {0}", GoldStep(s1));
  const std::int32_t banked = StageBank(s1);
  Wallets::Add(words.bank, banked);
  Transcript::Current().Add("Stage banked: " + std::to_string(banked) + " Gold to " + std::string(words.bank));
}

void WinBoard::DeleteRun(const ModeWords& words, bool wonFinal) {
  engine::SaveFileStore& saves = Stores::Saves();
  const bool prison = words.mode == "Prison_Challenge";
  const bool rumble = words.mode == "Rumble_Challenge";
  if (prison && wonFinal) {
    saves.DeleteFile(words.entryFile);
  } else {
    saves.DeleteTag(words.EntryNameAddress());
  }
  if (prison || (rumble && wonFinal)) {
    saves.DeleteFile(words.stageFile);
  } else {
    saves.DeleteTag(words.StageAddress());
  }
  if (!words.tournament) {
    for (std::string_view file : {words.opponentsFile, words.ringsFile}) {
      if (!file.empty() && saves.Exists(file)) saves.DeleteFile(file);
    }
  }
  if (!wonFinal && !words.bank.empty()) Stores::Prefs().DeleteKey(words.bank);
  Transcript::Current().Add("Run deleted: " + std::string(words.mode));
}

std::int32_t WinBoard::MoveStage(const ModeWords& words) {
  engine::SaveFileStore& saves = Stores::Saves();
  const std::string address = words.StageAddress();
  auto stored = saves.LoadInt(address);
  if (!stored) {
    YourStageInt = 1;
    saves.Save(address, 1);
    return 1;
  }
  YourStageInt = stored.Value();
  const char* selected = words.tournament ? "My_Slected_Opponent_Stage_Tournament" : "My_Slected_Opponent_Stage";
  if (YourStageInt != Stores::Prefs().GetInt(selected, 0)) return -1;
  const std::int32_t next = YourStageInt + 1;
  saves.Save(address, next);
  Transcript::Current().Add("Stage: " + std::string(words.mode) + " " + std::to_string(next));
  return next;
}

void WinBoard::TournamentProgress(const ModeWords& words, bool won) {
  engine::PreferenceStore& prefs = Stores::Prefs();
  if (MoveStage(words) < words.FinalStage()) return;
  if (won) {
    TournamentGoldBool = true;
    CalcGoldPrice();
    prefs.SetInt("FinalStageMatch", 1);
    prefs.SetInt("Career_IsBelt", 1);
    prefs.SetInt(words.completionFlag, 1);
  }
  DeleteRun(words, won);
}

void WinBoard::ChallengeProgress(const ModeWords& words) {
  engine::PreferenceStore& prefs = Stores::Prefs();
  const std::int32_t next = MoveStage(words);
  if (next < 0) return;
  BankStage(words);
  if (next < words.FinalStage()) return;
  ChallangeGoldBool = true;
  CalcGoldPrice();
  prefs.SetInt("Career_IsBelt", 1);
  prefs.SetInt("FinalStageMatch", 1);
  prefs.SetInt(words.completionFlag, 1);
  if (words.mode == "Rumble_Challenge") Show(celebrateWZ.Get(), true);
  DeleteRun(words, true);
  if (!words.bank.empty()) {
    if (prefs.HasKey(words.bank)) {
      const std::int32_t bank = prefs.GetInt(words.bank, 0);
      Wallets::Add("Gold", bank);
      prefs.DeleteKey(words.bank);
      Transcript::Current().Add("Bank paid: " + std::to_string(bank) + " Gold");
    }
    Show(QuitGO.Get(), true);
  }
}

void WinBoard::PlayOffProgress() {
  engine::SaveFileStore& saves = Stores::Saves();
  engine::PreferenceStore& prefs = Stores::Prefs();
  const std::string address = Stores::Address(League::PlayOffFile, "PlayOffStage");
  const std::int32_t stage = saves.LoadInt(address).ValueOr(0);
  YourStageInt = stage;
  if (stage != prefs.GetInt("My_Slected_Opponent_Stage_League", 0)) return;
  const std::int32_t unit = prefs.GetInt("LeaguePlayerStrength", 0) / 200;
  if (stage == 0) GiveGoldReward(unit * 3);
  if (stage == 1) GiveGoldReward(unit * 4);
  saves.Save(address, stage + 1);
  Transcript::Current().Add("Stage: CyberLeague_PlayOffs " + std::to_string(stage + 1));
  if (stage + 1 != 3) return;
  GiveGoldReward(unit * 6);
  prefs.SetInt("Career_IsBelt", 1);
  prefs.SetInt("CyberLeague_Completed", 1);
  Show(FinalCareerCelebration130.Get(), true);
  League::ClearLeagueSave();
  Transcript::Current().Add("Run deleted: CyberLeague_PlayOffs");
  Show(ContinueLeaguePlayOffBTN.Get(), false);
  Show(QuitGO.Get(), true);
}

void WinBoard::HandleLooseAfterFight() {
  ChallengeHandleLoose();
}

void WinBoard::ChallengeHandleLoose() {
  const std::string mode = GameModeFile::Read();
  engine::Log::Info("{0}", mode);
  engine::Log::Info("RESET CHALLENGE!");
  if (mode == "CyberLeague_PlayOffs") {
    League::ClearLeagueSave();
    Transcript::Current().Add("Run deleted: CyberLeague_PlayOffs");
  } else if (const ModeWords* words = ModeWords::Find(mode)) {
    DeleteRun(*words, false);
  }
}

void WinBoard::CareerProgress(bool won) {
  engine::SaveFileStore& saves = Stores::Saves();
  engine::PreferenceStore& prefs = Stores::Prefs();
  const std::string fighter = prefs.GetString("Current_Career_Fighter", "");
  const std::string stageAddress = Stores::Address(fighter + "Career.txt", "CareerStage");
  if (!Stores::ValidSaveName(fighter + "Career.txt") || !Stores::ValidSaveName(fighter + ".txt")) {
    engine::Log::Error("Career fight not booked: the career fighter \"{0}\" names no save file", fighter);
    return;
  }
  auto stored = saves.LoadInt(stageAddress);
  if (!stored) {
    saves.Save(stageAddress, 1);
    return;
  }
  const std::int32_t stage = stored.Value();
  YourStageInt = stage;
  if (stage != prefs.GetInt("My_Selected_Opponent_Career_Stage", 0)) return;
  const std::string fighterFile = fighter + ".txt";
  auto count = [&](const char* tag) { return saves.LoadInt(Stores::Address(fighterFile, tag)).ValueOr(0) + 1; };
  auto counters = saves.BeginBatch(fighterFile);
  std::int32_t next = stage;
  if (won) {
    prefs.SetInt("AbillityPoints", prefs.GetInt("AbillityPoints", 0) + 20);
    prefs.DeleteKey("AdPoints_AP");
    prefs.SetInt("AdPoints_AP", 20);
    next = stage + 1;
    if (next != 0 && next % 10 == 0) prefs.SetInt("FinalStageMatch", 1);
    counters.Save("Career_Wins", count("Career_Wins"));
    if (next >= 150) Reveal(FinalGrandCelebration.Get(), false);
    prefs.SetInt("ShowAbillity", 1);
  } else {
    counters.Save("Career_Loses", count("Career_Loses"));
  }
  counters.Save("Career_TotalFights", count("Career_TotalFights"));
  if (!counters.Commit()) engine::Log::Error("Career counters of \"{0}\" could not be written", fighter);
  saves.Save(stageAddress, next);
}

void WinBoard::Start() {
  if (started_) return;
  started_ = true;
  CheckGameMode();
  const std::string mode = GameModeFile::Read();
  const Ending* ending = Logic() ? Logic()->GetComponent<Ending>() : nullptr;
  const bool won =
      WinningByPointsBool ? Player1_WinningByPoints >= Player2_WinningByPoints : ending && ending->Player1WinsBool;
  won_ = won;
  ChooseExitButtons(mode, won);

  if (won) {
    WonMultiplayer();
  } else {
    LooseMultiplayer();
  }
  Write(VictoryLooseText.Get(), won ? "WINNER" : "LOSER");
  if (WinningByPointsBool) {
    if (won) {
      YouWonByPointsBool = true;
      CheckGameMode();
    }
  } else if (Player1) {
    std::string name = Stores::Prefs().GetString("Player1");
    if (const FighterStats* stats = Player1->GetComponent<FighterStats>(); stats && !stats->Name.empty()) {
      name = stats->Name;
    }
    engine::SaveFileStore& saves = Stores::Saves();
    if (!name.empty() && saves.Exists(Stores::Address("ALL_MY_FIGHTERS.txt", name))) {
      const std::string file = (won ? "WINS" : "LOOSES") + name;
      if (Stores::ValidSaveName(file)) {
        auto count = saves.LoadInt(file);
        saves.Save(file, (count ? count.Value() : 0) + 1);
      }
    }
  }
  for (const auto& button : winboardButtons) Show(button.Get(), false);
  StartRoutine(ShowWinBoard());
}

void WinBoard::PayReward(const std::string& mode) {
  const SpawnScript* spawn = Logic() ? Logic()->GetComponent<SpawnScript>() : nullptr;
  const float s1 = spawn ? spawn->TotalStrengthP1 : 0.0f;
  const float s2 = spawn ? spawn->TotalStrengthP2 : 0.0f;
  const Strikes mine = StrikesOf(Player1.Get());
  const bool lost = VictoryLooseText && VictoryLooseText->GetText() == "LOSER";
  const float points = RewardPoints(s1, s2, mine.kicks, mine.punches, lost, mode == "QuickFight");
  TotalPointsF = points;
  engine::PreferenceStore& prefs = Stores::Prefs();
  const auto silver = static_cast<std::int32_t>(std::trunc(points));
  Wallets::Add("Silver", silver);
  prefs.SetInt("ShowCoins", silver);
  Transcript::Current().Add("Reward: " + std::to_string(silver) + " Silver");
  if (MultiplayerBool) {
    Show(silverIcon.Get(), false);
    Show(SP_XPIcon.Get(), false);
    Show(MP_XPIcon.Get(), true);
    if (totalXP) totalXP->SetColor(mpXPColor.ToColor());
    return;
  }
  prefs.DeleteKey("AdPoints_Silver");
  prefs.SetInt("AdPoints_Silver", engine::Mathf::RoundToInt(points));
  // The first-launch fight offers no double reward.
  Show(doubleAdBtn.Get(), !firstFight_);
  Show(SP_XPIcon.Get(), true);
  Show(MP_XPIcon.Get(), false);
  if (totalXP) totalXP->SetColor(spXPColor.ToColor());
  const std::int32_t xp = engine::Mathf::RoundToInt(points * 0.1f);
  Write(totalXP.Get(), std::to_string(xp));
  Wallets::Add("Experience", xp);
  Transcript::Current().Add("Reward: " + std::to_string(xp) + " Experience");
  if (GameModeFile::Exists() && !mode.empty()) {
    engine::AnalyticsService& analytics = engine::Services::Analytics();
    analytics.LogEvent("match_played", {{mode, std::string(lost ? "Lost" : "Won")}});
    analytics.LogEvent("match_played", {{mode, std::string("Played")}});
  }
}

void WinBoard::ShowStatistics(int row) {
  const Strikes a = StrikesOf(Player1.Get());
  const Strikes b = StrikesOf(Player2.Get());
  const std::int32_t startedA = a.punchesStarted + a.kicksStarted;
  const std::int32_t startedB = b.punchesStarted + b.kicksStarted;
  const std::int32_t landedA = a.punches + a.kicks;
  const std::int32_t landedB = std::clamp(b.punches + b.kicks, 0, std::max(startedB, 0));
  const std::int32_t kicksA = std::clamp(a.kicks, 0, std::max(a.kicksStarted, 0));
  const std::int32_t kicksB = std::clamp(b.kicks, 0, std::max(b.kicksStarted, 0));
  auto nonZero = [](engine::Text* text, std::int32_t value) {
    if (value != 0) Write(text, std::to_string(value));
  };
  if (row == 0) {
    Player1TotalPunches = landedA;
    Player2TotalPunches = landedB;
    nonZero(TotalPunchesPlayer1.Get(), landedA);
    nonZero(TotalPunchesPlayer2.Get(), landedB);
    nonZero(TotalPunchesStartedPlayer1.Get(), startedA);
    nonZero(TotalPunchesStartedPlayer2.Get(), startedB);
    Write(PunchPercentagePlayer1.Get(), Percentage(landedA, startedA));
    Write(PunchPercentagePlayer2.Get(), Percentage(landedB, startedB));
    Transcript::Current().Add("Strikes landed: " + std::to_string(landedA) + " of " + std::to_string(startedA) + " / " +
                              std::to_string(landedB) + " of " + std::to_string(startedB));
  } else if (row == 1) {
    Write(TotalKicksPlayer1.Get(), std::to_string(kicksA));
    Write(TotalKicksPlayer2.Get(), std::to_string(kicksB));
    Write(TotalKicksStartedPlayer1.Get(), std::to_string(a.kicksStarted));
    Write(TotalKicksStartedPlayer2.Get(), std::to_string(b.kicksStarted));
    Write(KicksPercentagePlayer1.Get(), Percentage(kicksA, a.kicksStarted));
    Write(KicksPercentagePlayer2.Get(), Percentage(kicksB, b.kicksStarted));
  } else {
    // Kicks count twice in this row.
    const std::int32_t totalA = kicksA + landedA, totalB = kicksB + landedB;
    const std::int32_t allA = a.kicksStarted + startedA, allB = b.kicksStarted + startedB;
    Write(TotalStrikesPlayer1.Get(), std::to_string(totalA));
    Write(TotalStrikesPlayer2.Get(), std::to_string(totalB));
    Write(TotalStrikesStartedPlayer1.Get(), std::to_string(allA));
    Write(TotalStrikesStartedPlayer2.Get(), std::to_string(allB));
    Write(TotalStrikesPercentagePlayer1.Get(), Percentage(totalA, allA));
    Write(TotalStrikesPercentagePlayer2.Get(), Percentage(totalB, allB));
  }
}

engine::Routine WinBoard::ShowWinBoard() {
  const std::string mode = GameModeFile::Read();
  firstFight_ = FirstFight::IsRunning();
  {
    auto ping = std::make_shared<engine::Ping>(engine::Network::Settings().pingAddress);
    for (int frame = 0; frame < 100 && !ping->IsDone(); ++frame) co_await engine::NextFrame();
    if (ping->IsDone()) {
      engine::Log::Info("Ping!");
      // The first-launch fight pushes no cloud save.
      if (!firstFight_ && updateToDB) updateToDB->UpdateToDatabase();
    } else {
      engine::Log::Info("No Ping!");
    }
  }
  // The first-launch fight pays its reward with its missions, once their statistics are up.
  if (!firstFight_) PayReward(mode);
  co_await engine::WaitForSeconds(0.65f);
  ShowStatistics(0);
  if (firstFight_) {
    PayFirstFight(mode);
  } else if (!missionsChecked_) {
    missionsChecked_ = true;
    MissionSystem_Zintel();
  }
  co_await engine::WaitForSeconds(0.65f);
  ShowStatistics(1);
  co_await engine::WaitForSeconds(0.65f);
  ShowStatistics(2);
  if (VictoryLooseText) VictoryLooseText->GetGameObject().SetActive(true);
  Transcript::Current().Add("Board: " + (VictoryLooseText ? VictoryLooseText->GetText() : std::string("?")));
  co_await engine::WaitForSeconds(0.65f);
  if (totalXP) totalXP->GetGameObject().SetActive(true);
  if (!You_Won_Gold) Write(TotalPointsText.Get(), Whole(TotalPointsF));
  co_await engine::WaitForSeconds(1.0f);
  for (const auto& button : winboardButtons) Show(button.Get(), true);
  Transcript::Current().Add("Board: exit buttons shown");
}

void WinBoard::CalcGoldPrice() {
  const SpawnScript* spawn = Logic() ? Logic()->GetComponent<SpawnScript>() : nullptr;
  const float s1 = spawn ? spawn->TotalStrengthP1 : 0.0f;
  TotalStrengF = s1;
  const std::int32_t step = GoldStep(s1);
  engine::Log::Info("Gold step {0}", step);
  const std::size_t base = Gold.size();
  Gold.push_back(100);
  for (std::size_t k = 0; k < GoldEntries - 1; ++k) Gold.push_back(Gold[base + k] + 25);
  std::int32_t& entry = Gold[base + static_cast<std::size_t>(step)];
  const std::string mode = GameModeFile::Read();
  std::int32_t banked = 0;
  bool readBank = false;
  if (TournamentGoldBool) {
    const float m = mode == "LW_Tournament" ? 0.75f : mode == "Rumble_Tournament" ? 1.25f : 1.0f;
    entry = static_cast<std::int32_t>(std::trunc(m * static_cast<float>(entry / 2)));
    engine::Log::Info("Tournament gold {0}", entry);
  }
  if (ChallangeGoldBool) {
    const float m = mode == "LW_Challenge" ? 0.75f : mode == "Rumble_Challenge" ? 1.25f : 1.0f;
    entry = static_cast<std::int32_t>(std::trunc(m * static_cast<float>(entry)));
    if (mode == "Prison_Challenge" || mode == "MW_Challenge" || mode == "Rumble_Challenge") {
      banked = Stores::Prefs().GetInt(mode + "_StoredGold", 0);
      readBank = true;
    }
    engine::Log::Info("Challenge gold {0}", entry);
  }
  const std::int32_t shown = readBank && banked != 0 ? banked + entry : entry;
  Write(TotalGoldText.Get(), std::to_string(shown));
  Write(GoldText.Get(), std::to_string(shown));
  engine::PreferenceStore& prefs = Stores::Prefs();
  Wallets::Add("Gold", entry);
  if (TotalGoldText) TotalGoldText->GetGameObject().SetActive(true);
  Show(ChallengeBorderGO.Get(), true);
  Show(GoldIcon.Get(), true);
  if (TotalPointsText) TotalPointsText->GetGameObject().SetActive(false);
  You_Won_Gold = true;
  prefs.DeleteKey("AdPoints_Gold");
  prefs.SetInt("AdPoints_Gold", entry);
}

std::string WinBoard::PlayerFighterFile() const {
  std::string name = Stores::Prefs().GetString("Player1");
  if (Player1) {
    if (const FighterStats* stats = Player1->GetComponent<FighterStats>(); stats && !stats->Name.empty()) {
      name = stats->Name;
    }
  }
  return name + ".txt";
}

void WinBoard::WonMultiplayer() {
  if (!MultiplayerBool) return;
  ShowMultiplayerPicture();
  RewardOFMultiplayer();
  engine::Services::Analytics().LogEvent("match_played", "Multiplayer", "Won");
  engine::PreferenceStore& prefs = Stores::Prefs();
  // The streak is read before this win is booked: the fight played at 10 is the belt fight.
  const std::int32_t streak = prefs.GetInt("MultiplayerWinStreak", 0);
  if (streak > 9) {
    prefs.SetInt("Multiplayer_WonBelts", prefs.GetInt("Multiplayer_WonBelts", 0) + 1);
    StartRoutine(MultiplayerResultPost::Send(MultiplayerResultPost::BoardDelay, MultiplayerResultPost::Kind::Belt, 0));
    prefs.SetInt("MultiplayerWinStreak", 0);
  } else {
    prefs.SetInt("MultiplayerWinStreak", streak + 1);
  }
  prefs.SetInt("MultiplayerWins", prefs.GetInt("MultiplayerWins", 0) + 1);
  const std::string file = PlayerFighterFile();
  if (Stores::ValidSaveName(file)) {
    engine::SaveFileStore& saves = Stores::Saves();
    for (const char* tag : {"Multiplayer_WinStreak", "Multiplayer_Wins", "Multiplayer_TotalFights"}) {
      const std::string address = Stores::Address(file, tag);
      saves.Save(address, saves.LoadInt(address).ValueOr(0) + 1);
    }
    const std::string loses = Stores::Address(file, "Multiplayer_Loses");
    if (!saves.Exists(loses)) saves.Save(loses, 0);
  }
  prefs.SetInt("StageCounterMultiplayer", prefs.GetInt("StageCounterMultiplayer", 0) + 1);
}

void WinBoard::RewardOFMultiplayer() {
  if (!MultiplayerBool) return;
  engine::PreferenceStore& prefs = Stores::Prefs();
  // A stored event outside the lists takes the nearest event's prize.
  const std::int32_t event = prefs.GetInt("MultiplayerEvent", 0);
  const std::int32_t gold = MultiplayerEvents::At(Gold_Prices_Int, event);
  Write(TotalGoldText.Get(), std::to_string(gold));
  Write(GoldText.Get(), std::to_string(gold));
  Write(totalGoldMP.Get(), std::to_string(gold));
  Show(GoldIcon.Get(), true);
  if (totalGoldMP) totalGoldMP->GetGameObject().SetActive(true);
  if (totalXP) totalXP->GetGameObject().SetActive(true);
  if (TotalPointsText) TotalPointsText->GetGameObject().SetActive(false);
  Write(totalXP.Get(), std::to_string(2 * gold));
  Wallets::AddToCount("Multiplayer_Experience", 2 * static_cast<std::int64_t>(gold));
  Wallets::Add("MultiplayerAbillityPoints", MultiplayerEvents::At(Abillity_Int, event));
  Wallets::Add("Gold", gold);
  StartRoutine(
      MultiplayerResultPost::Send(MultiplayerResultPost::BoardDelay, MultiplayerResultPost::Kind::Won, 2 * gold));
}

void WinBoard::LooseMultiplayer() {
  if (!MultiplayerBool) return;
  ShowMultiplayerPicture();
  engine::Services::Analytics().LogEvent("match_played", "Multiplayer", "Lost");
  engine::PreferenceStore& prefs = Stores::Prefs();
  prefs.SetInt("MultiplayerWinStreak", 0);
  Wallets::AddToCount("MultiplayerLooses", 1);
  prefs.SetInt("StageCounterMultiplayer", prefs.GetInt("StageCounterMultiplayer", 0) - 1);
  const std::string file = PlayerFighterFile();
  if (Stores::ValidSaveName(file)) {
    engine::SaveFileStore& saves = Stores::Saves();
    for (const char* tag : {"Multiplayer_Loses", "Multiplayer_TotalFights"}) {
      const std::string address = Stores::Address(file, tag);
      saves.Save(address, saves.LoadInt(address).ValueOr(0) + 1);
    }
    const std::string wins = Stores::Address(file, "Multiplayer_Wins");
    if (!saves.Exists(wins)) saves.Save(wins, 0);
  }
  for (engine::Text* text : {TotalGoldText.Get(), GoldText.Get(), totalGoldMP.Get(), totalXP.Get()}) Write(text, "0");
  Show(GoldIcon.Get(), true);
  if (totalGoldMP) totalGoldMP->GetGameObject().SetActive(true);
  if (totalXP) totalXP->GetGameObject().SetActive(true);
  if (TotalGoldText) TotalGoldText->GetGameObject().SetActive(false);
  if (TotalPointsText) TotalPointsText->GetGameObject().SetActive(false);
  StartRoutine(MultiplayerResultPost::Send(MultiplayerResultPost::BoardDelay, MultiplayerResultPost::Kind::Lost, 0));
}

void WinBoard::CashSoundFunc() {
  if (auto* source = GetComponent<engine::AudioSource>(); source != nullptr && CashSound)
    source->PlayOneShot(CashSound);
}

void WinBoard::MissionSystem_Zintel() {
  MissionList.clear();
  for (auto* list : {&QuickFightList, &TournamentList, &ChallangeList, &SpecialList, &MultiplayerList}) list->clear();
  for (MissionPrefab* mission : engine::Resources::LoadAll<MissionPrefab>(MissionPrefab::Folder)) {
    MissionList.emplace_back(mission);
    mission->CatetegoryFunc();
    const std::string& category = mission->CatergoryString;
    if (category == "QuickFight") QuickFightList.emplace_back(mission);
    if (category == "Tournament") TournamentList.emplace_back(mission);
    if (category == "Challanges") ChallangeList.emplace_back(mission);
    if (category == "Special") SpecialList.emplace_back(mission);
    if (category == "Multiplayer") MultiplayerList.emplace_back(mission);
  }
  const engine::PreferenceStore& prefs = Stores::Prefs();
  MissionCheck(QuickFightList, prefs.GetInt("QuickFightsDone", 0) + 1);
  MissionCheck(TournamentList, prefs.GetInt("TournamentDone", 0) + 1);
  MissionCheck(ChallangeList, prefs.GetInt("ChallangeDone", 0) + 1);
  MissionCheck(SpecialList, prefs.GetInt("SpecialDone", 0) + 1);
  MissionCheck(MultiplayerList, prefs.GetInt("MultiplayerDone", 0) + 1);
}

void WinBoard::MissionCheck(std::vector<engine::Ref<MissionPrefab>>& missions, std::int32_t MaxCount) {
  if (missions.empty() || static_cast<std::int64_t>(missions.size()) < MaxCount) return;
  engine::SaveFileStore& saves = Stores::Saves();
  const std::string mode = GameModeFile::Read();
  const SpawnScript* spawn = Logic() ? Logic()->GetComponent<SpawnScript>() : nullptr;
  const float s1 = spawn ? spawn->TotalStrengthP1 : 0.0f;
  const float s2 = spawn ? spawn->TotalStrengthP2 : 0.0f;
  auto recordName = [](const engine::Ref<engine::GameObject>& fighter, const char* preference) {
    if (fighter) {
      if (const FighterStats* stats = fighter->GetComponent<FighterStats>(); stats && !stats->Name.empty()) {
        return stats->Name;
      }
    }
    return Stores::Prefs().GetString(preference, "");
  };
  const std::string yourName = recordName(Player1, "Player1");
  const std::string opponentName = recordName(Player2, "Player2");
  for (const auto& ref : missions) {
    MissionPrefab* mission = ref.Get();
    if (mission == nullptr) continue;
    const std::string name = mission->GetGameObject().Name();
    const std::string address = MissionPrefab::ProgressAddress(name);
    CalcIt = true;
    const bool tagged = saves.Exists(address);
    if (tagged) {
      Get_Wins_Of_This_Mission_Int2 = saves.LoadInt(address).ValueOr(0);
      if (Get_Wins_Of_This_Mission_Int2 == MissionPrefab::StreakDone) CalcIt = false;
    }
    if ((tagged && !mission->In_A_Row) || !CalcIt) continue;
    mission->Game_Modes();
    CondtionsInMissionInt = 0;
    MissionConditionsInt = 0;
    auto condition = [&](bool sets, bool met) {
      if (!sets) return;
      ++CondtionsInMissionInt;
      if (met) ++MissionConditionsInt;
    };
    const float advantage = mission->Your_TotalStrength_Advantage;
    const float percentage = mission->PercentageMoreHits;
    const auto punches1 = static_cast<float>(Player1TotalPunches);
    condition(mission->WinningBy_KO_Bool, YouWonByKOBool);
    condition(mission->WinningBy_Points_Bool, YouWonByPointsBool);
    condition(mission->WinningBy_Submission_Bool, YouWonBySubmissionBool);
    condition(mission->GameModeString != "None", mission->GameModeString == mode);
    condition(!mission->YourFighterName.empty(), mission->YourFighterName == yourName);
    condition(!mission->OpponentName.empty(), mission->OpponentName == opponentName);
    condition(advantage != 0.0f, s1 < s2 + advantage);
    condition(percentage != 0.0f, punches1 * percentage / 100.0f + punches1 >= static_cast<float>(Player2TotalPunches));
    if (CondtionsInMissionInt != MissionConditionsInt) continue;
    if (mission->In_A_Row) {
      if (!tagged) {
        engine::Log::Info("MISSION COMPLETED Step {0}", name);
        SaveProgress(address, 1);
        Transcript::Current().Add("Mission " + name + ": 1");
        continue;
      }
      const std::int32_t count = Get_Wins_Of_This_Mission_Int2 + 1;
      if (count != mission->Wins_In_A_Row) {
        SaveProgress(address, count);
        Transcript::Current().Add("Mission " + name + ": " + std::to_string(count));
        continue;
      }
      PayMission(*mission);
      SaveProgress(address, MissionPrefab::StreakDone);
    } else {
      engine::Log::Info("MISSION COMPLETE {0}", name);
      CashSoundFunc();
      PayMission(*mission);
      SaveProgress(address, 1);
    }
  }
}

void WinBoard::PayFirstFight(const std::string& mode) {
  std::vector<std::pair<std::string, std::int32_t>> progress;
  deferredProgress_ = &progress;
  PayReward(mode);
  if (!missionsChecked_) {
    missionsChecked_ = true;
    MissionSystem_Zintel();
  }
  deferredProgress_ = nullptr;
  // Finished with its pay, in the same write of the preferences.
  FirstFight::Finish();
  for (const auto& [address, value] : progress) Stores::Saves().Save(address, value);
}

void WinBoard::SaveProgress(const std::string& address, std::int32_t value) {
  if (deferredProgress_ != nullptr) {
    deferredProgress_->emplace_back(address, value);
  } else {
    Stores::Saves().Save(address, value);
  }
}

void WinBoard::PayMission(const MissionPrefab& mission) {
  Show(MissionBorderGO.Get(), true);
  Write(GoldMIssionText.Get(), std::to_string(mission.RewardGold));
  Write(BoostMissionText.Get(), std::to_string(mission.RewardBoost));
  Write(AbilityText.Get(), std::to_string(mission.RewardAbiilityPoints));
  Wallets::Add("AbillityPoints", mission.RewardAbiilityPoints);
  Wallets::Add("Boosts", mission.RewardBoost);
  Wallets::Add("Gold", mission.RewardGold);
  Transcript::Current().Add("Mission paid: " + mission.GetGameObject().Name() + " " +
                            std::to_string(mission.RewardGold) + " Gold, " + std::to_string(mission.RewardBoost) +
                            " Boosts, " + std::to_string(mission.RewardAbiilityPoints) + " Ability points");
  StartRoutine(DelayHide());
}

engine::Routine WinBoard::DelayHide() {
  co_await engine::WaitForSeconds(1.5f);
  Show(MissionBorderGO.Get(), false);
}

void WinBoard::GiveGoldReward(std::int32_t Amount) {
  Write(TotalGoldText.Get(), std::to_string(Amount));
  Write(GoldText.Get(), std::to_string(Amount));
  Wallets::Add("Gold", Amount);
  if (TotalGoldText) TotalGoldText->GetGameObject().SetActive(true);
  Show(GoldIcon.Get(), true);
  You_Won_Gold = true;
}

}  // namespace game
