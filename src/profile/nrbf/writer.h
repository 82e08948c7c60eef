// Emits MS-NRBF records into a byte buffer. It knows the record layouts, not object
// graphs: the caller decides ids and record order, which is what writing the very bytes
// BinaryFormatter writes needs (see user_data.cpp).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "src/profile/nrbf/types.h"

namespace velmora::nrbf {

struct MemberDecl {
  std::string_view name;
  MemberType type;
};

class Writer {
 public:
  explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}

  void Header(std::int32_t rootId, std::int32_t headerId = -1);
  void Library(std::int32_t id, std::string_view name);
  // Class records with full metadata; the member values follow through the calls below.
  void ClassWithMembersAndTypes(std::int32_t id, std::string_view name, std::span<const MemberDecl> members,
                                std::int32_t libraryId);
  void SystemClassWithMembersAndTypes(std::int32_t id, std::string_view name, std::span<const MemberDecl> members);
  // A class record reusing the metadata of the earlier record `metadataId`.
  void ClassWithId(std::int32_t id, std::int32_t metadataId);
  void String(std::int32_t id, std::string_view text);
  void Reference(std::int32_t id);
  void Null();
  // 1 null -> ObjectNull, 2-255 -> ObjectNullMultiple256, more -> ObjectNullMultiple.
  void Nulls(std::int32_t count);
  void ArraySingleString(std::int32_t id, std::int32_t length);
  // A single-dimension BinaryArray with zero lower bound.
  void BinaryArraySingle(std::int32_t id, std::int32_t length, const MemberType& element);
  void PrimitiveTyped(PrimitiveType type, std::uint64_t bits);
  void Int32(std::int32_t v);
  void Bool(bool v) { out_.push_back(v ? 1 : 0); }
  void MessageEnd() { out_.push_back(static_cast<std::uint8_t>(RecordType::MessageEnd)); }

  void Byte(std::uint8_t b) { out_.push_back(b); }
  void LengthPrefixed(std::string_view text);

 private:
  void ClassInfo(std::int32_t id, std::string_view name, std::span<const MemberDecl> members);
  void MemberTypes(std::span<const MemberDecl> members);
  void AdditionalInfo(const MemberType& type);
  void Raw(std::uint64_t bits, int bytes);

  std::vector<std::uint8_t>& out_;
};

}  // namespace velmora::nrbf
