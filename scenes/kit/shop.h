// The full-screen shop of both scenes: the main page with its two advert offers, the
// after-shop page that asks for one more advert, the thank-you page and the close
// button. Built hidden.
//
// Objects: "Shop" > "ShopOverlay", "ShopMainContent" > "ShopContent" > "ShopAds" >
// "CreditsAdButton", "DiamondsAdButton"; "ShopAfterShop" > "SupportAdButton",
// "NoThanksButton"; "ShopThankYouPage"; "ShopCloseButton".
#pragma once

#include "engine/core/game_object.h"
#include "src/services/shop_controller.h"

namespace velmora::scenes {

ShopController& BuildShop(engine::GameObject& parent);

}  // namespace velmora::scenes
