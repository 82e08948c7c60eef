// Validates a whole content pack the way a content author needs it: every problem at
// once, each with the file and the item to fix.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct ContentProblem {
  std::string file;  // e.g. "Resources/textAbcdQuestions.json", "images/map-peru.jpg"
  std::string item;  // e.g. "questions[3] (uuid 1f0e…)"; empty for the file as a whole
  std::string message;

  std::string ToString() const;
};

struct ContentCheckOptions {
  std::vector<std::string> requiredSounds;  // clip names that audio/ must hold
  bool checkFont = true;                    // fonts/ must hold a .ttf
};

struct ContentCheckReport {
  std::vector<ContentProblem> problems;
  int questions = 0;
  int infoCards = 0;
  int pictures = 0;  // distinct pictures checked
};

// Checks the pack under `root` (a folder with Resources/, images/, audio/, fonts/).
ContentCheckReport CheckContentPack(const std::filesystem::path& root, const ContentCheckOptions& options);

}  // namespace velmora
