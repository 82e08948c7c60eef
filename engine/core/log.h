// One log for the whole program. Messages go to stderr by default; tests install a
// capturing sink to assert on warnings (a missing resource, a foreign pooled object).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  // Replaces the sink; returns the previous one so a scope can restore it.
  static Sink SetSink(Sink sink);
  // Info messages are dropped unless verbose (the game and tests stay quiet by default).
  static void SetVerbose(bool verbose);
};

}  // namespace engine
