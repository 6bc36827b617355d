/*
 * Tests the object stream from both ends: Serializer output against exact bytes, Deserializer
 * against hand-built and truncated streams, and the mapping between C++ structs and nrbf::Object.
 * The round trip runs struct, ToObject, Write, Read, FromObject, and compares the result with the
 * start. Refusals are checked together with a LogCapture, since a refused stream or graph has to
 * log exactly one error. StreamBuilder writes the records the Serializer would not produce.
 */
#include <gtest/gtest.h>

#include "engine/core/byte_writer.h"
#include "engine/core/log.h"
#include "engine/nrbf/deserializer.h"
#include "engine/nrbf/field_mapping.h"
#include "engine/nrbf/serializer.h"
#include "engine/nrbf/tests/hex.h"

namespace nrbf = engine::nrbf;
using nrbf::BinaryType;
using nrbf::PrimitiveType;

namespace {

// A 16-bit base, so that the mapping meets an enum that is not as wide as int.
enum class Mood : int16_t { Calm = 1, Happy = 7 };

// The nested class of the tests; it declares no library name, unlike Profile. The visiting order
// matters: MappingChecksTheClassAndTheMemberKinds reaches the weight as members[1] and drops it
// with pop_back.
struct Toy {
  static constexpr std::string_view kNrbfTypeName = "Toys.Toy";
  std::string name;
  float weight = 0;
  template <class V>
  void VisitFields(V& v) {
    v("name", name);
    v("weight", weight);
  }
  bool operator==(const Toy&) const = default;
};

// Covers the field kinds in one class: numbers of several widths, an enum, texts, arrays and
// nested instances, with optional forms beside the plain ones. The defaulted comparison includes
// each field, so a field added here must also be added to VisitFields or the round trip loses it.
struct Profile {
  static constexpr std::string_view kNrbfTypeName = "Profile";
  static constexpr std::string_view kNrbfLibraryName =
      "Player, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
  bool active = false;
  uint8_t level = 0;
  int8_t delta = 0;
  int32_t coins = 0;
  uint64_t bigCount = 0;
  double ratio = 0;
  Mood mood = Mood::Calm;
  std::string title;
  std::optional<std::string> nickname;
  std::vector<int32_t> scores;
  std::optional<std::vector<float>> weights;
  std::vector<std::string> tags;
  std::vector<std::optional<std::string>> notes;
  Toy favourite;
  std::optional<Toy> spare;
  std::optional<Toy> missing;
  template <class V>
  void VisitFields(V& v) {
    v("active", active);
    v("level", level);
    v("delta", delta);
    v("coins", coins);
    v("bigCount", bigCount);
    v("ratio", ratio);
    v("mood", mood);
    v("title", title);
    v("nickname", nickname);
    v("scores", scores);
    v("weights", weights);
    v("tags", tags);
    v("notes", notes);
    v("favourite", favourite);
    v("spare", spare);
    v("missing", missing);
  }
  bool operator==(const Profile&) const = default;
};

// nickname and missing stay unset, so an absent text and an absent instance are written as well.
// The other fields differ from their defaults, and several values are picked for their range: 200
// does not fit a signed byte, and 1 << 40 needs more than 32 bits. tags holds an empty text and
// notes a null one, two things that must stay distinct.
Profile FullProfile() {
  Profile p;
  p.active = true;
  p.level = 200;
  p.delta = -3;
  p.coins = -123456;
  p.bigCount = 1ull << 40;
  p.ratio = 0.25;
  p.mood = Mood::Happy;
  p.title = "雪の村";
  p.scores = {1, -2, 3};
  p.weights = std::vector<float>{0.5f};
  p.tags = {"a", ""};
  p.notes = {std::nullopt, "n"};
  p.favourite = {"ball", 1.5f};
  p.spare = Toy{"kite", 0.75f};
  return p;
}

// Hand-built streams for the reader's refusals: the header, then whatever the case appends.
struct StreamBuilder {
  engine::ByteWriter w;
  // The 17 header bytes: kind 0, root id 1, header id -1, version 1.0. As the root id is fixed,
  // the object meant as the root must be given id 1.
  StreamBuilder() {
    w.WriteByte(0);
    w.WriteLittleEndian<int32_t>(1);
    w.WriteLittleEndian<int32_t>(-1);
    w.WriteLittleEndian<int32_t>(1);
    w.WriteLittleEndian<int32_t>(0);
  }
  StreamBuilder& Byte(uint8_t b) {
    w.WriteByte(b);
    return *this;
  }
  StreamBuilder& Int(int32_t v) {
    w.WriteLittleEndian(v);
    return *this;
  }
  StreamBuilder& Text(std::string_view t) {
    w.WriteString(t);
    return *this;
  }
  // Defines library "L" under the given id; class records name that id after their member types.
  StreamBuilder& Library(int32_t id) { return Byte(12).Int(id).Text("L"); }
  // A class record "C" whose members are all of one kind byte (and one extra info byte, if any).
  StreamBuilder& ClassHeader(int32_t id, std::initializer_list<const char*> names, uint8_t kind) {
    // The record is left open after the kind bytes. Still to be appended, in this order, are the
    // extra info of each member, the library id and the member values. Two members of kind 4 thus
    // need .Text("C").Int(2) twice before the library id.
    Byte(5).Int(id).Text("C").Int(static_cast<int32_t>(names.size()));
    for (const char* n : names) Text(n);
    for (size_t i = 0; i < names.size(); ++i) Byte(kind);
    return *this;
  }
  // Closes the stream with the message end record, kind 11.
  std::string End() {
    w.WriteByte(11);
    return w.Bytes();
  }
};

}  // namespace

