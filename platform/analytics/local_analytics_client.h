// The analytics client of this build: nothing leaves the machine. Each event becomes one
// JSON line in a file of the private data folder (analytics.jsonl):
//   {"name":"level_end","parameters":{"level":"general.level1","score":8},
//    "time":"2026-12-22T23:30:00.123Z","session":"5f0c9a2e7d41b836"}
// The session id is drawn once per client, i.e. once per run of the game.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scheduler.h"
#include "platform/analytics/analytics_client.h"

namespace engine {
class World;
}

namespace velmora::platform {

class LocalAnalyticsClient final : public AnalyticsClient {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  // Events held while collection is off; past this the oldest are dropped, so a player
  // who never lets collection start does not grow memory without end.
  static constexpr std::size_t kMaxHeldEvents = 1000;

  using WallClock = std::function<std::chrono::system_clock::time_point()>;

  // `world` supplies the frame clock for the readiness check; `file` is where the lines
  // go (empty: nowhere; the readiness check then fails and events are dropped). The
  // client must not outlive the world.
  LocalAnalyticsClient(engine::World& world, std::filesystem::path file, WallClock clock = {});
  ~LocalAnalyticsClient() override;

  void CheckReadiness(std::function<void(bool ready)> done) override;
  void SetCollectionEnabled(bool enabled) override;
  void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) override;

  const std::string& SessionId() const { return sessionId_; }
  std::size_t HeldEvents() const { return held_.size(); }

 private:
  bool CanWrite() const;
  void Write(const std::string& line);

  engine::World& world_;
  std::filesystem::path file_;
  WallClock clock_;
  std::string sessionId_;
  bool collecting_ = false;
  bool writeFailed_ = false;
  std::vector<std::string> held_;
  std::vector<engine::TimerHandle> checks_;
};

}  // namespace velmora::platform
