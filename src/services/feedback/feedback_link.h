// The support mail address and the feedback mail link built from it.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

#ifndef VELMORA_SUPPORT_MAIL
#define VELMORA_SUPPORT_MAIL "support@brandelle.com"
#endif

// Set per build (the VELMORA_SUPPORT_MAIL cache variable).
inline constexpr std::string_view kSupportMailAddress = VELMORA_SUPPORT_MAIL;

// The store page of the game.
inline constexpr std::string_view kStorePageUrl = "market://details?id=com.brandelle.velmora";

// "mailto:" + address + "?subject=Feedback:%20Velmora" (the subject URL-encoded).
inline std::string FeedbackMailLink(std::string_view address = kSupportMailAddress) {
  std::string link = "mailto:";
  link += address;
  link += "?subject=Feedback:%20Velmora";
  return link;
}

}  // namespace velmora
