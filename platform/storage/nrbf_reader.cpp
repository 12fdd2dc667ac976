/*
 * Decodes a .NET binary-serialised stream into a Document and gives typed access to what it holds.
 * Parse runs a Parser once, front to back: it checks the header, then takes records up to the end
 * marker, and those that carry a value go through RecordValue to the class, string, array or
 * primitive reader. Objects land in one table and name each other by id, so a reference may come
 * before its target and is resolved on lookup, by Document::Find. ClassView sits on top, fetches
 * members by name and checks their type and size.
 */
#include "platform/storage/nrbf_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace brontor::nrbf {
namespace {

// Nested inline objects deeper than this are refused rather than risking the stack.
constexpr int kMaxDepth = 64;
// .NET arrays have at most 32 dimensions.
constexpr int32_t kMaxRank = 32;

// The format leaves 4 unassigned. Null and String pass here although neither can be the type of a
// primitive member; AdditionalInfo refuses them there.
bool IsKnownPrimitive(uint8_t v) { return v >= 1 && v <= 18 && v != 4; }

}  // namespace

// Reads a stream into a document it does not own. The read helpers return false once Fail has
// noted the reason, so callers just pass the false on. Whatever was added before a failure stays
// in the document, so its contents mean something only after Run returned true.
class Parser {
 public:
  Parser(std::span<const uint8_t> bytes, Document& document) : bytes_(bytes), doc_(document) {}

  bool Run(std::string& error) {
    const bool ok = Stream();
    if (!ok) error = error_;
    return ok;
  }

 private:
  size_t Remaining() const { return bytes_.size() - pos_; }

  // Keeps the first reason, which is the one nearest the damage. The position is that of the next
  // unread byte: a bad type byte at offset 20 is reported at byte 21. Always returns false, so
  // that it can end a condition.
  bool Fail(std::string_view what) {
    if (error_.empty()) error_ = std::string(what) + " at byte " + std::to_string(pos_);
    return false;
  }

  // Compares with what is left instead of adding to pos_, so a huge `n` cannot wrap round. pos_
  // moves only after this check and therefore stays within the data.
  bool Need(size_t n) { return n <= Remaining() || Fail("unexpected end of data"); }