TEST(NrbfStream, WritesTheRecordLayoutOfASmallClass) {
  nrbf::Object o{"Sample", "Lib", {}};
  o.members.push_back(
      {"a", {BinaryType::Primitive, PrimitiveType::Int32, {}, {}}, nrbf::Primitive(int32_t{1})});
  // The Int32 here is only a filler: a text has no primitive type, and the expected bytes hold a
  // single 08, the one for "a".
  o.members.push_back({"s", {BinaryType::String, PrimitiveType::Int32, {}, {}}, std::string("x")});
  std::optional<std::string> bytes = nrbf::Serializer::Write(o);
  ASSERT_TRUE(bytes);
  // Ids follow the order root 1, library 2, text 3, although the library record stands before the
  // class record that uses it.
  EXPECT_EQ(Hex(*bytes),
            "00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00 "  // header: root 1, no headers, v1.0
            "0C 02 00 00 00 03 4C 69 62 "                          // library 2 "Lib"
            "05 01 00 00 00 06 53 61 6D 70 6C 65 02 00 00 00 "     // class 1 "Sample", two members
            "01 61 01 73 00 01 08 02 00 00 00 "                    // "a" "s", Primitive String, Int32, lib 2
            "01 00 00 00 "                                         // a = 1
            "06 03 00 00 00 01 78 "                                // s = string 3 "x"
            "0B");
}

TEST(NrbfStream, MappedTypeRoundTripsEveryFieldKind) {
  const Profile original = FullProfile();
  std::optional<std::string> bytes = nrbf::Serializer::Write(nrbf::ToObject(original));
  ASSERT_TRUE(bytes);
  std::optional<nrbf::Object> object = nrbf::Deserializer::Read(*bytes);
  ASSERT_TRUE(object);
  EXPECT_EQ(object->className, "Profile");
  Profile back;
  // back starts with default values, so a field lost on the way keeps its default and breaks the
  // comparison.
  ASSERT_TRUE(nrbf::FromObject(*object, back));
  EXPECT_EQ(back, original);
}

TEST(NrbfStream, LaterInstancesOfAClassReuseItsMetadata) {
  std::string bytes = *nrbf::Serializer::Write(nrbf::ToObject(FullProfile()));
  // "Toys.Toy" names the three member types and the one class record; the second instance (id 10)
  // is a class-with-id record pointing at the first (id 9).
  int names = 0;
  // Going on from at + 1 finds each occurrence once.
  for (size_t at = bytes.find("Toys.Toy"); at != std::string::npos; at = bytes.find("Toys.Toy", at + 1))
    ++names;
  // missing holds no instance but still declares its class, so it counts among the three member
  // types.
  EXPECT_EQ(names, 4);
  // Kind 1, then the two ids as little-endian 32-bit numbers: 0A 00 00 00 is the instance, 09 00
  // 00 00 the object whose class it shares.
  EXPECT_NE(bytes.find(std::string("\x01\x0A\x00\x00\x00\x09\x00\x00\x00", 9)), std::string::npos);
}

