// The `UserData` mapping. Writing follows BinaryFormatter's object writer step by step:
// objects are written breadth-first from a queue in the order they were first met;
// strings and structs are written inline where they are met; a class's metadata is
// written in full the first time its type appears and reused (ClassWithId) after that;
// every id lookup advances one shared counter, even for an object already known, except
// when it asks for the very object the previous lookup asked for. Getting these rules
// exactly right is what makes our files byte-identical to the ones .NET writes.
#include "src/profile/user_data.h"

#include <deque>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>

#include "src/profile/nrbf/writer.h"

namespace velmora {
namespace {

using nrbf::BinaryType;
using nrbf::Graph;
using nrbf::MemberDecl;
using nrbf::MemberType;
using nrbf::Object;
using nrbf::PrimitiveType;
using nrbf::Value;

using PointsMap = OrderedMap<std::string, std::int32_t>;
using ListMap = OrderedMap<std::string, std::optional<ProfileList>>;

// .NET type names as BinaryFormatter records them.
#define VELMORA_MSCORLIB "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"
#define VELMORA_STRING_ARG "[System.String, " VELMORA_MSCORLIB "]"
#define VELMORA_LIST "System.Collections.Generic.List`1[" VELMORA_STRING_ARG "]"
constexpr std::string_view kListType = VELMORA_LIST;
constexpr std::string_view kPointsMapType =
    "System.Collections.Generic.Dictionary`2[" VELMORA_STRING_ARG ",[System.Int32, " VELMORA_MSCORLIB "]]";
constexpr std::string_view kListMapType =
    "System.Collections.Generic.Dictionary`2[" VELMORA_STRING_ARG ",[" VELMORA_LIST ", " VELMORA_MSCORLIB "]]";
constexpr std::string_view kPointsPairType =
    "System.Collections.Generic.KeyValuePair`2[" VELMORA_STRING_ARG ",[System.Int32, " VELMORA_MSCORLIB "]]";
constexpr std::string_view kPointsPairArrayType =
    "System.Collections.Generic.KeyValuePair`2[" VELMORA_STRING_ARG ",[System.Int32, " VELMORA_MSCORLIB "]][]";
constexpr std::string_view kListPairType =
    "System.Collections.Generic.KeyValuePair`2[" VELMORA_STRING_ARG ",[" VELMORA_LIST ", " VELMORA_MSCORLIB "]]";
constexpr std::string_view kListPairArrayType =
    "System.Collections.Generic.KeyValuePair`2[" VELMORA_STRING_ARG ",[" VELMORA_LIST ", " VELMORA_MSCORLIB "]][]";
constexpr std::string_view kComparerType = "System.Collections.Generic.GenericEqualityComparer`1[" VELMORA_STRING_ARG "]";
constexpr std::string_view kInt32Type = "System.Int32";
constexpr std::string_view kBooleanType = "System.Boolean";
constexpr std::string_view kNullableInt32Type = "System.Nullable`1[[System.Int32, " VELMORA_MSCORLIB "]]";
constexpr std::string_view kNullableBooleanType = "System.Nullable`1[[System.Boolean, " VELMORA_MSCORLIB "]]";
#undef VELMORA_LIST
#undef VELMORA_STRING_ARG
#undef VELMORA_MSCORLIB

// ---------------------------------------------------------------- sizes

// The prime table of .NET's HashHelpers; beyond it primes are searched for.
constexpr std::int32_t kPrimes[] = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,     163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,    1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631,  130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

bool IsPrime(std::int64_t n) {
  if (n < 2) return false;
  if (n % 2 == 0) return n == 2;
  for (std::int64_t d = 3; d * d <= n; d += 2)
    if (n % d == 0) return false;
  return true;
}

std::int32_t GetPrime(std::int64_t min) {
  for (std::int32_t p : kPrimes)
    if (p >= min) return p;
  for (std::int64_t i = min | 1; i < std::numeric_limits<std::int32_t>::max(); i += 2)
    if (IsPrime(i) && (i - 1) % 101 != 0) return static_cast<std::int32_t>(i);
  return static_cast<std::int32_t>(min);
}

}  // namespace

std::int32_t DictionaryHashSize(std::int32_t count, std::int32_t size) {
  if (count <= 0) return size;
  if (size <= 0) size = GetPrime(0);
  // A full table grows to the smallest prime at least twice the count.
  while (size < count) size = GetPrime(2 * static_cast<std::int64_t>(size));
  return size;
}

std::int32_t ListCapacity(std::int32_t count, std::int32_t capacity) {
  while (capacity < count) capacity = capacity == 0 ? 4 : capacity * 2;
  return capacity;
}

namespace {

// ---------------------------------------------------------------- writing

class ProfileWriter {
 public:
  explicit ProfileWriter(const UserData& data) : data_(data), w_(out_) {}

