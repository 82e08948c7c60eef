// The named animation states both scenes use, defined once as data. Every state that
// makes an object appear also sets the property the matching "hide" state took away
// (scale or opacity), so any appear state undoes any hide state.
//
//   appear:   "enlarge" "enlarge-horizontal" "enlarge-appear" "fade-in" "visible" "reset"
//             "hb-show" "play-show" "rate-more-show" "shop-show" "settings-show"
//             "category-show-left" "category-show-right" "level-button-show"
//   hide:     "shrink" "fade-out" "not-visible" "hb-hide" "play-hide" "rate-more-hide"
//             "shop-hide" "settings-hide" "category-hide-left" "category-hide-right"
//             "category-not-visible" "level-button-hide" "level-button-hidden"
//   emphasis: "rotate-shake" "pulse" "mark-correct" "mark-wrong"
//   dim:      "transparent" "go-transparent"
//   stars:    "set-locked" "set-unlocked" "set-claimed" "unlock"
//   scenery:  "move-left" "move-right" "move-left-statue" "move-right-statue"
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/animation_state.h"
#include "engine/ui/animator.h"

namespace velmora::scenes {

// The state of that name, or null for a name the kit does not define.
std::shared_ptr<const engine::AnimationState> StandardState(std::string_view name);
// Every name StandardState knows.
const std::vector<std::string_view>& StandardStateNames();

// The object's animator (added when it has none) with these states; an unknown name is
// logged as a warning so that a scene test fails on it.
engine::Animator& Animate(engine::GameObject& object, std::initializer_list<std::string_view> names);

}  // namespace velmora::scenes
