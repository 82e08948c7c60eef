#include "src/panels/mixed/round_score_bar.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace velmora {

namespace {

// The scene lays the bar out with its filled part as the slider's second child.
engine::GameObject* FilledPart(engine::Slider& slider) {
  engine::GameObject& bar = slider.Object();
  if (bar.ChildCount() >= 2) return &bar.Child(1);
  return slider.fill;
}

}  // namespace

void ShowRoundScore(engine::Slider* slider, engine::Text* scoreText, int pointsScored, int pointsTotal) {
  const bool scored = pointsScored != 0;
  const char* color = scored ? kScoreHighlightColor : kNoScoreColor;
  if (slider != nullptr) {
    if (engine::GameObject* filled = FilledPart(*slider)) filled->SetActive(scored);
    if (scored) {
      slider->SetMaxValue(static_cast<float>(pointsTotal));
      slider->SetValue(static_cast<float>(pointsScored));
    }
  }
  if (scoreText != nullptr) {
    scoreText->SetText("Score: <color=" + std::string(color) + "> " + std::to_string(pointsScored) + "</color> / " +
                       std::to_string(pointsTotal));
  }
}

}  // namespace velmora
