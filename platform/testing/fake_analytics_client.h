// An analytics client for tests: records what the game asked for, and completes the
// readiness check only when the test says so.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/analytics/analytics_client.h"

namespace velmora::platform {

class FakeAnalyticsClient final : public AnalyticsClient {
 public:
  struct Logged {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    bool collecting = false;  // collection was on when it was logged

    // The parameter of that name, or null.
    const AnalyticsParameter* Find(std::string_view parameter) const;
  };

  void CheckReadiness(std::function<void(bool ready)> done) override { pendingChecks.push_back(std::move(done)); }
  void SetCollectionEnabled(bool enabled) override {
    collecting = enabled;
    collectionSwitches.push_back(enabled);
  }
  void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) override {
    events.push_back({std::string(name), std::move(parameters), collecting});
  }

  // Runs every pending readiness callback with `ready`.
  void CompleteReadiness(bool ready);

  std::vector<std::function<void(bool)>> pendingChecks;
  std::vector<bool> collectionSwitches;
  std::vector<Logged> events;
  bool collecting = false;
};

}  // namespace velmora::platform
