// The common base of the three round controllers (fixed, mixed, learning). The session
// forwards the screens' reports to these hooks; each round overrides what it needs.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "src/common/value.h"

namespace velmora {

class GameplayController : public engine::Behaviour {
 public:
  // The first-frame hook is Behaviour::Start; rounds that need one override it.
  virtual void StartGameplay() {}
  virtual void SetPlayerAnswer(const Value& answer) { (void)answer; }
  virtual void Correct() {}
  // `parameters` is a list of text flags; the screens pass it empty.
  virtual void Wrong(const StringList& parameters) { (void)parameters; }
  virtual void LogUsedHint() {}
  virtual void LogLevelQuit() {}
  virtual void LogClickedLearnMore() {}
  virtual void LogClickedRevealAnswer() {}

  // Touches reach the screens only while enabled: the overlay is up exactly when not.
  void SetButtonsEnabled(bool enabled);

  // Wired by the scene: a full-screen transparent layer above the screens.
  engine::GameObject* UntouchableOverlay = nullptr;

 protected:
  // A round's panel comes in with "fade-in" and leaves as "not-visible".
  static void ShowPanel(engine::GameObject& panel);
  static void HidePanel(engine::GameObject& panel);
};

}  // namespace velmora