  bool U8(uint8_t& out) {
    if (!Need(1)) return false;
    out = bytes_[pos_++];
    return true;
  }
  // Reads `size` bytes, at most 8, lowest first: 2C 01 00 00 gives 300. The result is
  // zero-extended, so a signed value has to be cast back through its own width.
  bool U64Le(int size, uint64_t& out) {
    if (!Need(static_cast<size_t>(size))) return false;
    out = 0;
    for (int i = 0; i < size; ++i) out |= static_cast<uint64_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += static_cast<size_t>(size);
    return true;
  }
  bool I32(int32_t& out) {
    uint64_t v = 0;
    if (!U64Le(4, v)) return false;
    out = static_cast<int32_t>(static_cast<uint32_t>(v));
    return true;
  }
  // Refusing negative numbers here lets callers cast the result to an unsigned size without it
  // becoming enormous.
  bool Count(int32_t& out, std::string_view what) {
    if (!I32(out)) return false;
    if (out < 0) return Fail(std::string("negative ") + std::string(what));
    return true;
  }
  // The length comes first, seven bits per byte with the lowest group first; a set high bit means
  // another byte follows. AC 02 is 0x2C + (2 << 7) = 300.
  bool String(std::string& out) {
    uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
      if (shift > 28) return Fail("string length too long");
      uint8_t byte = 0;
      if (!U8(byte)) return false;
      length |= static_cast<uint64_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) break;
    }
    // Five groups carry 35 bits, more than a 32-bit length can hold, hence the 64-bit sum and this
    // limit.
    if (length > 0x7FFFFFFF) return Fail("string length too long");
    if (!Need(length)) return false;
    out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return true;
  }

  bool PrimitiveKind(PrimitiveType& out) {
    uint8_t v = 0;
    if (!U8(v)) return false;
    if (!IsKnownPrimitive(v)) return Fail("unknown primitive type " + std::to_string(v));
    out = static_cast<PrimitiveType>(v);
    return true;
  }

  // Reads a bare value whose type is already known, from the class metadata or from the type byte
  // of a boxed value.
  bool PrimitiveValue(PrimitiveType type, Value& out) {
    out.kind = Value::Kind::Primitive;
    out.type = type;
    if (type == PrimitiveType::Char) return Utf8Char(out.bits);
    // A decimal is stored as text and does not fit in `bits`, so `bits` holds its index in
    // decimals_ instead; DecimalText follows that index back.
    if (type == PrimitiveType::Decimal) {
      std::string text;
      if (!String(text)) return false;
      out.bits = doc_.decimals_.size();
      doc_.decimals_.push_back(std::move(text));
      return true;
    }
    const int size = PrimitiveSize(type);
    if (size == 0) return Fail("unsupported primitive value type " + std::to_string(static_cast<int>(type)));
    if (!U64Le(size, out.bits)) return false;
    // Any non-zero byte counts as true and is stored as 1.
    if (type == PrimitiveType::Boolean) out.bits = out.bits != 0;
    if (type == PrimitiveType::DateTime && DateTime{out.bits}.Ticks() > DateTime::kMaxTicks)
      return Fail("date out of range");
    return true;
  }

  // The lead byte tells how many continuation bytes follow, and each of them adds six bits. For C3
  // A9, one byte follows: 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9.
  bool Utf8Char(uint64_t& out) {
    uint8_t lead = 0;
    if (!U8(lead)) return false;
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    if (extra < 0) return Fail("bad UTF-8 character");
    out = extra == 0 ? lead : (lead & (0x3F >> extra));
    for (int i = 0; i < extra; ++i) {
      uint8_t next = 0;
      if (!U8(next)) return false;
      if ((next & 0xC0) != 0x80) return Fail("bad UTF-8 character");
      out = (out << 6) | (next & 0x3F);
    }
    return true;
  }

  // Reads what follows a binary type byte; how much that is depends on the type, and for some it
  // is nothing. info.binaryType must be set beforehand.
  bool AdditionalInfo(TypeInfo& info) {
    switch (info.binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        if (!PrimitiveKind(info.primitive)) return false;
        if (info.primitive == PrimitiveType::Null || info.primitive == PrimitiveType::String)
          return Fail("bad primitive type for a member");
        return true;
      case BinaryType::SystemClass:
        return String(info.className);
      case BinaryType::Class:
        return String(info.className) && I32(info.libraryId) && KnownLibrary(info.libraryId);
      default:
        return true;
    }
  }

  bool BinaryTypeByte(BinaryType& out) {
    uint8_t v = 0;
    if (!U8(v)) return false;
    if (v > static_cast<uint8_t>(BinaryType::PrimitiveArray)) return Fail("unknown binary type " + std::to_string(v));
    out = static_cast<BinaryType>(v);
    return true;
  }

  // Libraries must be declared before the class that uses them, so an id not seen so far is an
  // error.
  bool KnownLibrary(int32_t id) { return !doc_.LibraryName(id).empty() || Fail("unknown library id"); }

  // Enters an object in the table under its id. Callers get an index and not a pointer, because
  // reading nested objects can grow the table and move its entries.
  bool NewObject(int32_t id, Object::Kind kind, uint32_t& index) {
    if (id == 0) return Fail("object id 0");
    if (doc_.objects_.size() >= 0xFFFFFFFFu) return Fail("too many objects");
    index = static_cast<uint32_t>(doc_.objects_.size());
    // Checked before the object is appended, so the index stored for an id always belongs to the
    // object that first claimed it.
    if (!doc_.byId_.emplace(id, index).second) return Fail("duplicate object id " + std::to_string(id));
    doc_.objects_.emplace_back();
    doc_.objects_.back().kind = kind;
    doc_.objects_.back().id = id;
    return true;
  }

  // Reads the object id, then the class metadata or the id of an earlier object that shares it,
  // then the member values. The order of the reads is the order in the stream.
  bool ClassRecord(RecordType type, Value& out) {
    const bool system = type == RecordType::SystemClassWithMembers || type == RecordType::SystemClassWithMembersAndTypes;
    const bool typed = type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes;
    int32_t id = 0;
    if (!I32(id)) return false;
    uint32_t classIndex = 0;
    if (type == RecordType::ClassWithId) {
      int32_t metadataId = 0;
      if (!I32(metadataId)) return false;
      // The pointer is used at once and just the class index is kept, since the table may grow
      // later.
      const Object* source = doc_.Find(metadataId);
      if (source == nullptr || source->kind != Object::Kind::Class) return Fail("class metadata id not found");
      classIndex = source->classIndex;
    } else {
      ClassInfo info;
      if (!String(info.name)) return false;
      int32_t count = 0;
      if (!Count(count, "member count")) return false;
      // Every member name takes at least one byte, so a count beyond the data is a lie.
      if (static_cast<size_t>(count) > Remaining()) return Fail("member count beyond the data");
      info.memberNames.resize(static_cast<size_t>(count));
      for (std::string& name : info.memberNames)
        if (!String(name)) return false;
      if (typed) {
        info.memberTypes.resize(static_cast<size_t>(count));
        // The type bytes of all members come first and their additional information follows as a
        // second run, so the two loops cannot be merged.
        for (TypeInfo& t : info.memberTypes)
          if (!BinaryTypeByte(t.binaryType)) return false;
        for (TypeInfo& t : info.memberTypes)
          if (!AdditionalInfo(t)) return false;
      }
      // System classes carry no library id; reading one for them would swallow the first bytes of
      // the values.
      if (!system && (!I32(info.libraryId) || !KnownLibrary(info.libraryId))) return false;
      classIndex = static_cast<uint32_t>(doc_.classes_.size());
      doc_.classes_.push_back(std::move(info));
    }
    uint32_t index = 0;
    // Registered, with its class index, before the members are read: a nested ClassWithId may name
    // this very object as its metadata source, as when a list node holds the next node inline.
    if (!NewObject(id, Object::Kind::Class, index)) return false;
    doc_.objects_[index].classIndex = classIndex;
    const size_t count = doc_.classes_[classIndex].memberNames.size();
    // Without types, each member is a full record with its own type byte. With types, a primitive
    // member is just its bytes and the others are still records.
    const bool hasTypes = !doc_.classes_[classIndex].memberTypes.empty();
    // ClassWithId repeats earlier metadata, so its count is not bounded by what was just read;
    // every member value takes at least a byte.
    if (count > Remaining()) return Fail("member count beyond the data");
    std::vector<Value> members(count);
    for (size_t i = 0; i < count; ++i) {
      // The metadata is looked up afresh for each member, because a nested class can add to
      // classes_ and move its entries. A reference held across the loop could dangle.
      const bool primitive = hasTypes && doc_.classes_[classIndex].memberTypes[i].binaryType == BinaryType::Primitive;
      if (primitive ? !PrimitiveValue(doc_.classes_[classIndex].memberTypes[i].primitive, members[i])
                    : !MemberRecord(members[i]))
        return false;
    }
    doc_.objects_[index].members = std::move(members);
    // The parent gets a reference even when the object was stored inline, so readers follow both
    // forms in the same way.
    out = Value{Value::Kind::Reference, PrimitiveType::Null, 0, id};
    return true;
  }

  bool StringRecord(Value& out) {
    int32_t id = 0;
    uint32_t index = 0;
    std::string text;
    // The order of the operands matters: the id precedes the text in the stream, and the object is
    // entered once both have been read.
    if (!I32(id) || !String(text) || !NewObject(id, Object::Kind::String, index)) return false;
    doc_.objects_[index].text = std::move(text);
    out = Value{Value::Kind::Reference, PrimitiveType::Null, 0, id};
    return true;
  }

  // A BinaryArray spells out its kind, rank, lengths, optional lower bounds and element type. The
  // three single-dimension records give one length, and the element type follows from the record
  // type or, for primitives, from one more byte.
  bool ArrayRecord(RecordType type, Value& out) {
    int32_t id = 0;
    if (!I32(id)) return false;
    std::vector<int32_t> lengths;
    TypeInfo element;
    if (type == RecordType::BinaryArray) {
      uint8_t arrayType = 0;
      int32_t rank = 0;
      if (!U8(arrayType) || !Count(rank, "array rank")) return false;
      if (arrayType > static_cast<uint8_t>(BinaryArrayType::RectangularOffset)) return Fail("unknown array type");
      if (rank < 1 || rank > kMaxRank) return Fail("bad array rank");
      lengths.resize(static_cast<size_t>(rank));
      for (int32_t& length : lengths)
        if (!Count(length, "array length")) return false;
      // The kinds from SingleOffset onwards carry one lower bound per dimension. They have to be
      // read even though zero is the one value accepted, or the element type would be read from
      // the wrong place.
      if (arrayType >= static_cast<uint8_t>(BinaryArrayType::SingleOffset)) {
        for (int32_t i = 0; i < rank; ++i) {
          int32_t lowerBound = 0;
          if (!I32(lowerBound)) return false;
          if (lowerBound != 0) return Fail("arrays with lower bounds are not supported");
        }
      }
      if (!BinaryTypeByte(element.binaryType) || !AdditionalInfo(element)) return false;
    } else {
      int32_t length = 0;
      if (!Count(length, "array length")) return false;
      lengths.push_back(length);
      if (type == RecordType::ArraySinglePrimitive) {
        element.binaryType = BinaryType::Primitive;
        if (!PrimitiveKind(element.primitive)) return false;
      } else {
        element.binaryType = type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
      }
    }
    // .NET arrays hold fewer than 2^31 elements; a product beyond that is damage.
    uint64_t total = 1;
    // The total is at most 2^31 - 1 before each step and so is the length, so the product stays
    // below 2^62 and cannot wrap before it is checked. Lengths 4 and 5 give 20; a zero length
    // gives an empty array.
    for (int32_t length : lengths) {
      total *= static_cast<uint64_t>(length);
      if (total > 0x7FFFFFFFu) return Fail("array too large");
    }
    uint32_t index = 0;
    if (!NewObject(id, Object::Kind::Array, index)) return false;
    // Primitive elements are one packed block without type bytes, kept as raw bytes and decoded on
    // access. Three Int32 values take 12 bytes.
    if (element.binaryType == BinaryType::Primitive) {
      const int size = PrimitiveSize(element.primitive);
      if (size == 0) return Fail("unsupported primitive array element type");
      // Checked before the copy, so a false length fails here instead of allocating memory or
      // reading past the end.
      if (!Need(total * static_cast<uint64_t>(size))) return false;
      const size_t byteCount = static_cast<size_t>(total) * static_cast<size_t>(size);
      std::vector<uint8_t> raw(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                               bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + byteCount));
      pos_ += byteCount;
      if (element.primitive == PrimitiveType::DateTime && !DatesInRange(raw)) return false;
      doc_.objects_[index].raw = std::move(raw);
    } else {
      std::vector<std::pair<uint32_t, Value>> elements;
      if (!ElementRecords(static_cast<uint32_t>(total), elements)) return false;
      // The table is indexed again here because the element records may have added objects and
      // moved it.
      doc_.objects_[index].elementCount = static_cast<uint32_t>(total);
      doc_.objects_[index].elements = std::move(elements);
    }
    doc_.objects_[index].lengths = std::move(lengths);
    doc_.objects_[index].elementType = std::move(element);
    out = Value{Value::Kind::Reference, PrimitiveType::Null, 0, id};
    return true;
  }

  // Applies the limit of PrimitiveValue to a packed array, eight bytes at a time. pos_ has already
  // passed the block, so an error gives the end of the array as its position.
  bool DatesInRange(const std::vector<uint8_t>& raw) {
    for (size_t i = 0; i + 8 <= raw.size(); i += 8) {
      uint64_t v = 0;
      std::memcpy(&v, raw.data() + i, 8);
      if (DateTime{v}.Ticks() > DateTime::kMaxTicks) return Fail("date out of range");
    }
    return true;
  }

  // Elements are records, or runs of nulls; only the others take memory, at least a byte each.
  bool ElementRecords(uint32_t count, std::vector<std::pair<uint32_t, Value>>& out) {
    // `next` is the array index of the coming element. Entries are appended in rising index order,
    // which the binary search in Document::Element needs. A string, a run of three nulls and a
    // string fill five places but leave two entries, at 0 and 4.
    uint32_t next = 0;
    while (next < count) {
      uint8_t raw = 0;
      if (!U8(raw)) return false;
      const auto type = static_cast<RecordType>(raw);
      if (type == RecordType::ObjectNullMultiple256 || type == RecordType::ObjectNullMultiple) {
        int32_t nulls = 0;
        if (type == RecordType::ObjectNullMultiple256) {
          uint8_t small = 0;
          if (!U8(small)) return false;
          nulls = small;
        } else if (!Count(nulls, "null count")) {
          return false;
        }
        // `next` is below `count` inside the loop, so the subtraction cannot wrap. A run may end
        // exactly at the end of the array.
        if (static_cast<uint32_t>(nulls) > count - next) return Fail("null run beyond the array");
        next += static_cast<uint32_t>(nulls);
        continue;
      }
      Value v;
      if (!RecordValue(type, v)) return false;
      if (v.kind != Value::Kind::Null) out.emplace_back(next, v);
      ++next;
    }
    return true;
  }

  // A record standing for a member value: an object, a reference, a null or a boxed primitive.
  bool MemberRecord(Value& out) {
    // A library may be declared right before the value that needs it, even in the middle of
    // another object. Such records are taken in and passed over until the value itself arrives.
    for (;;) {
      uint8_t raw = 0;
      if (!U8(raw)) return false;
      const auto type = static_cast<RecordType>(raw);
      if (type == RecordType::BinaryLibrary) {
        if (!Library()) return false;
        continue;
      }
      return RecordValue(type, out);
    }
  }

  bool RecordValue(RecordType type, Value& out) {
    // Classes and arrays come back here for their contents, so this counter bounds the recursion:
    // 64 levels pass, the 65th is refused. Strings, references and nulls count as a level too. The
    // counter is not restored on this path, as the failure ends the parse.
    if (++depth_ > kMaxDepth) return Fail("objects nested too deeply");
    const bool ok = RecordValueAtDepth(type, out);
    --depth_;
    return ok;
  }

  bool RecordValueAtDepth(RecordType type, Value& out) {
    switch (type) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        return ClassRecord(type, out);
      case RecordType::BinaryObjectString:
        return StringRecord(out);
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        return ArrayRecord(type, out);
      // A boxed primitive brings its own type byte, unlike a typed member, whose type stands in
      // the metadata.
      case RecordType::MemberPrimitiveTyped: {
        PrimitiveType primitive = PrimitiveType::Null;
        if (!PrimitiveKind(primitive)) return false;
        return PrimitiveValue(primitive, out);
      }
      case RecordType::MemberReference:
        out = Value{Value::Kind::Reference, PrimitiveType::Null, 0, 0};
        // Just the id is kept. Its object may still be to come, so whether it exists shows when
        // Find looks it up.
        if (!I32(out.id)) return false;
        return out.id != 0 || Fail("reference to id 0");
      case RecordType::ObjectNull:
        out = Value{};
        return true;
      // Null runs end here too: ElementRecords takes them before calling, and outside an array
      // they have no meaning.
      default:
        return Fail("unexpected record type " + std::to_string(static_cast<int>(type)));
    }
  }

  bool Library() {
    int32_t id = 0;
    std::string name;
    if (!I32(id) || !String(name)) return false;
    if (!doc_.LibraryName(id).empty()) return Fail("duplicate library id");
    // LibraryName answers an unknown id with an empty name, so a library with an empty name would
    // look undeclared.
    if (name.empty()) return Fail("empty library name");
    // Streams name a handful of libraries at most; more than the data could sensibly hold is damage.
    if (doc_.libraries_.size() >= 256) return Fail("too many libraries");
    doc_.libraries_.emplace_back(id, std::move(name));
    return true;
  }

  // Room for a save record's few objects up front, without trusting the data for more.
  void Reserve() {
    // 100 bytes reserve 100 / 16 + 1 = 7 places; from 112 bytes on it is 8. Both containers still
    // grow when there are more objects.
    const size_t guess = std::min<size_t>(8, bytes_.size() / 16 + 1);
    doc_.objects_.reserve(guess);
    doc_.byId_.reserve(guess);
  }

  bool Header() {
    uint8_t type = 0;
    int32_t headerId = 0, major = 0, minor = 0;
    if (!U8(type)) return false;
    if (type != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) return Fail("not a binary-serialised stream");
    // The root id is kept for the check at the end of Stream. The header id is read just to get
    // past it.
    if (!I32(doc_.rootId_) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
    if (major != 1 || minor != 0) return Fail("unsupported format version");
    return true;
  }

  // Takes top-level records until the end marker; bytes after the marker are not looked at. Data
  // that runs out before the marker is a failure.
  bool Stream() {
    Reserve();
    if (!Header()) return false;
    for (;;) {
      uint8_t raw = 0;
      if (!U8(raw)) return false;
      const auto type = static_cast<RecordType>(raw);
      if (type == RecordType::MessageEnd) break;
      if (type == RecordType::BinaryLibrary) {
        if (!Library()) return false;
        continue;
      }
      // These stand for a value inside an object or array. At the top level there is nothing to
      // hold them.
      if (type == RecordType::MemberPrimitiveTyped || type == RecordType::MemberReference ||
          type == RecordType::ObjectNull)
        return Fail("unexpected record type " + std::to_string(raw));
      // The value can be dropped, because the record has already entered its object in the table.
      Value ignored;
      if (!RecordValue(type, ignored)) return false;
    }
    // Checked last, since the root may be any object in the stream.
    if (doc_.Root() == nullptr) return Fail("root object missing");
    return true;
  }

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  Document& doc_;
  std::string error_;
  int depth_ = 0;
};

