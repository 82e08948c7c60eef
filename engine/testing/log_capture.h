// Collects log messages while it lives (and keeps them off stderr), so a test can
// assert on a warning.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace engine {

class LogCapture {
 public:
  struct Entry {
    LogLevel level;
    std::string message;
  };

  LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

  const std::vector<Entry>& Entries() const { return entries_; }
  // Some message contains `text`.
  bool Contains(std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
  Log::Sink previous_;
};

}  // namespace engine
