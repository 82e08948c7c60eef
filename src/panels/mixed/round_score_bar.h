// The score bar and score line at the end of a mixed or learning round: the bar fills
// in proportion to the points and is coloured as a highlight, or stays empty and red
// for a round without points.
#pragma once

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace velmora {

inline constexpr const char* kScoreHighlightColor = "#efe76d";
inline constexpr const char* kNoScoreColor = "#EF5454";

void ShowRoundScore(engine::Slider* slider, engine::Text* scoreText, int pointsScored, int pointsTotal);

}  // namespace velmora