// Null for an unknown id. The pointer lasts as long as the table is not changed, so during parsing
// it must not be kept across further records.
const Object* Document::Find(int32_t id) const {
  const auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : &objects_[it->second];
}

std::string_view Document::LibraryName(int32_t libraryId) const {
  for (const auto& [id, name] : libraries_)
    if (id == libraryId) return name;
  return {};
}

// Names sit in the shared class metadata and values in the object, matched by position. A null
// pointer means there is no such member, whereas a member that is null gives a Value of kind Null.
// If a name occurs twice, the first one is returned.
const Value* Document::Member(const Object& object, std::string_view name) const {
  if (object.kind != Object::Kind::Class) return nullptr;
  const ClassInfo& info = ClassOf(object);
  // The second bound covers an object whose members were not stored because the parse failed
  // inside it.
  for (size_t i = 0; i < info.memberNames.size() && i < object.members.size(); ++i)
    if (info.memberNames[i] == name) return &object.members[i];
  return nullptr;
}

std::string_view Document::DecimalText(const Value& value) const {
  if (value.kind != Value::Kind::Primitive || value.type != PrimitiveType::Decimal || value.bits >= decimals_.size())
    return {};
  return decimals_[value.bits];
}

// Nulls have no entry, so an index that is not found reads as null, and so does one past the end.
// With entries at 0 and 4, a search for 2 stops at 4, which does not match. Primitive arrays keep
// their values in `raw` and not here.
Value Document::Element(const Object& array, uint32_t index) const {
  const auto it = std::lower_bound(array.elements.begin(), array.elements.end(), index,
                                   [](const std::pair<uint32_t, Value>& e, uint32_t i) { return e.first < i; });
  return it != array.elements.end() && it->first == index ? it->second : Value{};
}