  std::vector<std::uint8_t> Run() {
    out_.reserve(4096);
    std::int32_t rootId = Fresh();
    w_.Header(rootId);
    WriteRoot(rootId);
    while (!queue_.empty()) {
      Pending next = queue_.front();
      queue_.pop_front();
      WritePending(next);
    }
    w_.MessageEnd();
    return std::move(out_);
  }

 private:
  enum class Kind { PointsDict, ListDict, List, StringArray, PointsPairs, ListPairs, Comparer };
  struct Pending {
    Kind kind;
    std::int32_t id;
    const void* object;
    const CollectionLayout* layout;  // may be null
  };

  // Keys the id table knows objects by: strings by value, the comparer and the shared
  // empty array by role, every other object by a fresh key (nothing else is shared).
  using Key = std::uint64_t;
  static constexpr Key kComparerKey = 1;
  static constexpr Key kEmptyArrayKey = 2;
  static constexpr Key kLibraryKey = 3;

  std::int32_t Lookup(Key key, bool& isNew) {
    if (key == previousKey_) {
      isNew = false;
      return previousId_;
    }
    auto [it, fresh] = ids_.emplace(key, counter_);
    ++counter_;
    isNew = fresh;
    previousKey_ = key;
    previousId_ = it->second;
    return it->second;
  }
  std::int32_t Fresh() {
    bool isNew;
    return Lookup(nextKey_++, isNew);
  }
  std::int32_t StructId() { return -(counter_++); }

  Key StringKey(const std::string& s) {
    auto [it, fresh] = strings_.emplace(s, 0);
    if (fresh) it->second = nextKey_++;
    return it->second;
  }

  void WriteString(const std::string& s) {
    bool isNew;
    std::int32_t id = Lookup(StringKey(s), isNew);
    if (isNew)
      w_.String(id, s);
    else
      w_.Reference(id);
  }

  void Schedule(Kind kind, Key key, const void* object, const CollectionLayout* layout = nullptr) {
    bool isNew;
    std::int32_t id = Lookup(key, isNew);
    w_.Reference(id);
    if (isNew) queue_.push_back({kind, id, object, layout});
  }

  // Writes a class record's metadata, or reuses the first record of the same type.
  void ClassHeader(std::int32_t id, std::string_view type, std::span<const MemberDecl> members) {
    auto it = metadata_.find(type);
    if (it != metadata_.end() && it->second.second == members.size()) {
      w_.ClassWithId(id, it->second.first);
      return;
    }
    w_.SystemClassWithMembersAndTypes(id, type, members);
    if (it == metadata_.end()) metadata_.emplace(type, std::make_pair(id, members.size()));
  }

  template <class Map>
  void ScheduleMap(Kind kind, const std::optional<Map>& map, const std::optional<CollectionLayout>& layout) {
    if (!map)
      w_.Null();
    else
      Schedule(kind, nextKey_++, &*map, layout ? &*layout : nullptr);
  }

