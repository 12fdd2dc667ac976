#include "platform/storage/nrbf_writer.h"

#include <bit>
#include <cstring>
#include <type_traits>

#include "platform/storage/nrbf_types.h"

namespace brontor::nrbf {
namespace {

// BinaryFormatter numbers the root 1 and the library 2; referenced records follow from 3.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kFirstReferencedId = 3;

// Numbers go out little-endian. On a little-endian machine (every desktop and phone we build
// for) a value is copied in one append instead of byte by byte, which was a quarter of a store.
class ByteSink {
 public:
  explicit ByteSink(std::vector<uint8_t>& out) : out_(out) {}
  void U8(uint8_t v) { out_.push_back(v); }
  void Record(RecordType type) { U8(static_cast<uint8_t>(type)); }
  void U32(uint32_t v) { Number(v); }
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void U64(uint64_t v) { Number(v); }
  void F32(float v) { U32(std::bit_cast<uint32_t>(v)); }
  template <class T>
  void Numbers(std::span<const T> values) {
    if constexpr (std::endian::native == std::endian::little) {
      Append(values.data(), values.size_bytes());
    } else {
      for (T v : values) Number(std::bit_cast<std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>(v));
    }
  }
  void String(std::string_view s) {
    size_t length = s.size();
    do {
      uint8_t byte = length & 0x7F;
      length >>= 7;
      if (length != 0) byte |= 0x80;
      U8(byte);
    } while (length != 0);
    Append(s.data(), s.size());
  }

 private:
  template <class Unsigned>
  void Number(Unsigned v) {
    if constexpr (std::endian::native == std::endian::little) {
      Append(&v, sizeof v);
    } else {
      for (size_t i = 0; i < sizeof v; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
  }
  void Append(const void* data, size_t size) {
    const size_t at = out_.size();
    out_.resize(at + size);
    std::memcpy(out_.data() + at, data, size);
  }

  std::vector<uint8_t>& out_;
};

constexpr std::string_view kSingleMatrixClass = "System.Single[,]";

void WriteBinaryType(ByteSink& sink, const Member::Value& value) {
  BinaryType type = BinaryType::Primitive;
  if (std::holds_alternative<std::span<const int32_t>>(value) || std::holds_alternative<std::span<const bool>>(value))
    type = BinaryType::PrimitiveArray;
  else if (std::holds_alternative<SingleMatrix>(value))
    type = BinaryType::SystemClass;
  sink.U8(static_cast<uint8_t>(type));
}

void WriteAdditionalInfo(ByteSink& sink, const Member::Value& value) {
  struct Visitor {
    ByteSink& sink;
    void operator()(bool) { Type(PrimitiveType::Boolean); }
    void operator()(int32_t) { Type(PrimitiveType::Int32); }
    void operator()(float) { Type(PrimitiveType::Single); }
    void operator()(DateTime) { Type(PrimitiveType::DateTime); }
    void operator()(std::span<const int32_t>) { Type(PrimitiveType::Int32); }
    void operator()(std::span<const bool>) { Type(PrimitiveType::Boolean); }
    void operator()(const SingleMatrix&) { sink.String(kSingleMatrixClass); }
    void Type(PrimitiveType t) { sink.U8(static_cast<uint8_t>(t)); }
  };
  std::visit(Visitor{sink}, value);
}

// Writes the member's value in place; arrays get a reference and are written later.
void WriteInlineValue(ByteSink& sink, const Member::Value& value, int32_t& nextId) {
  struct Visitor {
    ByteSink& sink;
    int32_t& nextId;
    void operator()(bool v) { sink.U8(v ? 1 : 0); }
    void operator()(int32_t v) { sink.I32(v); }
    void operator()(float v) { sink.F32(v); }
    void operator()(DateTime v) { sink.U64(v.data); }
    void operator()(std::span<const int32_t>) { Reference(); }
    void operator()(std::span<const bool>) { Reference(); }
    void operator()(const SingleMatrix&) { Reference(); }
    void Reference() {
      sink.Record(RecordType::MemberReference);
      sink.I32(nextId++);
    }
  };
  std::visit(Visitor{sink, nextId}, value);
}

void WriteArrayRecord(ByteSink& sink, const Member::Value& value, int32_t& nextId) {
  if (const auto* ints = std::get_if<std::span<const int32_t>>(&value)) {
    sink.Record(RecordType::ArraySinglePrimitive);
    sink.I32(nextId++);
    sink.I32(static_cast<int32_t>(ints->size()));
    sink.U8(static_cast<uint8_t>(PrimitiveType::Int32));
    sink.Numbers(*ints);
  } else if (const auto* bools = std::get_if<std::span<const bool>>(&value)) {
    sink.Record(RecordType::ArraySinglePrimitive);
    sink.I32(nextId++);
    sink.I32(static_cast<int32_t>(bools->size()));
    sink.U8(static_cast<uint8_t>(PrimitiveType::Boolean));
    for (bool v : *bools) sink.U8(v ? 1 : 0);
  } else if (const auto* matrix = std::get_if<SingleMatrix>(&value)) {
    sink.Record(RecordType::BinaryArray);
    sink.I32(nextId++);
    sink.U8(static_cast<uint8_t>(BinaryArrayType::Rectangular));
    sink.I32(2);
    sink.I32(matrix->rows);
    sink.I32(matrix->columns);
    sink.U8(static_cast<uint8_t>(BinaryType::Primitive));
    sink.U8(static_cast<uint8_t>(PrimitiveType::Single));
    sink.Numbers(matrix->values);
  }
}

}  // namespace

void WriteClassStream(std::vector<uint8_t>& out, std::string_view libraryName, std::string_view className,
                      std::span<const Member> members) {
  ByteSink sink(out);
  sink.Record(RecordType::SerializedStreamHeader);
  sink.I32(kRootId);
  sink.I32(-1);
  sink.I32(1);
  sink.I32(0);

  sink.Record(RecordType::BinaryLibrary);
  sink.I32(kLibraryId);
  sink.String(libraryName);

  sink.Record(RecordType::ClassWithMembersAndTypes);
  sink.I32(kRootId);
  sink.String(className);
  sink.I32(static_cast<int32_t>(members.size()));
  for (const Member& m : members) sink.String(m.name);
  for (const Member& m : members) WriteBinaryType(sink, m.value);
  for (const Member& m : members) WriteAdditionalInfo(sink, m.value);
  sink.I32(kLibraryId);

  int32_t nextId = kFirstReferencedId;
  for (const Member& m : members) WriteInlineValue(sink, m.value, nextId);
  nextId = kFirstReferencedId;
  for (const Member& m : members) WriteArrayRecord(sink, m.value, nextId);

  sink.Record(RecordType::MessageEnd);
}

}  // namespace brontor::nrbf
