// A URL opener for tests: while it lives it is the opener in use; it opens nothing and
// records every link it was asked to open.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/urls/url_opener.h"

namespace velmora::platform {

class RecordingUrlOpener final : public UrlOpener {
 public:
  RecordingUrlOpener() { SetUrlOpener(this); }
  ~RecordingUrlOpener() override { SetUrlOpener(nullptr); }
  RecordingUrlOpener(const RecordingUrlOpener&) = delete;
  RecordingUrlOpener& operator=(const RecordingUrlOpener&) = delete;

  bool Open(std::string_view url) override {
    opened.emplace_back(url);
    return true;
  }

  std::vector<std::string> opened;
};

}  // namespace velmora::platform
