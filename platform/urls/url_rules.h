// Which links may be handed to the desktop, and the web page that stands in for a store
// link where nothing handles market: links.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {

// The scheme before the first colon, lower-cased; empty when the text has none that
// follows the URL syntax (a letter, then letters, digits, '+', '-', '.').
std::string UrlScheme(std::string_view url);

// http, https, mailto and market links, with something after the colon and no
// whitespace or control characters anywhere.
bool IsAllowedUrl(std::string_view url);

// market://details?id=X -> https://play.google.com/store/apps/details?id=X
// market://search?q=Y   -> https://play.google.com/store/search?q=Y
// Nullopt for any other text (other market links included).
std::optional<std::string> MarketWebEquivalent(std::string_view url);

}  // namespace velmora::platform
