#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// Done and total counts of a story's or chapter's progress.
struct JourneyProgressCount {
  int done = 0;
  int total = 0;

  float Fraction() const { return total <= 0 ? 0.0f : static_cast<float>(done) / static_cast<float>(total); }
  bool operator==(const JourneyProgressCount&) const = default;
};

// Where the story mode reads which events are completed.
class IJourneyProgressSource {
 public:
  virtual ~IJourneyProgressSource() = default;
  virtual bool IsSimulated() const = 0;
  // Short caption of the data source (the screen's data badge).
  virtual std::string Label() const = 0;
  virtual int PlayerLevel() const = 0;
  virtual bool IsEventCompleted(const std::string& storyId, const std::string& eventId) const = 0;

  // Changed: fires after the data changed; listeners run in the order they were added.
  int AddChangedListener(std::function<void()> listener) {
    listeners_.emplace_back(++nextListener_, std::move(listener));
    return nextListener_;
  }
  void RemoveChangedListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }

 protected:
  void FireChanged() {
    const auto listeners = listeners_;  // a listener may add or remove listeners
    for (const auto& entry : listeners) {
      if (entry.second) entry.second();
    }
  }

 private:
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextListener_ = 0;
};

}  // namespace game
