// Recording analytics client.
#include "platform/testing/fake_analytics_client.h"

namespace velmora::platform {

const AnalyticsParameter* FakeAnalyticsClient::Logged::Find(std::string_view parameter) const {
  for (const AnalyticsParameter& p : parameters)
    if (p.name == parameter) return &p;
  return nullptr;
}

void FakeAnalyticsClient::CompleteReadiness(bool ready) {
  std::vector<std::function<void(bool)>> now;
  now.swap(pendingChecks);
  for (auto& done : now) done(ready);
}

}  // namespace velmora::platform