bool Parse(std::span<const uint8_t> bytes, Document& document, std::string& error) {
  // Starting from an empty document lets a caller reuse one without old ids clashing with new
  // ones.
  document = Document();
  return Parser(bytes, document).Run(error);
}

// Keeps the first error. Callers returning a pointer write it as `Fail(...), nullptr`, which
// records the reason and yields null.
bool ClassView::Fail(std::string_view name, std::string_view what) {
  if (error_.empty()) error_ = "member '" + std::string(name) + "' " + std::string(what);
  return false;
}

// The type must match exactly and nothing is converted: an Int32 member requested as Single is an
// error. The getters built on this leave `out` unchanged when it returns null.
const Value* ClassView::Primitive(std::string_view name, PrimitiveType type) {
  const Value* v = document_.Member(object_, name);
  if (v == nullptr) return Fail(name, "is missing"), nullptr;
  if (v->kind != Value::Kind::Primitive || v->type != type) return Fail(name, "has the wrong type"), nullptr;
  return v;
}

bool ClassView::Boolean(std::string_view name, bool& out) {
  const Value* v = Primitive(name, PrimitiveType::Boolean);
  if (v != nullptr) out = v->bits != 0;
  return v != nullptr;
}

bool ClassView::Int32(std::string_view name, int32_t& out) {
  const Value* v = Primitive(name, PrimitiveType::Int32);
  // `bits` is zero-extended, so -1 is held as 0xFFFFFFFF; going through uint32_t brings the sign
  // back.
  if (v != nullptr) out = static_cast<int32_t>(static_cast<uint32_t>(v->bits));
  return v != nullptr;
}