  void WriteRoot(std::int32_t rootId) {
    bool isNew;
    std::int32_t library = Lookup(kLibraryKey, isNew);
    w_.Library(library, kUserDataLibraryName);
    // A nullable with a value is recorded as its underlying type, a null one as Nullable.
    auto intType = [](const std::optional<std::int32_t>& v) {
      return MemberType::SystemClass(std::string(v ? kInt32Type : kNullableInt32Type));
    };
    auto boolType = [](const std::optional<bool>& v) {
      return MemberType::SystemClass(std::string(v ? kBooleanType : kNullableBooleanType));
    };
    const MemberDecl members[] = {
        {"categoryPoints", MemberType::SystemClass(std::string(kPointsMapType))},
        {"categoryRewards", MemberType::SystemClass(std::string(kListMapType))},
        {"categoriesUnlocked", MemberType::SystemClass(std::string(kListType))},
        {"categoryQuestionsAsked", MemberType::SystemClass(std::string(kListMapType))},
        {"credits", intType(data_.credits)},
        {"diamonds", intType(data_.diamonds)},
        {"showRatePopupCounter", intType(data_.showRatePopupCounter)},
        {"supported", boolType(data_.supported)},
        {"firstOpen", boolType(data_.firstOpen)},
    };
    w_.ClassWithMembersAndTypes(rootId, kUserDataClassName, members, library);
    const ProfileLayout& layout = data_.layout;
    ScheduleMap(Kind::PointsDict, data_.categoryPoints, layout.categoryPoints);
    ScheduleMap(Kind::ListDict, data_.categoryRewards, layout.categoryRewards);
    if (!data_.categoriesUnlocked)
      w_.Null();
    else
      Schedule(Kind::List, nextKey_++, &*data_.categoriesUnlocked,
               layout.categoriesUnlocked ? &*layout.categoriesUnlocked : nullptr);
    ScheduleMap(Kind::ListDict, data_.categoryQuestionsAsked, layout.categoryQuestionsAsked);
    for (const auto* v : {&data_.credits, &data_.diamonds, &data_.showRatePopupCounter}) {
      if (*v)
        w_.PrimitiveTyped(PrimitiveType::Int32, static_cast<std::uint32_t>(**v));
      else
        w_.Null();
    }
    for (const auto* v : {&data_.supported, &data_.firstOpen}) {
      if (*v)
        w_.PrimitiveTyped(PrimitiveType::Boolean, **v ? 1 : 0);
      else
        w_.Null();
    }
  }

  // Version and table size as .NET would hold them: from the file the map was read
  // from, grown for entries added since; otherwise those of a map built by Add.
  static std::pair<std::int32_t, std::int32_t> MapLayout(std::size_t size, const CollectionLayout* layout) {
    auto count = static_cast<std::int32_t>(size);
    if (!layout) return {count, DictionaryHashSize(count)};
    std::int32_t added = count > layout->count ? count - layout->count : 0;
    return {layout->version + added, DictionaryHashSize(count, layout->size)};
  }
  static std::pair<std::int32_t, std::int32_t> ListLayout(std::size_t size, const CollectionLayout* layout) {
    auto count = static_cast<std::int32_t>(size);
    if (!layout) return {count, ListCapacity(count)};
    std::int32_t added = count > layout->count ? count - layout->count : 0;
    return {layout->version + added, ListCapacity(count, layout->size)};
  }

  void WriteMap(const Pending& p, bool points) {
    std::size_t count = points ? static_cast<const PointsMap*>(p.object)->size()
                               : static_cast<const ListMap*>(p.object)->size();
    auto [version, hashSize] = MapLayout(count, p.layout);
    std::string_view type = points ? kPointsMapType : kListMapType;
    std::string_view pairsType = points ? kPointsPairArrayType : kListPairArrayType;
    const MemberDecl withPairs[] = {
        {"Version", MemberType::Primitive(PrimitiveType::Int32)},
        {"Comparer", MemberType::SystemClass(std::string(kComparerType))},
        {"HashSize", MemberType::Primitive(PrimitiveType::Int32)},
        {"KeyValuePairs", MemberType::SystemClass(std::string(pairsType))},
    };
    // A dictionary that never held an entry has no table and writes no pairs.
    bool hasPairs = hashSize > 0;
    ClassHeader(p.id, type, std::span<const MemberDecl>(withPairs, hasPairs ? 4 : 3));
    w_.Int32(version);
    Schedule(Kind::Comparer, kComparerKey, nullptr);
    w_.Int32(hashSize);
    if (hasPairs) Schedule(points ? Kind::PointsPairs : Kind::ListPairs, nextKey_++, p.object);
  }

