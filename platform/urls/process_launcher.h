// Starts desktop helper programs by name, straight from an argument list: no shell sees
// the arguments, so a link can never be read as a command.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora::platform {

class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // Starts argv[0] (looked up on PATH) and returns without waiting. False when it
  // could not be started.
  virtual bool Spawn(const std::vector<std::string>& argv) = 0;
  // Runs argv[0] to its end and returns what it printed; nullopt when it could not be
  // started or did not exit with status 0.
  virtual std::optional<std::string> Capture(const std::vector<std::string>& argv) = 0;
};

// posix_spawnp; spawned children are reaped by a detached waiter so none is left a
// zombie.
class PosixProcessLauncher final : public ProcessLauncher {
 public:
  bool Spawn(const std::vector<std::string>& argv) override;
  std::optional<std::string> Capture(const std::vector<std::string>& argv) override;
};

}  // namespace velmora::platform