bool ClassView::Single(std::string_view name, float& out) {
  const Value* v = Primitive(name, PrimitiveType::Single);
  // The bits are reinterpreted, not converted: 0x3F800000 becomes 1.0f.
  if (v != nullptr) out = std::bit_cast<float>(static_cast<uint32_t>(v->bits));
  return v != nullptr;
}

bool ClassView::Date(std::string_view name, DateTime& out) {
  const Value* v = Primitive(name, PrimitiveType::DateTime);
  if (v != nullptr) out = DateTime{v->bits};
  return v != nullptr;
}

// Follows the member's reference to the array and checks element type and total size. The shape is
// left to the callers, which also rely on the size check when they index `raw` without further
// bounds.
const Object* ClassView::PrimitiveArray(std::string_view name, PrimitiveType type, size_t count) {
  const Value* v = document_.Member(object_, name);
  if (v == nullptr) return Fail(name, "is missing"), nullptr;
  if (v->kind == Value::Kind::Null) return Fail(name, "is null"), nullptr;
  const Object* array = v->kind == Value::Kind::Reference ? document_.Find(v->id) : nullptr;
  if (array == nullptr) return Fail(name, "refers to nothing"), nullptr;
  if (array->kind != Object::Kind::Array || array->elementType.binaryType != BinaryType::Primitive ||
      array->elementType.primitive != type)
    return Fail(name, "has the wrong type"), nullptr;
  // Compared in bytes: four Int32 values need exactly 16.
  if (array->raw.size() != count * static_cast<size_t>(PrimitiveSize(type)))
    return Fail(name, "has the wrong length"), nullptr;
  return array;
}

