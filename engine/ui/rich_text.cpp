#include "engine/ui/rich_text.h"

#include <string>

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void Append(std::vector<TextSpan>& spans, std::string_view text, Color color) {
  if (text.empty()) return;
  if (!spans.empty() && spans.back().color == color) {
    spans.back().text.append(text);
    return;
  }
  spans.push_back({std::string(text), color});
}

// The colour of an opening tag starting at `text[0] == '<'`, and the tag's length.
std::optional<std::pair<Color, std::size_t>> OpenTag(std::string_view text) {
  constexpr std::string_view kPrefix = "<color=";
  if (text.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  const std::size_t close = text.find('>');
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view value = text.substr(kPrefix.size(), close - kPrefix.size());
  if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"')) {
    if (value.back() != value.front()) return std::nullopt;
    value = value.substr(1, value.size() - 2);
  }
  const std::optional<Color> color = ParseHexColor(value);
  if (!color) return std::nullopt;
  return std::make_pair(*color, close + 1);
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  text.remove_prefix(1);
  const std::size_t n = text.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  for (char c : text)
    if (HexDigit(c) < 0) return std::nullopt;
  float channel[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  const bool shortForm = n <= 4;
  const std::size_t count = shortForm ? n : n / 2;
  for (std::size_t i = 0; i < count; ++i) {
    const int v = shortForm ? HexDigit(text[i]) * 17 : HexDigit(text[2 * i]) * 16 + HexDigit(text[2 * i + 1]);
    channel[i] = static_cast<float>(v) / 255.0f;
  }
  return Color{channel[0], channel[1], channel[2], channel[3]};
}

std::vector<TextSpan> ParseRichText(std::string_view text, Color base) {
  std::vector<TextSpan> spans;
  std::vector<Color> stack;
  constexpr std::string_view kClose = "</color>";
  std::size_t runStart = 0;
  std::size_t i = 0;
  auto current = [&] { return stack.empty() ? base : stack.back(); };
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    const std::string_view rest = text.substr(i);
    if (auto open = OpenTag(rest)) {
      Append(spans, text.substr(runStart, i - runStart), current());
      stack.push_back(open->first);
      i += open->second;
      runStart = i;
    } else if (!stack.empty() && rest.substr(0, kClose.size()) == kClose) {
      Append(spans, text.substr(runStart, i - runStart), current());
      stack.pop_back();
      i += kClose.size();
      runStart = i;
    } else {
      ++i;  // not a tag we know: part of the text
    }
  }
  Append(spans, text.substr(runStart), current());
  return spans;
}

}  // namespace engine
