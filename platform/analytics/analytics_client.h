// What the game needs from an analytics service: a readiness check that reports back
// later, a collection switch, and events with text and 64-bit whole-number parameters.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora::platform {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t> value;

  bool operator==(const AnalyticsParameter&) const = default;
};

class AnalyticsClient {
 public:
  // The service's predefined names for a level starting and a level ending.
  static constexpr std::string_view kEventLevelStart = "level_start";
  static constexpr std::string_view kEventLevelEnd = "level_end";

  virtual ~AnalyticsClient() = default;

  // Starts the readiness check. `done` runs on the main thread on a later frame, with
  // whether the client found itself able to work.
  virtual void CheckReadiness(std::function<void(bool ready)> done) = 0;

  // While collection is off, logged events are held back; switching it on delivers them
  // in the order they were logged.
  virtual void SetCollectionEnabled(bool enabled) = 0;

  virtual void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) = 0;
};

}  // namespace velmora::platform
