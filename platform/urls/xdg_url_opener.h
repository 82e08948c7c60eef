// The desktop's URL opener: xdg-open with the link as its one argument, for http,
// https, mailto and market links only. A market link that no desktop program handles
// opens the store's web page instead.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/urls/process_launcher.h"
#include "platform/urls/url_opener.h"

namespace velmora::platform {

class XdgUrlOpener final : public UrlOpener {
 public:
  // Without a launcher it starts real processes.
  explicit XdgUrlOpener(std::unique_ptr<ProcessLauncher> launcher = nullptr);

  bool Open(std::string_view url) override;

 private:
  bool HasMarketHandler();

  std::unique_ptr<ProcessLauncher> launcher_;
  std::optional<bool> marketHandler_;  // asked once: desktop associations rarely change mid-game
};

}  // namespace velmora::platform
