#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/storage/date_time.h"
#include "platform/storage/nrbf_types.h"

namespace brontor::nrbf {

// A member or element value: absent (null), a primitive held by its raw bits, or a reference
// to an object of the document. Inline objects are stored in the document and referenced too.
struct Value {
  enum class Kind : uint8_t { Null, Primitive, Reference };
  Kind kind = Kind::Null;
  PrimitiveType type = PrimitiveType::Null;
  // Little-endian payload, zero-extended; booleans are 0 or 1, Char is the code point, and
  // Decimal is the index of its text (Document::DecimalText).
  uint64_t bits = 0;
  int32_t id = 0;
};

struct TypeInfo {
  BinaryType binaryType = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Null;
  std::string className;
  int32_t libraryId = 0;
};

struct ClassInfo {
  std::string name;
  // 0 for system classes, which have no library record.
  int32_t libraryId = 0;
  std::vector<std::string> memberNames;
  // Empty when the stream declared no member types.
  std::vector<TypeInfo> memberTypes;
};

struct Object {
  enum class Kind : uint8_t { Class, Array, String };
  Kind kind = Kind::Class;
  int32_t id = 0;
  // Class
  uint32_t classIndex = 0;
  std::vector<Value> members;
  // Array: lengths per rank; primitive elements as raw bytes; other elements only where they
  // are not null, by index in row order, since runs of nulls pack far tighter than one byte each.
  std::vector<int32_t> lengths;
  TypeInfo elementType;
  std::vector<uint8_t> raw;
  uint32_t elementCount = 0;
  std::vector<std::pair<uint32_t, Value>> elements;
  // String
  std::string text;
};

// One decoded stream: every object record by id, the classes and the libraries.
class Document {
 public:
  const Object* Root() const { return Find(rootId_); }
  const Object* Find(int32_t id) const;
  const ClassInfo& ClassOf(const Object& object) const { return classes_[object.classIndex]; }
  // Empty for an unknown library id.
  std::string_view LibraryName(int32_t libraryId) const;
  // The named member of a class object, or nullptr if it has none.
  const Value* Member(const Object& object, std::string_view name) const;
  // A Decimal value as the stream spells it, e.g. "1.25".
  std::string_view DecimalText(const Value& value) const;
  // Element `index` (row order) of an array of objects, strings or arrays; null where absent.
  Value Element(const Object& array, uint32_t index) const;

 private:
  friend class Parser;
  int32_t rootId_ = 0;
  std::vector<Object> objects_;
  std::unordered_map<int32_t, uint32_t> byId_;
  std::vector<ClassInfo> classes_;
  std::vector<std::pair<int32_t, std::string>> libraries_;
  std::vector<std::string> decimals_;
};

// Decodes one complete stream. Anything malformed, truncated or outside what the reader knows
// is refused with a reason; no allocation grows beyond what the bytes could hold.
bool Parse(std::span<const uint8_t> bytes, Document& document, std::string& error);

// Typed reads of a class object's members by name, for fixed-shape records. Each call checks the
// member exists with exactly the expected type and shape; the first failure is kept in Error().
class ClassView {
 public:
  ClassView(const Document& document, const Object& object) : document_(document), object_(object) {}

  bool Boolean(std::string_view name, bool& out);
  bool Int32(std::string_view name, int32_t& out);
  bool Single(std::string_view name, float& out);
  bool Date(std::string_view name, DateTime& out);
  bool Int32Array(std::string_view name, std::span<int32_t> out);
  bool BooleanArray(std::string_view name, std::span<bool> out);
  // A rectangular System.Single[,] with exactly these lengths, row by row.
  bool SingleMatrix(std::string_view name, int32_t rows, int32_t columns, std::span<float> out);

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

 private:
  bool Fail(std::string_view name, std::string_view what);
  const Value* Primitive(std::string_view name, PrimitiveType type);
  const Object* PrimitiveArray(std::string_view name, PrimitiveType type, size_t count);

  const Document& document_;
  const Object& object_;
  std::string error_;
};

}  // namespace brontor::nrbf
