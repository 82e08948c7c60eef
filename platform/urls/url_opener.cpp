// The process-wide opener in use.
#include "platform/urls/url_opener.h"

#include "platform/urls/xdg_url_opener.h"

namespace velmora::platform {
namespace {

UrlOpener*& Installed() {
  static UrlOpener* opener = nullptr;
  return opener;
}

}  // namespace

UrlOpener& Urls() {
  if (UrlOpener* opener = Installed()) return *opener;
  static XdgUrlOpener desktop;
  return desktop;
}

void SetUrlOpener(UrlOpener* opener) { Installed() = opener; }

}  // namespace velmora::platform
