#include "src/menu/info_cards/card_display.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "engine/ui/image.h"
#include "src/menu/main/screen_actions.h"

namespace velmora::menu {

void ShowCardPicture(engine::Image* target, const InfoCard& card) {
  if (target == nullptr) return;
  target->texture = Data().LoadTexture(card.image);
  target->uv = engine::Rect{0.0f, 0.0f, 1.0f, 1.0f};
}

std::string UpperCase(std::string_view text) {
  icu::UnicodeString unicode =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  // The root locale: the names are English texts, no Turkish dotless i and the like.
  unicode.toUpper(icu::Locale::getRoot());
  std::string out;
  unicode.toUTF8String(out);
  return out;
}

}  // namespace velmora::menu
