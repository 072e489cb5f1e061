#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double, std::int64_t> value;
};

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdateRequired,
  UnavailableOther
};

const char* DependencyStatusName(DependencyStatus status);

// Analytics: named events with parameters in the order given.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  // Checks (and repairs where it can) what the service needs; the answer comes later.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
  virtual void InitializeDefault() = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) = 0;

  void LogEvent(const std::string& name) { LogEvent(name, {}); }
  void LogEvent(const std::string& name, const std::string& parameter, std::string value) {
    LogEvent(name, {AnalyticsParameter{parameter, std::move(value)}});
  }

  virtual void Update() {}
};

}  // namespace engine
