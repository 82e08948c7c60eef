#include "src/common/utility.h"

#include <atomic>

namespace velmora {

std::uint32_t Utility::Seed() {
  static std::atomic<std::uint32_t> counter{0};
  auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32), counter++};
  std::uint32_t out = 0;
  seq.generate(&out, &out + 1);
  return out;
}

}  // namespace velmora
