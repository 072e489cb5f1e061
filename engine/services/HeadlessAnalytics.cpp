/*
 * Keeps analytics events in memory for later reading and answers dependency checks through the
 * deferred queue. Each event is stored with the collection state at the time of logging, so
 * switching collection later leaves earlier entries as they were.
 */
#include "engine/services/HeadlessAnalytics.h"

namespace engine {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // A value that matches none of the cases is reported like UnavailableOther.
  return "UnavailableOther";
}

std::vector<HeadlessAnalytics::Event> HeadlessAnalytics::EventsNamed(const std::string& name) const {
  std::vector<Event> out;
  for (const auto& event : events_) {
    // Copies are returned, so the result stays valid when later events make events_ grow.
    if (event.name == name) out.push_back(event);
  }
  return out;
}

void HeadlessAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
  ++dependencyChecks_;
  // Read at the call; a settings change before the next Update does not affect this answer.
  const DependencyStatus status = settings.dependencyStatus;
  deferred_.Post([onChecked = std::move(onChecked), status] {
    if (onChecked) onChecked(status);
  });
}

void HeadlessAnalytics::LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) {
  events_.push_back(Event{name, std::move(parameters), collectionEnabled_});
}

}  // namespace engine
