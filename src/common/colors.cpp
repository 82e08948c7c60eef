#include "src/common/colors.h"

#include <array>
#include <optional>

namespace velmora {
namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

}  // namespace

std::string Colors::GetColorHexForDifficulty(std::string_view difficulty) {
  if (difficulty == "Very easy" || difficulty == "Easy") return "#019137";
  if (difficulty == "Medium") return "#f3bf01";
  if (difficulty == "Hard") return "#e70030";
  if (difficulty == "Very hard") return "#520901";
  return "#fff";
}

engine::Color Colors::GetColorForDifficulty(std::string_view difficulty) {
  return HexToColor(GetColorHexForDifficulty(difficulty));
}

engine::Color Colors::HexToColor(std::string_view colorHex) {
  if (colorHex.empty() || colorHex.front() != '#') return engine::Color::White();
  std::string_view digits = colorHex.substr(1);
  if (digits.size() != 3 && digits.size() != 6) return engine::Color::White();
  std::array<int, 6> values{};
  for (std::size_t i = 0; i < digits.size(); ++i) {
    std::optional<int> d = HexDigit(digits[i]);
    if (!d) return engine::Color::White();
    values[i] = *d;
  }
  auto channel = [&](int index) {
    int byte = digits.size() == 3 ? values[index] * 17 : values[index * 2] * 16 + values[index * 2 + 1];
    return static_cast<float>(byte) / 255.0f;
  };
  return {channel(0), channel(1), channel(2), 1.0f};
}

}  // namespace velmora
