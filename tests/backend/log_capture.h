// Collects engine log messages for the duration of a test.
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

struct LogCapture {
  std::vector<std::string> messages;
  engine::Log::Sink previous;

  LogCapture() {
    previous = engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { messages.emplace_back(m); });
  }
  ~LogCapture() { engine::Log::SetSink(previous); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
};