  void WritePairs(const Pending& p, bool points) {
    std::string_view pairType = points ? kPointsPairType : kListPairType;
    const MemberDecl members[] = {
        {"key", MemberType::String()},
        {"value", points ? MemberType::Primitive(PrimitiveType::Int32) : MemberType::SystemClass(std::string(kListType))},
    };
    if (points) {
      const auto& map = *static_cast<const PointsMap*>(p.object);
      w_.BinaryArraySingle(p.id, static_cast<std::int32_t>(map.size()), MemberType::SystemClass(std::string(pairType)));
      for (const auto& [key, value] : map) {
        ClassHeader(StructId(), pairType, members);
        WriteString(key);
        w_.Int32(value);
      }
      return;
    }
    const auto& map = *static_cast<const ListMap*>(p.object);
    w_.BinaryArraySingle(p.id, static_cast<std::int32_t>(map.size()), MemberType::SystemClass(std::string(pairType)));
    const OrderedMap<std::string, CollectionLayout>* lists =
        p.object == static_cast<const void*>(data_.categoryRewards ? &*data_.categoryRewards : nullptr)
            ? &data_.layout.categoryRewardsLists
            : &data_.layout.categoryQuestionsAskedLists;
    for (const auto& [key, value] : map) {
      ClassHeader(StructId(), pairType, members);
      WriteString(key);
      if (!value)
        w_.Null();
      else
        Schedule(Kind::List, nextKey_++, &*value, lists->Find(key));
    }
  }

  void WriteList(const Pending& p) {
    const auto& list = *static_cast<const ProfileList*>(p.object);
    auto [version, capacity] = ListLayout(list.size(), p.layout);
    const MemberDecl members[] = {
        {"_items", MemberType::StringArray()},
        {"_size", MemberType::Primitive(PrimitiveType::Int32)},
        {"_version", MemberType::Primitive(PrimitiveType::Int32)},
    };
    ClassHeader(p.id, kListType, members);
    // Every list without storage shares the one empty array of List<string>.
    capacities_.emplace(p.object, capacity);
    Schedule(Kind::StringArray, capacity == 0 ? kEmptyArrayKey : nextKey_++, p.object);
    w_.Int32(static_cast<std::int32_t>(list.size()));
    w_.Int32(version);
  }

  void WriteStringArray(const Pending& p) {
    const auto& list = *static_cast<const ProfileList*>(p.object);
    std::int32_t capacity = capacities_[p.object];
    w_.ArraySingleString(p.id, capacity);
    std::int32_t nulls = 0;
    for (const auto& item : list) {
      if (!item) {
        ++nulls;
        continue;
      }
      w_.Nulls(nulls);
      nulls = 0;
      WriteString(*item);
    }
    w_.Nulls(nulls + capacity - static_cast<std::int32_t>(list.size()));
  }

  void WritePending(const Pending& p) {
    switch (p.kind) {
      case Kind::PointsDict: return WriteMap(p, true);
      case Kind::ListDict: return WriteMap(p, false);
      case Kind::List: return WriteList(p);
      case Kind::StringArray: return WriteStringArray(p);
      case Kind::PointsPairs: return WritePairs(p, true);
      case Kind::ListPairs: return WritePairs(p, false);
      case Kind::Comparer: return ClassHeader(p.id, kComparerType, {});
    }
  }

  const UserData& data_;
  std::vector<std::uint8_t> out_;
  nrbf::Writer w_;
  std::deque<Pending> queue_;
  std::unordered_map<Key, std::int32_t> ids_;
  std::unordered_map<std::string, Key> strings_;
  std::unordered_map<std::string_view, std::pair<std::int32_t, std::size_t>> metadata_;
  std::unordered_map<const void*, std::int32_t> capacities_;
  std::int32_t counter_ = 1;
  Key nextKey_ = 16;
  Key previousKey_ = 0;
  std::int32_t previousId_ = 0;
};

// ---------------------------------------------------------------- reading

nrbf::Error Bad(const Value& v, std::string message) { return {v.offset, std::move(message)}; }
nrbf::Error Bad(const Object& o, std::string message) { return {o.offset, std::move(message)}; }

class ProfileReader {
 public:
  // A shared object is copied for each of its uses, so a few bytes of references can
  // name a list many times over; what the profile may hold is bounded by the stream.
  explicit ProfileReader(const Graph& g) : g_(g), budget_(64 * g.streamSize + (1u << 20)) {}

