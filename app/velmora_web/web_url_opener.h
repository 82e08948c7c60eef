// Links in the browser build: a new tab instead of a desktop helper program. Store links
// open the store's web page, since a browser tab cannot follow market: links.
#pragma once

#include <string_view>

#include "platform/urls/url_opener.h"

namespace velmora::web {

class WebUrlOpener final : public platform::UrlOpener {
 public:
  bool Open(std::string_view url) override;
};

}  // namespace velmora::web
