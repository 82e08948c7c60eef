#include "src/common/value.h"

#include <type_traits>

namespace velmora {
namespace {
const std::string kEmptyText;
const StringList kEmptyList;
const Value kNothing;
}  // namespace

bool Value::IsNothing() const {
  return std::visit(
      [](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return true;
        } else if constexpr (std::is_pointer_v<T>) {
          return v == nullptr;
        } else if constexpr (std::is_same_v<T, StringListRef> || std::is_same_v<T, CategoryListRef>) {
          return v == nullptr;
        } else {
          return false;
        }
      },
      data_);
}

bool Value::AsBool(bool fallback) const {
  const bool* b = Get<bool>();
  return b ? *b : fallback;
}

int Value::AsInt(int fallback) const {
  const int* i = Get<int>();
  return i ? *i : fallback;
}

const std::string& Value::AsText() const {
  const std::string* s = Get<std::string>();
  return s ? *s : kEmptyText;
}

const StringList& Value::AsList() const {
  const StringListRef* list = Get<StringListRef>();
  return list && *list ? **list : kEmptyList;
}

const Category* Value::AsCategory() const {
  const Category* const* c = Get<const Category*>();
  return c ? *c : nullptr;
}

const InfoCard* Value::AsInfoCard() const {
  const InfoCard* const* c = Get<const InfoCard*>();
  return c ? *c : nullptr;
}

const CategoryList* Value::AsCategoryList() const {
  const CategoryListRef* list = Get<CategoryListRef>();
  return list && *list ? list->get() : nullptr;
}

std::string Value::ToText() const {
  if (const bool* b = Get<bool>()) return *b ? "True" : "False";
  if (const int* i = Get<int>()) return std::to_string(*i);
  if (const std::string* s = Get<std::string>()) return *s;
  if (Get<StringListRef>()) {
    std::string joined;
    for (const std::string& item : AsList()) {
      if (!joined.empty()) joined += ", ";
      joined += item;
    }
    return joined;
  }
  return {};
}

bool Value::operator==(const Value& other) const {
  if (IsNothing() || other.IsNothing()) return IsNothing() == other.IsNothing();
  if (Get<StringListRef>() && other.Get<StringListRef>()) return AsList() == other.AsList();
  return data_ == other.data_;
}

void PropertyMap::Set(std::string_view key, Value value) {
  for (auto& [k, v] : entries_) {
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::string(key), std::move(value));
}

const Value& PropertyMap::Get(std::string_view key) const {
  for (const auto& [k, v] : entries_) {
    if (k == key) return v;
  }
  return kNothing;
}

bool PropertyMap::Contains(std::string_view key) const {
  for (const auto& entry : entries_) {
    if (entry.first == key) return true;
  }
  return false;
}

}  // namespace velmora
