// The one door through which the game reports what the player does to the analytics
// service, and the whole analytics vocabulary: event kinds, the name each is sent under
// and every parameter key. One of the persistent services (first survives scene loads,
// a later one destroys itself at once).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/core/behaviour.h"
#include "engine/core/single_instance.h"
#include "platform/analytics/analytics_client.h"
#include "src/common/ordered_map.h"

namespace velmora {

class AnalyticsManager final : public engine::Behaviour, public engine::SingleInstance<AnalyticsManager> {
 public:
  enum class EventType {
    LEVEL_START,
    LEVEL_FAILED,
    LEVEL_COMPLETED,
    LEVEL_QUIT,
    LEVEL_SUMMARY,
    RATE_POPUP,
    FORCE_UNLOCK,
    OPEN_SHOP,
    SEND_FEEDBACK,
  };

  // A parameter's value: a text or a signed 32-bit whole number.
  using ParameterValue = std::variant<std::string, std::int32_t>;

  // One event as its sender builds it. The sender owns it and may keep it, change it
  // and log it again.
  class Event {
   public:
    explicit Event(EventType type) : eventType(type) {}

    void SetEventType(EventType type) { eventType = type; }
    // Stores or replaces the value under `key`.
    void SetParameter(const std::string& key, std::string value) { parameters[key] = std::move(value); }
    void SetParameter(const std::string& key, const char* value) { parameters[key] = std::string(value); }
    void SetParameter(const std::string& key, std::int32_t value) { parameters[key] = value; }
    // The value under a key the sender set; a key never set reads as the number 0.
    ParameterValue GetParameterValue(const std::string& key) const;
    // The number under `key` (0 for a text or a missing key): counters are read, raised
    // by one and stored again.
    std::int32_t GetParameterNumber(const std::string& key) const;

    EventType eventType;
    OrderedMap<std::string, ParameterValue> parameters;
  };

  // The name an event kind is sent under.
  static std::string_view EventName(EventType type);
  // The "level_status" a level-end kind carries; nullopt for the other kinds.
  static std::optional<std::string_view> LevelStatus(EventType type);

  // Without a client of its own, the manager keeps analytics in the data folder.
  explicit AnalyticsManager(std::unique_ptr<platform::AnalyticsClient> client = nullptr);

  void Awake() override;

  // Sends `e` now. A level-end kind first writes its "level_status" into `e` itself, so
  // a record logged again carries the status of its latest kind.
  void LogEvent(Event& e);
  void LogEvent(Event&& e) { LogEvent(e); }

  platform::AnalyticsClient& Client() const { return *client_; }

 private:
  std::unique_ptr<platform::AnalyticsClient> client_;
};

// Parameter keys, with the value type each carries.
namespace AnalyticsKey {
inline const std::string Level = "level";                 // text: a category id
inline const std::string Score = "score";                 // number
inline const std::string Credits = "credits";             // number: balance now
inline const std::string Diamonds = "diamonds";           // number: balance now
inline const std::string LevelStatus = "level_status";    // text: written by LogEvent only
inline const std::string HintsUsed = "hints_used";        // number
inline const std::string TryAgain = "try_again";          // number: 0 or 1
inline const std::string LearnMore = "learn_more";        // number
inline const std::string RevealAnswer = "reveal_answer";  // number
inline const std::string QuitQuestion = "quit_question";  // number
inline const std::string RateAnswer = "rate_answer";      // text: one of RateAnswerValue
inline const std::string GameState = "game_state";        // text: "menu" or "game"
}  // namespace AnalyticsKey

// The values of "rate_answer": the player's way through the rating popup.
namespace RateAnswerValue {
inline constexpr const char* LikeYesRateYes = "like_yes_rate_yes";
inline constexpr const char* LikeYesRateLater = "like_yes_rate_later";
inline constexpr const char* LikeYesRateNever = "like_yes_rate_never";
inline constexpr const char* LikeNoFeedback = "like_no_feedback";
inline constexpr const char* LikeNoClose = "like_no_close";
}  // namespace RateAnswerValue

}  // namespace velmora
