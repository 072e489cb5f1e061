#pragma once

#include <string>
#include <vector>

#include "engine/services/AnalyticsService.h"
#include "engine/services/DeferredCalls.h"

namespace engine {

// Analytics that records every event (also while collection is off, flagged) and answers
// the dependency check from its settings on the next Update.
class HeadlessAnalytics : public AnalyticsService {
 public:
  struct Settings {
    DependencyStatus dependencyStatus = DependencyStatus::Available;
  };
  struct Event {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    bool collected = false;  // collection was enabled when it was logged
  };

  Settings settings;

  const std::vector<Event>& Events() const { return events_; }
  // Events of that name, in order.
  std::vector<Event> EventsNamed(const std::string& name) const;
  bool Initialized() const { return initialized_; }
  bool CollectionEnabled() const { return collectionEnabled_; }
  int DependencyChecks() const { return dependencyChecks_; }

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
  void InitializeDefault() override { initialized_ = true; }
  void SetCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
  using AnalyticsService::LogEvent;
  void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) override;
  void Update() override { deferred_.Run(); }

 private:
  std::vector<Event> events_;
  DeferredCalls deferred_;
  bool initialized_ = false;
  bool collectionEnabled_ = false;
  int dependencyChecks_ = 0;
};

}  // namespace engine
