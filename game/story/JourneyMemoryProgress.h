#pragma once

#include <memory>
#include <set>
#include <string>

#include "game/story/IJourneyProgressSource.h"
#include "game/story/JourneyProgressData.h"

namespace game {

struct JourneyDatabase;
struct JourneyStoryDefinition;

// Completed events held in memory for one visit of the story screen: a set of
// JourneyIds::EventKey keys. Nothing of it is stored.
class JourneyMemoryProgress : public IJourneyProgressSource {
 public:
  JourneyMemoryProgress(bool simulated, std::string label, int playerLevel);

  bool IsSimulated() const override { return simulated_; }
  std::string Label() const override { return label_; }
  int PlayerLevel() const override { return playerLevel_; }
  // At least 1; fires Changed when the level changed.
  void SetPlayerLevel(int level);
  int CompletedCount() const { return static_cast<int>(completed_.size()); }
  bool IsEventCompleted(const std::string& storyId, const std::string& eventId) const override;
  void SetEventCompleted(const std::string& storyId, const std::string& eventId, bool value);
  void ClearStory(const std::string& storyId);
  void ClearAll();

  // Simulated progress seeded from every story's preview progress.
  static std::unique_ptr<JourneyMemoryProgress> CreatePreview(const JourneyDatabase* database, int playerLevel,
                                                              std::string label);
  // Replaces one story's keys by those of its preview progress.
  void ApplyPreview(const JourneyStoryDefinition* story, bool notify = true);
  JourneyProgressData ToData(const JourneyDatabase* database) const;
  void LoadData(const JourneyProgressData* data);

 private:
  bool RemovePrefix(const std::string& prefix);

  std::set<std::string> completed_;
  bool simulated_;
  std::string label_;
  int playerLevel_;
};

}  // namespace game
