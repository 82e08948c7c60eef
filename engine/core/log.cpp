#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

void StderrSink(LogLevel level, std::string_view message) {
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

Log::Sink& CurrentSink() {
  static Log::Sink sink = StderrSink;
  return sink;
}

bool& Verbose() {
  static bool verbose = false;
  return verbose;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  if (level == LogLevel::Info && !Verbose()) return;
  if (CurrentSink()) CurrentSink()(level, message);
}

Log::Sink Log::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void Log::SetVerbose(bool verbose) { Verbose() = verbose; }

}  // namespace engine
