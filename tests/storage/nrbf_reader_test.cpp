/*
 * Checks the NRBF reader against three sources: streams from the project's own writer, a
 * hand-built object graph, and streams that must be refused. Parse turns bytes into a Document of
 * objects found by id; ClassView then reads a class object's members by name, type and shape. The
 * hand-built streams are chains of Stream calls that append one record after another, so the order
 * of calls is the order of bytes.
 */
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "platform/storage/nrbf_reader.h"
#include "platform/storage/nrbf_writer.h"

namespace brontor::nrbf {
namespace {

// Hand-built streams, for what BinaryFormatter may write that our writer never does.
class Stream {
 public:
  Stream& U8(uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  Stream& I32(int32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  Stream& Str(const std::string& s) {
    // The length is written as a single byte, so strings must stay below 128 bytes: from there on
    // the high bit would announce another length byte.
    U8(static_cast<uint8_t>(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  // Record type 0, the root id, header id -1, then version 1.0.
  Stream& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
  Stream& Library(int32_t id, const std::string& name) { return U8(12).I32(id).Str(name); }
  std::vector<uint8_t> bytes;
};

int32_t Int(const Document& doc, const Object& object, const char* name) {
  int32_t v = -1;
  ClassView view(doc, object);
  EXPECT_TRUE(view.Int32(name, v)) << view.Error();
  return v;
}

TEST(NrbfReaderTest, ReadsWhatTheWriterWrites) {
  const int32_t ints[3] = {-1, 0, 2147483647};
  const bool flags[2] = {true, false};
  // Negative zero and the smallest denormal are here because they are easily lost. They are
  // compared by bits further down, since -0.0f == 0.0f would hide a lost sign.
  const float table[4] = {1.5f, -0.0f, 3.0f, 1e-45f};
  const Member members[] = {
      {"count", int32_t{-7}},
      {"ratio", 0.25f},
      {"on", true},
      {"when", DateTime::FromTicks(99, DateTime::Kind::Local)},
      {"ints", std::span<const int32_t>(ints)},
      {"flags", std::span<const bool>(flags)},
      {"table", SingleMatrix{table, 2, 2}},
  };
  std::vector<uint8_t> bytes;
  WriteClassStream(bytes, "Lib, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", "Thing", members);
  Document doc;
  std::string error;
  ASSERT_TRUE(Parse(bytes, doc, error)) << error;
  EXPECT_EQ(doc.ClassOf(*doc.Root()).name, "Thing");
  EXPECT_EQ(doc.LibraryName(doc.ClassOf(*doc.Root()).libraryId), "Lib, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  ClassView view(doc, *doc.Root());
  int32_t count = 0;
  float ratio = 0;
  bool on = false;
  DateTime when;
  int32_t intsOut[3] = {};
  bool flagsOut[2] = {};
  float tableOut[4] = {};
  // The chain stops at the first failed read, and the view's error tells which one it was.
  EXPECT_TRUE(view.Int32("count", count) && view.Single("ratio", ratio) && view.Boolean("on", on) &&
              view.Date("when", when) && view.Int32Array("ints", intsOut) && view.BooleanArray("flags", flagsOut) &&
              view.SingleMatrix("table", 2, 2, tableOut))
      << view.Error();
  EXPECT_EQ(count, -7);
  EXPECT_EQ(ratio, 0.25f);
  EXPECT_TRUE(on);
  EXPECT_EQ(when, DateTime::FromTicks(99, DateTime::Kind::Local));
  EXPECT_EQ(std::vector<int32_t>(intsOut, intsOut + 3), std::vector<int32_t>(ints, ints + 3));
  EXPECT_TRUE(flagsOut[0] && !flagsOut[1]);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(std::bit_cast<uint32_t>(tableOut[i]), std::bit_cast<uint32_t>(table[i]));
  // Asking for the wrong type or shape is refused, not converted.
  ClassView strict(doc, *doc.Root());
  float asFloat = 0;
  EXPECT_FALSE(strict.Single("count", asFloat));
  // A fresh view for each of these checks, so that an earlier refusal cannot be the reason for a
  // later one.
  EXPECT_FALSE(ClassView(doc, *doc.Root()).Int32Array("ints", std::span<int32_t>(intsOut, 2)));
  // The stored 2 by 2 table also has four elements, so the shape has to be compared, not just the
  // count.
  EXPECT_FALSE(ClassView(doc, *doc.Root()).SingleMatrix("table", 1, 4, tableOut));
  EXPECT_FALSE(ClassView(doc, *doc.Root()).Int32("missing", count));
}

// Members of every kind BinaryFormatter uses: inline strings, nulls, references forward and
// backward, a second object of the same class sharing its metadata, an untyped class, a
// library declared in the middle, and runs of nulls in an object array.
TEST(NrbfReaderTest, ReadsGeneralObjectGraphs) {
  Stream s;
  s.Header().Library(2, "Assembly-CSharp, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null");
  // Root: class Outer { int b; string name; Inner first; object[] rest; Inner none; int a; }
  s.U8(5).I32(1).Str("Outer").I32(6).Str("b").Str("name").Str("first").Str("rest").Str("none").Str("a");
  // One type byte per member, in order: primitive, string, class, object array, class, primitive.
  s.U8(0).U8(1).U8(4).U8(5).U8(4).U8(0);
  // Extra type details follow for those members that need them: Int32 (8) for b, class name and
  // library for first and none, Int32 for a. The last number is Outer's own library.
  s.U8(8).Str("Inner").I32(2).Str("Inner").I32(2).U8(8).I32(2);
  // From here the values come in member order, starting with b.
  s.I32(20);
  s.U8(6).I32(10).Str("hello");
  // Inner, inline, from a library declared right here; an untyped class (values as records).
  s.Library(3, "Other, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  s.U8(3).I32(11).Str("Inner").I32(1).Str("x").I32(3);
  // Inner was written without member types, so its value carries its own: a typed primitive (8),
  // Int32 (8), then 5.
  s.U8(8).U8(8).I32(5);
  // A forward reference: the array with id 12 comes after the root object.
  s.U8(9).I32(12);
  s.U8(10);
  s.I32(30);
  // The object array: a second Inner sharing the first one's metadata, 300 nulls, a back reference.
  s.U8(16).I32(12).I32(302);
  // Object 13 names object 11 as the source of its class description, so just its value follows.
  s.U8(1).I32(13).I32(11).U8(8).U8(8).I32(6);
  // Both forms of null run, with an int32 count and with a one-byte count: 256 + 44 = 300. With
  // the object before and the reference after, that fills the 302 elements.
  s.U8(14).I32(256).U8(13).U8(44);
  s.U8(9).I32(10);
  s.U8(11);

  Document doc;
  std::string error;
  ASSERT_TRUE(Parse(s.bytes, doc, error)) << error;
  const Object& root = *doc.Root();
  EXPECT_EQ(Int(doc, root, "a"), 30);
  EXPECT_EQ(Int(doc, root, "b"), 20);
  EXPECT_EQ(doc.Member(root, "none")->kind, Value::Kind::Null);
  EXPECT_EQ(doc.Find(doc.Member(root, "name")->id)->text, "hello");
  const Object& first = *doc.Find(doc.Member(root, "first")->id);
  EXPECT_EQ(doc.LibraryName(doc.ClassOf(first).libraryId), "Other, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  EXPECT_EQ(Int(doc, first, "x"), 5);
  const Object& rest = *doc.Find(doc.Member(root, "rest")->id);
  ASSERT_EQ(rest.elementCount, 302u);
  EXPECT_EQ(Int(doc, *doc.Find(doc.Element(rest, 0).id), "x"), 6);
  EXPECT_EQ(doc.Element(rest, 1).kind, Value::Kind::Null);
  // Index 300 is the last null, so both runs must be counted exactly for the reference to land at
  // 301.
  EXPECT_EQ(doc.Element(rest, 300).kind, Value::Kind::Null);
  EXPECT_EQ(doc.Find(doc.Element(rest, 301).id)->text, "hello");
}

struct Refusal {
  const char* name;
  std::vector<uint8_t> bytes;
};

std::vector<Refusal> Refusals() {
  // Leaves the stream just before the value of the root's one member, so the bytes a case appends
  // are read as that value. The stream is passed and returned by value.
  auto rootedClass = [](Stream s) {
    return s.Library(2, "L").U8(5).I32(1).Str("C").I32(1).Str("m").U8(2).I32(2);
  };
  std::vector<Refusal> out;
  out.push_back({"empty", {}});
  out.push_back({"other format", Stream().Str("{\"json\": true}").bytes});
  out.push_back({"wrong version", Stream().U8(0).I32(1).I32(-1).I32(2).I32(0).U8(11).bytes});
  // The header names root 7, but no object follows.
  out.push_back({"no root", Stream().Header(7).U8(11).bytes});
  out.push_back({"method call", Stream().Header().U8(21).I32(0).U8(11).bytes});
  out.push_back({"unknown record", Stream().Header().U8(99).bytes});
  out.push_back({"unknown library", Stream().Header().U8(5).I32(1).Str("C").I32(0).I32(9).U8(11).bytes});
  out.push_back({"reference to id 0", rootedClass(Stream().Header()).U8(9).I32(0).U8(11).bytes});
  out.push_back({"null run in a class", rootedClass(Stream().Header()).U8(13).U8(1).U8(11).bytes});
  // The string takes id 1, which the root already has.
  out.push_back({"duplicate ids", rootedClass(Stream().Header()).U8(6).I32(1).Str("x").U8(11).bytes});
  out.push_back({"missing metadata", Stream().Header().U8(1).I32(1).I32(40).U8(11).bytes});
  out.push_back({"unknown primitive", Stream().Header().U8(15).I32(1).I32(1).U8(4).U8(0).U8(11).bytes});
  // Three nulls for an array of two elements.
  out.push_back({"null run too long", Stream().Header().U8(16).I32(1).I32(2).U8(13).U8(3).U8(11).bytes});
  // A complete one-element array except that its index starts at 5 instead of 0.
  out.push_back({"lower bounds", Stream().Header().U8(7).I32(1).U8(3).I32(1).I32(1).I32(5).U8(0).U8(8).I32(0).U8(11).bytes});
  out.push_back({"rank 0", Stream().Header().U8(7).I32(1).U8(2).I32(0).U8(0).U8(8).U8(11).bytes});
  // Two billion nulls in a few bytes are fine (nothing is held for them); the missing element is not.
  out.push_back({"huge object array", Stream().Header().U8(16).I32(1).I32(0x7FFFFFFF).U8(14).I32(0x7FFFFFFE).U8(11).bytes});
  // 0x10000 * 0x10000 is 2^32, which would wrap to 0 in 32-bit arithmetic and pass for an empty
  // array.
  out.push_back({"array beyond 2^31 elements", Stream().Header().U8(7).I32(1).U8(2).I32(2).I32(0x10000).I32(0x10000).U8(2).bytes});
  // The five length bytes are well formed and decode to 2^31 - 1, so the refusal must come from
  // comparing with the bytes that are left.
  out.push_back({"huge string", Stream().Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07).U8(11).bytes});
  // Five bytes in a row announce another one, but an int32 length has at most five.
  out.push_back({"endless length prefix", Stream().Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x01).bytes});
  {
    // Inline objects nested past any sensible depth.
    Stream deep;
    deep.Header().Library(2, "L");
    // Each object is the value of the previous one's member, and the ids 1 to 100 are distinct, so
    // no duplicate id gets in the way.
    for (int i = 0; i < 100; ++i) deep.U8(5).I32(i + 1).Str("C").I32(1).Str("m").U8(2).I32(2);
    out.push_back({"nested too deeply", deep.bytes});
  }
  return out;
}

TEST(NrbfReaderTest, RefusesWhatItDoesNotUnderstand) {
  for (const Refusal& r : Refusals()) {
    Document doc;
    std::string error;
    EXPECT_FALSE(Parse(r.bytes, doc, error)) << r.name;
    // A refusal must also give a reason.
    EXPECT_FALSE(error.empty()) << r.name;
  }
}

}  // namespace
}  // namespace brontor::nrbf
