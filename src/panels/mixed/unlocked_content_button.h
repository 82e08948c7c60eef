// What the new-content panel needs of the level and mode buttons it shows: the
// "click to view" set-up with one category, and the category it was set up with. The
// mixed level choice's level and mode buttons provide it.
#pragma once

#include "src/content/content_records.h"

namespace velmora {

class UnlockedContentButton {
 public:
  virtual ~UnlockedContentButton() = default;
  virtual void Setup(const Category& category) = 0;
  virtual const Category* GetCategory() const = 0;
};

}  // namespace velmora