TEST(NrbfStream, EveryCutOfAStreamIsRefused) {
  std::string bytes = *nrbf::Serializer::Write(nrbf::ToObject(FullProfile()));
  engine::LogCapture capture;
  // The longest cut lacks only the message end byte, so a stream whose objects are all complete is
  // still refused without it.
  for (size_t n = 0; n < bytes.size(); ++n)
    EXPECT_FALSE(nrbf::Deserializer::Read(std::string_view(bytes).substr(0, n))) << n;
  EXPECT_FALSE(nrbf::Deserializer::Read(bytes + '\0')) << "bytes after the message end";
  // One error per refused read: bytes.size() cuts, from length 0 to size - 1, and one stream with
  // a byte too many.
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), static_cast<int>(bytes.size()) + 1);
}

TEST(NrbfStream, RefusesWhatItDoesNotWrite) {
  struct Case {
    std::string bytes;
    const char* why;
  };
  // Class "C" with id 1 and a single member "m" of the given kind; the case appends the extra
  // info, library id and value.
  auto classOf = [](uint8_t kind) { return StreamBuilder().Library(2).ClassHeader(1, {"m"}, kind); };
  // The cases on ids use streams that are regular but for the reference: "unknown library" names 9
  // where only 2 is defined, and in "one instance referenced twice" both members point at object
  // 3. The two counts of 0x7FFFFFFF have next to nothing behind them; a reader that reserved room
  // for a count before comparing it with the bytes left would ask for two billion entries.
  const Case cases[] = {
      {StreamBuilder().Library(2).Byte(4).Int(1).Text("System.Object").Int(0).End(), "system class record"},
      {StreamBuilder().Byte(3).Int(1).Text("C").Int(0).Int(2).End(), "class record without types"},
      {StreamBuilder().Byte(7).Int(1).Byte(0).Int(1).Int(1).Byte(0).Byte(8).End(), "multi-dimensional array"},
      {StreamBuilder().Byte(8).Byte(8).Int(1).End(), "typed primitive record"},
      {StreamBuilder().Byte(13).Byte(3).End(), "null run"},
      {StreamBuilder().Byte(16).Int(1).Int(0).End(), "object array"},
      {StreamBuilder().Byte(21).Int(0).End(), "method call"},
      {classOf(2).Int(2).Byte(10).End(), "member of kind object"},
      {classOf(3).Text("System.Version").Int(2).Byte(10).End(), "member of a system class"},
      {classOf(5).Int(2).Byte(10).End(), "member of kind object array"},
      {classOf(0).Byte(3).Int(2).Byte('c').End(), "char primitive"},
      {classOf(0).Byte(5).Int(2).Text("1").End(), "decimal primitive"},
      {classOf(0).Byte(13).Int(2).Int(0).Int(0).End(), "date primitive"},
      {classOf(1).Int(2).Byte(8).Byte(8).Int(1).End(), "typed primitive as a text"},
      {classOf(4).Text("C").Int(2).Int(2).Byte(5).End(), "instance written inline"},
      {classOf(0).Byte(8).Int(9).Int(0).End(), "unknown library"},
      {StreamBuilder().Library(2).Library(2).End(), "repeated library id"},
      {classOf(1).Int(2).Byte(9).Int(7).End(), "dangling reference"},
      {StreamBuilder()
           .Library(2)
           .ClassHeader(1, {"a", "b"}, 4)
           .Text("C")
           .Int(2)
           .Text("C")
           .Int(2)
           .Int(2)
           .Byte(9)
           .Int(3)
           .Byte(9)
           .Int(3)
           .Byte(1)
           .Int(3)
           .Int(1)
           .Byte(10)
           .Byte(10)
           .End(),
       "one instance referenced twice"},
      {StreamBuilder().Library(2).ClassHeader(1, {"a"}, 4).Text("C").Int(2).Int(2).Byte(9).Int(1).End(),
       "cycle to the root"},
      {StreamBuilder().Library(2).Byte(5).Int(1).Text("C").Int(0x7FFFFFFF).End(), "huge member count"},
      {StreamBuilder().Byte(15).Int(1).Int(0x7FFFFFFF).Byte(8).End(), "huge array"},
      {StreamBuilder().Library(2).ClassHeader(1, {}, 0).Int(2).Byte(1).Int(1).Int(1).End(),
       "repeated object id"},
      {StreamBuilder().Byte(6).Int(1).Text("root").End(), "root that is a text"},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps the count of one from mixing with earlier refusals.
    engine::LogCapture capture;
    EXPECT_FALSE(nrbf::Deserializer::Read(c.bytes)) << c.why;
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1) << c.why;
  }
}