  nrbf::Expected<UserData> Run() {
    const Object& root = g_.objects[g_.root];
    if (root.kind != Object::Kind::Class || g_.ClassOf(root).ShortName() != kUserDataClassName)
      return Bad(root, "the root object is not a UserData record");
    UserData d;
    if (const Value* v = Present(root, "categoryPoints")) {
      d.categoryPoints.emplace();
      d.layout.categoryPoints.emplace();
      if (!ReadMap(*v, "categoryPoints", &*d.categoryPoints, nullptr, *d.layout.categoryPoints, nullptr)) return *error_;
    }
    if (const Value* v = Present(root, "categoryRewards")) {
      d.categoryRewards.emplace();
      d.layout.categoryRewards.emplace();
      if (!ReadMap(*v, "categoryRewards", nullptr, &*d.categoryRewards, *d.layout.categoryRewards,
                   &d.layout.categoryRewardsLists))
        return *error_;
    }
    if (const Value* v = Present(root, "categoriesUnlocked")) {
      d.categoriesUnlocked.emplace();
      d.layout.categoriesUnlocked.emplace();
      if (!ReadList(*v, "categoriesUnlocked", *d.categoriesUnlocked, *d.layout.categoriesUnlocked)) return *error_;
    }
    if (const Value* v = Present(root, "categoryQuestionsAsked")) {
      d.categoryQuestionsAsked.emplace();
      d.layout.categoryQuestionsAsked.emplace();
      if (!ReadMap(*v, "categoryQuestionsAsked", nullptr, &*d.categoryQuestionsAsked,
                   *d.layout.categoryQuestionsAsked, &d.layout.categoryQuestionsAskedLists))
        return *error_;
    }
    if (!ReadInt(root, "credits", d.credits) || !ReadInt(root, "diamonds", d.diamonds) ||
        !ReadInt(root, "showRatePopupCounter", d.showRatePopupCounter) || !ReadBool(root, "supported", d.supported) ||
        !ReadBool(root, "firstOpen", d.firstOpen))
      return *error_;
    return d;
  }

 private:
  bool Fail(nrbf::Error e) {
    error_ = std::move(e);
    return false;
  }

  // Charges what a value costs in memory: its text and a fixed amount for the entry.
  bool Spend(const Value& at, std::size_t textBytes) {
    std::size_t cost = textBytes + 32;
    if (cost > budget_) return Fail(Bad(at, "the profile repeats shared objects more than a stream of this size can hold"));
    budget_ -= cost;
    return true;
  }

  // The member's value when it is there and not null.
  const Value* Present(const Object& o, std::string_view name) const {
    const Value* v = g_.Member(o, name);
    return v && !v->IsNull() ? v : nullptr;
  }

  const Object* ClassNamed(const Value& v, std::string_view shortName) const {
    if (!v.IsObject()) return nullptr;
    const Object& o = g_.At(v);
    if (o.kind != Object::Kind::Class || g_.ClassOf(o).ShortName() != shortName) return nullptr;
    return &o;
  }

  // An Int32 member of a collection record; missing reads as 0 as .NET's would not
  // matter for these bookkeeping members.
  bool CollectionInt(const Object& o, std::string_view name, std::string_view what, std::int32_t& out, bool required) {
    const Value* v = g_.Member(o, name);
    if (!v) {
      if (required) return Fail(Bad(o, std::string(what) + " has no " + std::string(name)));
      out = 0;
      return true;
    }
    if (!v->IsPrimitive(PrimitiveType::Int32)) return Fail(Bad(*v, std::string(what) + "." + std::string(name) + " is not an Int32"));
    out = v->AsInt32();
    return true;
  }

