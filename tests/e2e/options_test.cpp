// The command line: every option, both value spellings, and each kind of mistake.
#include "app/velmora/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using velmora::ParseOptions;

velmora::ParsedOptions Parse(std::vector<std::string_view> args) { return ParseOptions(args); }

TEST(Options, ValidCommandLines) {
  struct Case {
    std::vector<std::string_view> args;
    bool headless;
    std::optional<int> frames;
    const char* screenshot;
    const char* script;
    const char* dataDir;
  };
  const std::vector<Case> cases = {
      {{}, false, std::nullopt, "", "", ""},
      {{"--headless", "--frames", "120"}, true, 120, "", "", ""},
      {{"--frames=3", "--headless", "--screenshot", "out/shot.png"}, true, 3, "out/shot.png", "", ""},
      {{"--headless", "--script", "play.txt", "--data-dir=/tmp/v"}, true, std::nullopt, "", "play.txt", "/tmp/v"},
      {{"--frames", "10", "--screenshot=window.png"}, false, 10, "window.png", "", ""},  // windowed, stops itself
      {{"--data-dir", "--odd-but-a-folder"}, false, std::nullopt, "", "", "--odd-but-a-folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const auto parsed = Parse(c.args);
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_FALSE(parsed.options->help);
    EXPECT_EQ(parsed.options->headless, c.headless);
    EXPECT_EQ(parsed.options->frames, c.frames);
    EXPECT_EQ(parsed.options->screenshot, c.screenshot);
    EXPECT_EQ(parsed.options->script, c.script);
    EXPECT_EQ(parsed.options->dataDir, c.dataDir);
  }
}

TEST(Options, HelpWinsOverEverythingElse) {
  for (const auto& args : std::vector<std::vector<std::string_view>>{{"--help"}, {"-h"}, {"--headless", "--help"}}) {
    const auto parsed = Parse(args);
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->help);
  }
  EXPECT_NE(velmora::UsageText().find("--headless"), std::string::npos);
}

TEST(Options, MistakesAreNamed) {
  struct Case {
    std::vector<std::string_view> args;
    const char* error;
  };
  const std::vector<Case> cases = {
      {{"--fullscreen"}, "unknown option --fullscreen"},
      {{"-x"}, "unknown option -x"},
      {{"level3"}, "unexpected argument \"level3\""},
      {{"--frames"}, "--frames needs a number"},
      {{"--frames="}, "--frames needs a number"},
      {{"--frames", "0"}, "above 0, not \"0\""},
      {{"--frames", "-5"}, "not \"-5\""},
      {{"--frames", "12x"}, "not \"12x\""},
      {{"--frames", "99999999999"}, "not \"99999999999\""},
      {{"--screenshot"}, "--screenshot needs a file"},
      {{"--script"}, "--script needs a file"},
      {{"--data-dir"}, "--data-dir needs a folder"},
      {{"--headless"}, "--headless needs --frames N or --script FILE"},
      {{"--headless", "--screenshot", "a.png"}, "--headless needs --frames N or --script FILE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const auto parsed = Parse(c.args);
    EXPECT_FALSE(parsed.options);
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
  }
}

}  // namespace
