/*
 * Keeps the player's level and experience, pays level rewards and fills the level displays. Awake
 * loads the reward templates; Start sorts them, fills the requirement table and goes to
 * CheckLevel, or to a delayed first run when no level is stored. CheckLevel then raises the level,
 * shows the current one or settles the top level. Preferences hold the lasting state, and the
 * members mirror it for display. LevelUP relies on the sorted reward list to find the next reward.
 */
#include "game/economy/LevelScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Resources.h"
#include "engine/core/Wait.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/economy/CurrencyBar.h"
#include "game/economy/CurrencyCounter.h"
#include "game/economy/LevelRewards.h"

namespace game {

namespace {

// The split names every comparer of the engine shares; never cleared.
struct NaturalSortCache {
  std::map<std::string, std::vector<std::string>, std::less<>> parts;
};

// Hands out a reference into the cache. Compare holds two of them at once, which works because
// std::map does not move its elements when another is inserted.
const std::vector<std::string>& CachedParts(const std::string& name) {
  auto& cache = engine::Engine::CurrentService<NaturalSortCache>().parts;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(name, LevelScript::NaturalSortComparer::Split(name)).first;
  return it->second;
}

// The whole text must be a number that fits 32 bits. "12a", an empty part and "3000000000" all
// fail, and Compare then treats the parts as text.
bool ParseInt32(const std::string& text, std::int32_t& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

int Sign(int v) {
  return (v > 0) - (v < 0);
}

// A text that is not set is skipped, so callers need no check of their own.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

std::string Progress(std::int32_t experience, std::int32_t requirement) {
  return std::to_string(experience) + "/" + std::to_string(requirement);
}

// Gives null both for a missing object and for one without a LevelRewards component.
const LevelRewards* RewardOf(const engine::Ref<engine::GameObject>& object) {
  const engine::GameObject* go = object.Get();
  return go != nullptr ? go->GetComponent<LevelRewards>() : nullptr;
}

}  // namespace

// Spaces are dropped first, so "Level 10" and "Level10" both give "Level", "10" and an empty last
// part.
std::vector<std::string> LevelScript::NaturalSortComparer::Split(const std::string& name) {
  std::string text;
  for (char c : name) {
    if (c != ' ') text.push_back(c);
  }
  // A split on "([0-9]+)": the text between digit runs, and each run as a part of its own.
  std::vector<std::string> parts;
  std::string current;
  std::size_t i = 0;
  while (i < text.size()) {
    // The cast matters: std::isdigit is undefined for negative values, which a plain char can
    // hold.
    if (std::isdigit(static_cast<unsigned char>(text[i]))) {
      // Pushed even when empty, as for a name that starts with a digit. Text parts thus sit at
      // even indexes and digit runs at odd ones, so two names line up part by part.
      parts.push_back(current);
      current.clear();
      std::size_t j = i;
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      parts.push_back(text.substr(i, j - i));
      i = j;
    } else {
      current.push_back(text[i++]);
    }
  }
  parts.push_back(current);
  return parts;
}

// The first differing part decides. "Level 2" comes before "Level 10" because 2 and 10 compare as
// numbers, where plain text order would put "10" first.
int LevelScript::NaturalSortComparer::Compare(const std::string& x, const std::string& y) const {
  if (x == y) return 0;
  const std::vector<std::string>& a = CachedParts(x);
  const std::vector<std::string>& b = CachedParts(y);
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;
    std::int32_t u = 0;
    std::int32_t v = 0;
    if (ParseInt32(a[i], u) && ParseInt32(b[i], v)) return (u > v) - (u < v);
    // Text parts compare ordinally, the same on every machine.
    return Sign(a[i].compare(b[i]));
  }
  // Reached when all shared parts are equal. Names differing just in spaces count as equal;
  // otherwise the name with fewer parts sorts last, so "Level" follows "Level10".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? 1 : -1;
}

// An empty value sorts before a filled one, and two empty values are equal. The values must hold
// std::string itself; another type, even a character pointer, throws.
int LevelScript::NaturalSortComparer::Compare(const std::any& x, const std::any& y) const {
  if (!x.has_value()) return y.has_value() ? -1 : 0;
  if (!y.has_value()) return 1;
  const auto* a = std::any_cast<std::string>(&x);
  const auto* b = std::any_cast<std::string>(&y);
  if (a == nullptr || b == nullptr) throw std::invalid_argument("Not comparing two strings.");
  return Compare(*a, *b);
}

void LevelScript::RegisterMethods(engine::MethodTable& table) {
  table.Add("OpenInfoPanel", &LevelScript::OpenInfoPanel);
}

// The index is the level and the value is the experience needed to leave it. The table begins 0,
// 500, 600, 720, 864, 1037, where the last is 1036.8 rounded.
const std::vector<std::int32_t>& LevelScript::Requirements() {
  static const std::vector<std::int32_t> table = [] {
    std::vector<std::int32_t> out{0, 500};
    while (out.size() < static_cast<std::size_t>(TableSize)) {
      // Grows from the rounded entry before it, so changing one value or the rounding shifts the
      // later entries too.
      const float next = static_cast<float>(out.back()) * 1.2f;
      out.push_back(static_cast<std::int32_t>(std::nearbyint(next)));  // half to even
    }
    return out;
  }();
  return table;
}

void LevelScript::Awake() {
  // Comes before LoadAll, because the folder's JSON records are built into objects by the function
  // registered here.
  LevelRewards::RegisterTemplates();
  for (engine::GameObject* reward : engine::Resources::LoadAll<engine::GameObject>(LevelRewards::Folder)) {
    levelRewards.push_back(reward);
  }
}

void LevelScript::Start() {
  const NaturalSortComparer comparer;
  // LevelUP takes the element after a match as the next level's reward, so the list must be in
  // level order, which the names provide. The sort is stable: equal names keep their loading
  // order.
  std::stable_sort(levelRewards.begin(), levelRewards.end(),
                   [&comparer](const engine::Ref<engine::GameObject>& a, const engine::Ref<engine::GameObject>& b) {
                     // An empty reference is compared as an empty name instead of being
                     // dereferenced.
                     const std::string x = a ? a->Name() : std::string();
                     const std::string y = b ? b->Name() : std::string();
                     return comparer.Compare(x, y) < 0;
                   });
  CheckLevelReq();
  // The presence of the level key, not its value, tells a returning player from a first run.
  if (Stores::Prefs().HasKey(LevelKey)) {
    CheckLevel();
  } else {
    StartRoutine(FirstRun());
  }
}

void LevelScript::CheckLevelReq() {
  const auto& table = Requirements();
  // Appends rather than replaces, so an index equals its level just when the list was empty
  // before.
  levelRequirements.insert(levelRequirements.end(), table.begin(), table.end());
}

engine::Routine LevelScript::FirstRun() {
  co_await engine::WaitForSeconds(FirstRunDelay);
  CreateOrUpdateLevel();
}

// Handles two cases without a stored level. Existing experience is kept and judged from level 1;
// otherwise the player starts at level 1 with 1 experience.
void LevelScript::CreateOrUpdateLevel() {
  auto& prefs = Stores::Prefs();
  if (prefs.HasKey(ExperienceKey)) {
    prefs.SetInt(LevelKey, 1);
    prefs.SetInt(RequirementKey, Requirement(1));
    // May raise the level at once: 700 experience passes level 1's 500 and leaves the player at
    // level 2 with 200.
    CheckLevel();
    return;
  }
  prefs.SetInt(ExperienceKey, 1);
  prefs.SetInt(LevelKey, 1);
  nextLevelRequirement = Requirement(1);
  SetText(levelNumber, "1");
  prefs.SetInt(RequirementKey, nextLevelRequirement);
  // With the requirement of 500 the bar starts at 0.002.
  const float fill = 1.0f / static_cast<float>(nextLevelRequirement);
  SetFill(levelSlider, fill);
  LogProgress(fill);
  currentXP = 1;
  currentLevel = 1;
  Transcript::Current().Add("Level: 1 (" + Progress(1, nextLevelRequirement) + ")");
}

// Uses the built-in table while the member list is too short, so it also works before
// CheckLevelReq. The clamp lets LevelUP ask for level + 1 without a bounds check.
std::int32_t LevelScript::Requirement(std::int32_t level) const {
  const auto& table =
      levelRequirements.size() >= static_cast<std::size_t>(TableSize) ? levelRequirements : Requirements();
  return table[static_cast<std::size_t>(std::clamp(level, 0, TableSize - 1))];
}

// A missing key reads as 1 and is not written. A value outside the range is corrected in the
// preferences too, so later reads find it in range.
std::int32_t LevelScript::StoredLevel() const {
  auto& prefs = Stores::Prefs();
  const std::int32_t stored = prefs.GetInt(LevelKey, 1);
  const std::int32_t level = std::clamp(stored, 1, MaxLevel);
  if (level != stored) {
    engine::Log::Warning("LevelScript: the stored level {0} is outside 1 to {1}; taken as {2}", stored, MaxLevel,
                         level);
    prefs.SetInt(LevelKey, level);
  }
  return level;
}

// Reloads the members from the preferences and picks one of three paths: level up, show the
// current level, or settle the top level.
void LevelScript::CheckLevel() {
  auto& prefs = Stores::Prefs();
  currentXP = prefs.GetInt(ExperienceKey);
  currentLevel = StoredLevel();
  // The requirement comes from the table: a restored save may lack the stored one.
  const std::int32_t requirement = Requirement(currentLevel);
  if (prefs.GetInt(RequirementKey) != requirement) prefs.SetInt(RequirementKey, requirement);
  if (currentLevel < MaxLevel) {
    // The comparison is strict. At level 1, 500 experience stays, while 501 levels up and leaves
    // 1.
    if (requirement < currentXP) {
      // One call climbs one level; experience beyond the new requirement stays stored until
      // CheckLevel runs again.
      LevelUP();
    } else {
      CurrentLevel();
    }
    return;
  }
  // At the top level experience is pinned to the requirement, so the progress reads as full and
  // any surplus is dropped.
  prefs.SetInt(ExperienceKey, requirement);
  prefs.SetInt(LevelKey, MaxLevel);
  currentXP = requirement;
  nextLevelRequirement = requirement;
  SetText(levelNumber, std::to_string(currentLevel));
  Transcript::Current().Add("Level: " + std::to_string(MaxLevel) + " (" + Progress(requirement, requirement) + ")");
}

// Expects currentLevel to be fresh from CheckLevel and below MaxLevel. It takes the old level's
// requirement off the experience, stores the new level, then pays and shows its reward.
void LevelScript::LevelUP() {
  auto& prefs = Stores::Prefs();
  const std::int32_t level = currentLevel;
  const std::int32_t removed = Requirement(level);
  std::int32_t experience = prefs.GetInt(ExperienceKey) - removed;
  engine::Log::Info("Removed {0}", removed);
  prefs.SetInt(ExperienceKey, experience);
  nextLevelRequirement = Requirement(level + 1);
  prefs.SetInt(RequirementKey, nextLevelRequirement);
  const std::int32_t reached = std::min(level + 1, MaxLevel);
  SetText(levelNumber, std::to_string(reached));
  prefs.SetInt(ExperienceKey, experience);
  prefs.SetInt(LevelKey, reached);
  currentXP = experience;
  currentLevel = reached;
  // Both numbers belong to the new level: 700 experience at level 1 becomes 200 of 600, a fill of
  // one third.
  SetFill(levelSlider, static_cast<float>(experience) / static_cast<float>(nextLevelRequirement));
  if (engine::GameObject* panel = updatePanel.Get()) panel->SetActive(true);
  Transcript::Current().Add("Level up: " + std::to_string(reached) + " (" + Progress(experience, nextLevelRequirement) +
                            ")");

  // The loop does not stop at a match, so a second template for the same level would also be paid.
  for (std::size_t i = 0; i < levelRewards.size(); ++i) {
    const LevelRewards* reward = RewardOf(levelRewards[i]);
    if (reward == nullptr || reward->level != reached) continue;
    SetText(currentLevelText, std::to_string(reached));
    SetText(goldCurrentLevel, std::to_string(reward->goldAmount));
    PayReward(*reward);
    SetText(unlockedDesc, reward->unlocked);
    // The neighbour in the sorted list stands for the next level. The last element has none, and
    // dashes are shown.
    const LevelRewards* following = i + 1 < levelRewards.size() ? RewardOf(levelRewards[i + 1]) : nullptr;
    if (following != nullptr) {
      SetText(nextLevel, std::to_string(following->level));
      SetText(goldNextLevel, std::to_string(following->goldAmount));
    } else {
      SetText(goldNextLevel, "---");
      SetText(nextLevel, "-");
    }
  }
  prefs.SetInt("_ChangedData", 1);
  SetText(currentLevelText, std::to_string(reached));
  // Reads back the values stored above, so the text matches what was saved.
  SetText(levelProgress, Progress(prefs.GetInt(ExperienceKey), prefs.GetInt(RequirementKey)));
}

// Pays a single kind. With goldAmount 0, silverAmount 300 and boostAmount 2, it adds 300 Silver
// and returns before the boosts.
void LevelScript::PayReward(const LevelRewards& reward) {
  struct Kind {
    std::int32_t amount;
    const char* wallet;
  };
  const Kind kinds[] = {{reward.goldAmount, "Gold"},
                        {reward.silverAmount, "Silver"},
                        {reward.boostAmount, "Boosts"},
                        {reward.trainingTicketsAmount, "TrainingTickets"},
                        {reward.permanentBoostAmount, "PermanentBoosts"}};
  for (const Kind& kind : kinds) {
    if (kind.amount == 0) continue;
    const std::int32_t balance = CurrencyCounter::AddToWallet(kind.wallet, kind.amount);
    const std::string display = CurrencyBar::ObjectNameOf(kind.wallet);
    // Training tickets have no display on the bar, so just their wallet changes. A bar missing
    // from the scene is also fine, since Write accepts null.
    if (!display.empty()) CurrencyBar::Write(CurrencyBar::FindOnBar(display), balance, true);
    Transcript::Current().Add("Level reward: " + std::to_string(kind.amount) + " " + kind.wallet);
    return;
  }
}

// Shows a level that has not changed, from the members CheckLevel has just loaded. At level 1 with
// 250 experience the fill is 250 / 500, or 0.5.
void LevelScript::CurrentLevel() {
  auto& prefs = Stores::Prefs();
  const std::int32_t level = currentLevel;
  SetText(levelNumber, std::to_string(level));
  nextLevelRequirement = Requirement(level);
  // Written just when it differs, which spares the store a needless write.
  if (prefs.GetInt(RequirementKey) != nextLevelRequirement) prefs.SetInt(RequirementKey, nextLevelRequirement);
  const float fill = static_cast<float>(currentXP) / static_cast<float>(nextLevelRequirement);
  SetFill(levelSlider, fill);
  LogProgress(fill);
  Transcript::Current().Add("Level: " + std::to_string(level) + " (" + Progress(currentXP, nextLevelRequirement) + ")");
}

// Reads level and experience from the preferences, not from the members, so it also shows changes
// made elsewhere since the last CheckLevel.
void LevelScript::OpenInfoPanel() {
  auto& prefs = Stores::Prefs();
  const std::int32_t level = prefs.GetInt(LevelKey, 1);
  // nextLevelReward keeps its value between openings. Without this flag, the panel at the top
  // level would show the reward found at an earlier opening.
  bool hasNext = false;
  for (const auto& object : levelRewards) {
    const engine::GameObject* go = object.Get();
    LevelRewards* reward = go != nullptr ? go->GetComponent<LevelRewards>() : nullptr;
    if (reward == nullptr) continue;
    if (reward->level == level) currentLevelReward = reward;
    if (reward->level == level + 1) {
      nextLevelReward = reward;
      hasNext = true;
    }
  }
  if (engine::GameObject* panel = levelInfoPanel.Get()) panel->SetActive(true);
  if (const LevelRewards* current = currentLevelReward.Get()) {
    SetText(levelInfoGoldCurrentLevel, std::to_string(current->goldAmount));
  }
  const LevelRewards* next = hasNext ? nextLevelReward.Get() : nullptr;
  if (next != nullptr) {
    SetText(levelInfoGoldNextLevel, std::to_string(next->goldAmount));
    SetText(levelInfoUnlockedDesc, next->unlocked);
    SetText(levelInfoNextLevel, std::to_string(next->level));
  } else {
    // The top level: nothing comes next.
    SetText(levelInfoGoldNextLevel, "---");
    SetText(levelInfoUnlockedDesc, "");
    SetText(levelInfoNextLevel, "-");
  }
  SetText(levelInfoCurrentLevel, std::to_string(level));
  const std::int32_t experience = prefs.GetInt(ExperienceKey);
  const std::int32_t requirement = prefs.GetInt(RequirementKey);
  SetText(levelInfoLevelProgress, Progress(experience, requirement));
  // The requirement reads 0 until one has been stored, as during the first-run delay; the test
  // avoids dividing by it and leaves the bar empty.
  SetFill(levelInfoProgressBar,
          requirement != 0 ? static_cast<float>(experience) / static_cast<float>(requirement) : 0.0f);
  Transcript::Current().Add("Level info: level " + std::to_string(level) + ", " + Progress(experience, requirement) +
                            ", next " + (next != nullptr ? std::to_string(next->level) : std::string("-")));
}

// An image that is not set is skipped, so a scene can leave out a bar.
void LevelScript::SetFill(const engine::Ref<engine::Image>& image, float fill) {
  if (engine::Image* i = image.Get()) i->SetFillAmount(fill);
}

void LevelScript::LogProgress(float fill) const {
  engine::Log::Info("{0} {1} {2}", currentXP, nextLevelRequirement, fill);
}

}  // namespace game