  bool ReadMap(const Value& v, const std::string& what, OrderedMap<std::string, std::int32_t>* points, ListMap* lists,
               CollectionLayout& layout, OrderedMap<std::string, CollectionLayout>* listLayouts) {
    const Object* map = ClassNamed(v, "Dictionary`2");
    if (!map) return Fail(Bad(v, what + " is not a dictionary"));
    if (!CollectionInt(*map, "Version", what, layout.version, false)) return false;
    if (!CollectionInt(*map, "HashSize", what, layout.size, false)) return false;
    const Value* pairs = g_.Member(*map, "KeyValuePairs");
    // A table size of 0 means no entries, whatever follows: .NET reads it that way.
    if (layout.size == 0 || !pairs || pairs->IsNull()) return true;
    if (layout.size < 0) return Fail(Bad(*map, what + " has a negative HashSize"));
    if (!pairs->IsObject() || g_.At(*pairs).kind != Object::Kind::Array)
      return Fail(Bad(*pairs, what + ".KeyValuePairs is not an array"));
    const Object& array = g_.At(*pairs);
    for (const Value& element : array.values) {
      const Object* pair = ClassNamed(element, "KeyValuePair`2");
      if (!pair) return Fail(Bad(element, what + " holds an entry that is not a key/value pair"));
      const Value* key = g_.Member(*pair, "key");
      const Value* value = g_.Member(*pair, "value");
      if (!key || !value) return Fail(Bad(*pair, what + " holds a pair without key or value"));
      if (!key->IsObject() || g_.At(*key).kind != Object::Kind::String)
        return Fail(Bad(*key, what + " has a key that is not a string"));
      const std::string& text = g_.At(*key).text;
      if (!Spend(element, text.size())) return false;
      if ((points && points->contains(text)) || (lists && lists->contains(text)))
        return Fail(Bad(*pair, what + " holds the key \"" + text + "\" twice"));
      if (points) {
        if (!value->IsPrimitive(PrimitiveType::Int32))
          return Fail(Bad(*value, what + "[\"" + text + "\"] is not an Int32"));
        points->InsertOrAssign(text, value->AsInt32());
        continue;
      }
      if (value->IsNull()) {
        lists->InsertOrAssign(text, std::nullopt);
        continue;
      }
      ProfileList list;
      CollectionLayout listLayout;
      if (!ReadList(*value, what + "[\"" + text + "\"]", list, listLayout)) return false;
      lists->InsertOrAssign(text, std::move(list));
      listLayouts->InsertOrAssign(text, listLayout);
    }
    layout.count = static_cast<std::int32_t>(points ? points->size() : lists->size());
    return true;
  }

  bool ReadList(const Value& v, const std::string& what, ProfileList& out, CollectionLayout& layout) {
    const Object* list = ClassNamed(v, "List`1");
    if (!list) return Fail(Bad(v, what + " is not a list"));
    std::int32_t size;
    if (!CollectionInt(*list, "_size", what, size, true)) return false;
    if (!CollectionInt(*list, "_version", what, layout.version, false)) return false;
    const Value* items = g_.Member(*list, "_items");
    if (!items || items->IsNull()) {
      if (size != 0) return Fail(Bad(*list, what + " has no items but a size of " + std::to_string(size)));
      return true;
    }
    if (!items->IsObject() || g_.At(*items).kind != Object::Kind::Array)
      return Fail(Bad(*items, what + "._items is not an array"));
    const Object& array = g_.At(*items);
    if (size < 0 || static_cast<std::size_t>(size) > array.values.size())
      return Fail(Bad(*g_.Member(*list, "_size"), what + "._size " + std::to_string(size) + " does not fit its " +
                                                      std::to_string(array.values.size()) + " items"));
    layout.size = static_cast<std::int32_t>(array.values.size());
    layout.count = size;
    out.reserve(static_cast<std::size_t>(size));
    if (!Spend(v, 0)) return false;
    for (std::int32_t i = 0; i < size; ++i) {
      const Value& e = array.values[static_cast<std::size_t>(i)];
      if (!Spend(e, e.IsObject() && g_.At(e).kind == Object::Kind::String ? g_.At(e).text.size() : 0)) return false;
      if (e.IsNull()) {
        out.emplace_back(std::nullopt);
      } else if (e.IsObject() && g_.At(e).kind == Object::Kind::String) {
        out.emplace_back(g_.At(e).text);
      } else {
        return Fail(Bad(e, what + "[" + std::to_string(i) + "] is not a string"));
      }
    }
    return true;
  }

  bool ReadInt(const Object& root, std::string_view name, std::optional<std::int32_t>& out) {
    const Value* v = Present(root, name);
    if (!v) return true;
    if (!v->IsPrimitive(PrimitiveType::Int32)) return Fail(Bad(*v, std::string(name) + " is not an Int32"));
    out = v->AsInt32();
    return true;
  }

  bool ReadBool(const Object& root, std::string_view name, std::optional<bool>& out) {
    const Value* v = Present(root, name);
    if (!v) return true;
    if (!v->IsPrimitive(PrimitiveType::Boolean)) return Fail(Bad(*v, std::string(name) + " is not a Boolean"));
    out = v->AsBool();
    return true;
  }

  const Graph& g_;
  std::size_t budget_;
  std::optional<nrbf::Error> error_;
};

}  // namespace

std::vector<std::uint8_t> WriteUserData(const UserData& data) { return ProfileWriter(data).Run(); }

nrbf::Expected<UserData> UserDataFromGraph(const nrbf::Graph& graph) { return ProfileReader(graph).Run(); }

}  // namespace velmora
