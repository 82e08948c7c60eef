// Link filtering and the store-link mapping.
#include "platform/urls/url_rules.h"

#include <array>
#include <cctype>

namespace velmora::platform {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string UrlScheme(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme;
  for (std::size_t i = 0; i < colon; ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    const bool ok = std::isalpha(c) != 0 || (i > 0 && (std::isdigit(c) != 0 || c == '+' || c == '-' || c == '.'));
    if (!ok) return {};
    scheme.push_back(static_cast<char>(std::tolower(c)));
  }
  return scheme;
}

bool IsAllowedUrl(std::string_view url) {
  static constexpr std::array<std::string_view, 4> kAllowed = {"http", "https", "mailto", "market"};
  const std::string scheme = UrlScheme(url);
  bool known = false;
  for (std::string_view allowed : kAllowed) known = known || scheme == allowed;
  if (!known || url.size() == scheme.size() + 1) return false;
  for (char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

std::optional<std::string> MarketWebEquivalent(std::string_view url) {
  static constexpr std::string_view kDetails = "market://details?id=";
  static constexpr std::string_view kSearch = "market://search?q=";
  if (StartsWith(url, kDetails) && url.size() > kDetails.size()) {
    return "https://play.google.com/store/apps/details?id=" + std::string(url.substr(kDetails.size()));
  }
  if (StartsWith(url, kSearch) && url.size() > kSearch.size()) {
    return "https://play.google.com/store/search?q=" + std::string(url.substr(kSearch.size()));
  }
  return std::nullopt;
}

}  // namespace velmora::platform