bool ClassView::Int32Array(std::string_view name, std::span<int32_t> out) {
  const Object* array = PrimitiveArray(name, PrimitiveType::Int32, out.size());
  if (array == nullptr) return false;
  // A 2 by 3 array has as many bytes as a plain one of six, so the size check cannot tell them
  // apart.
  if (array->lengths.size() != 1) return Fail(name, "has the wrong rank");
  for (size_t i = 0; i < out.size(); ++i) {
    uint32_t v = 0;
    for (int b = 0; b < 4; ++b) v |= static_cast<uint32_t>(array->raw[i * 4 + b]) << (8 * b);
    out[i] = static_cast<int32_t>(v);
  }
  return true;
}

bool ClassView::BooleanArray(std::string_view name, std::span<bool> out) {
  const Object* array = PrimitiveArray(name, PrimitiveType::Boolean, out.size());
  if (array == nullptr) return false;
  if (array->lengths.size() != 1) return Fail(name, "has the wrong rank");
  for (size_t i = 0; i < out.size(); ++i) out[i] = array->raw[i] != 0;
  return true;
}

// Copies the elements in stream order, in which the last dimension varies fastest: row r, column c
// lands at r * columns + c, so in a 2 by 3 matrix (1, 2) is element 5. `out` must hold exactly
// rows * columns values.
bool ClassView::SingleMatrix(std::string_view name, int32_t rows, int32_t columns, std::span<float> out) {
  const Object* array = PrimitiveArray(name, PrimitiveType::Single, out.size());
  if (array == nullptr) return false;
  if (array->lengths.size() != 2 || array->lengths[0] != rows || array->lengths[1] != columns)
    return Fail(name, "has the wrong shape");
  for (size_t i = 0; i < out.size(); ++i) {
    uint32_t v = 0;
    for (int b = 0; b < 4; ++b) v |= static_cast<uint32_t>(array->raw[i * 4 + b]) << (8 * b);
    out[i] = std::bit_cast<float>(v);
  }
  return true;
}

}  // namespace brontor::nrbf
