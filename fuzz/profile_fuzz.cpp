// Fuzz target for the profile reader. Any input must either be refused with an offset
// inside it or be read as a profile that we then write and read back to the same
// members; anything else (a crash, a sanitizer report, a mismatch) is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "src/profile/user_data_file.h"

namespace {

bool SameMembers(const velmora::UserData& a, const velmora::UserData& b) {
  return a.categoryPoints == b.categoryPoints && a.categoryRewards == b.categoryRewards &&
         a.categoriesUnlocked == b.categoriesUnlocked && a.categoryQuestionsAsked == b.categoryQuestionsAsked &&
         a.credits == b.credits && a.diamonds == b.diamonds && a.showRatePopupCounter == b.showRatePopupCounter &&
         a.supported == b.supported && a.firstOpen == b.firstOpen;
}

[[noreturn]] void Finding(const char* what) {
  std::fprintf(stderr, "profile fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parsed = velmora::Parse(std::span(data, size), "input");
  if (!parsed) {
    if (parsed.error().offset > size) Finding("error offset past the end of the input");
    if (parsed.error().message.empty()) Finding("error without a message");
    return 0;
  }
  std::vector<std::uint8_t> written = velmora::Serialize(*parsed);
  auto again = velmora::Parse(written, "written");
  if (!again) Finding("a profile we accepted could not be read back once written");
  if (!SameMembers(*parsed, *again)) Finding("a profile changed on its way through our writer");
  if (velmora::Serialize(*again) != written) Finding("writing a re-read profile gave other bytes");
  return 0;
}