TEST(NrbfStream, RefusesInstancesNestedTooDeeply) {
  // Builds a line of `depth` instances, each referring to the next and the last holding null.
  // chain(3) is root 1 with a reference to 2, record 2 with a reference to 3, and record 3 with
  // null; chain(1) is the root alone.
  auto chain = [&](int depth) {
    StreamBuilder b;
    b.Library(2).ClassHeader(1, {"child"}, 4).Text("C").Int(2).Int(2);
    if (depth > 1)
      b.Byte(9).Int(2);
    else
      b.Byte(10);
    for (int id = 2; id <= depth; ++id) {
      // Kind 1 takes its own id first, then the id of the object whose class it reuses, here the
      // root's.
      b.Byte(1).Int(id).Int(1);
      if (id < depth)
        b.Byte(9).Int(id + 1);
      else
        b.Byte(10);
    }
    return b.End();
  };
  // The limit counts the root and is itself allowed; one instance more is refused.
  EXPECT_TRUE(nrbf::Deserializer::Read(chain(nrbf::Deserializer::kMaxDepth)));
  engine::LogCapture capture;
  EXPECT_FALSE(nrbf::Deserializer::Read(chain(nrbf::Deserializer::kMaxDepth + 1)));
}

TEST(NrbfStream, WriterRefusesValuesThatBreakTheirDeclaration) {
  using nrbf::Member;
  using nrbf::MemberType;
  struct Case {
    Member member;
    const char* why;
  };
  // Filled by push_back and moved from later, because the items of an initializer list can only be
  // copied and one case carries an object made by std::make_unique.
  std::vector<Case> cases;
  cases.push_back({{"m", {BinaryType::Primitive, PrimitiveType::Int32, {}, {}}, nrbf::Primitive(1.0f)},
                   "primitive of another kind"});
  cases.push_back(
      {{"m", {BinaryType::Primitive, PrimitiveType::Int32, {}, {}}, std::monostate{}}, "null primitive"});
  cases.push_back({{"m", {BinaryType::String, PrimitiveType::Int32, {}, {}}, nrbf::Primitive(1)},
                   "text that is a number"});
  cases.push_back({{"m",
                    {BinaryType::Class, PrimitiveType::Int32, "A", "L"},
                    std::make_unique<nrbf::Object>(nrbf::Object{"B", "L", {}})},
                   "instance of another class"});
  cases.push_back({{"m",
                    {BinaryType::PrimitiveArray, PrimitiveType::Int32, {}, {}},
                    nrbf::PrimitiveArray{PrimitiveType::Int32, {nrbf::Primitive(1.0)}}},
                   "array item of another kind"});
  // The null value is no fault here, as a member of kind Class may be absent; the empty library
  // name alone must cause the refusal.
  cases.push_back(
      {{"m", {BinaryType::Class, PrimitiveType::Int32, "A", ""}, std::monostate{}}, "empty library name"});
  for (Case& c : cases) {
    // The holder's own names are valid, so an error can only come from the member under test.
    nrbf::Object o{"Holder", "L", {}};
    o.members.push_back(std::move(c.member));
    engine::LogCapture capture;
    EXPECT_FALSE(nrbf::Serializer::Write(o)) << c.why;
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1) << c.why;
  }
}

TEST(NrbfStream, MappingChecksTheClassAndTheMemberKinds) {
  std::optional<nrbf::Object> object =
      nrbf::Deserializer::Read(*nrbf::Serializer::Write(nrbf::ToObject(Toy{"ball", 2})));
  ASSERT_TRUE(object);
  engine::LogCapture capture;
  // Filled with values other than the defaults, so that a refused mapping that resets or
  // overwrites fields would show.
  Profile untouched = FullProfile();
  EXPECT_FALSE(nrbf::FromObject(*object, untouched)) << "a Toy is not a Profile";
  EXPECT_EQ(untouched, FullProfile());

  object->members[1].value = nrbf::Primitive(2.0);  // weight as a double
  Toy toy{"kept", 9};
  EXPECT_FALSE(nrbf::FromObject(*object, toy));
  // The name in the object is valid and is visited before the weight, yet it must not be stored: a
  // refused mapping leaves the target wholly as it was, not half filled.
  EXPECT_EQ(toy, (Toy{"kept", 9}));
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2);

  // Removes the weight that was made a double, leaving only the name.
  object->members.pop_back();
  ASSERT_TRUE(nrbf::FromObject(*object, toy));
  EXPECT_EQ(toy, (Toy{"ball", 9})) << "a member the stream lacks keeps its value";
}
