/*
 * Pins the binary form of table files, from single values up to whole files. A file is a
 * little-endian int32 row count followed by the rows; a row is its columns in order, and text is a
 * 7-bit encoded byte length followed by UTF-8. The first tests use ByteWriter and ByteReader
 * alone, and the later ones pass good and damaged files to ReloadByBytes. A damaged file must log
 * an error and leave the table as it was, while a good one must be written back byte for byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/body_config_template.h"
#include "config/hidden_slots_template.h"
#include "config_test_support.h"
#include "engine/core/byte_reader.h"
#include "engine/core/byte_writer.h"

namespace {

// Bytes are taken as unsigned because, where char is signed, values from 0x80 up would shift to a
// negative index into the digits.
std::string Hex(std::string_view bytes) {
  static const char* kDigits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

// Makes a row count on its own, so a test can claim a number of rows that does not fit what
// follows.
std::string Int32Bytes(int32_t v) {
  engine::ByteWriter w;
  w.WriteInt32(v);
  return w.TakeBytes();
}

}  // namespace

TEST(TableEncoding, EachColumnTypeHasItsByteForm) {
  struct Case {
    const char* name;
    void (*write)(engine::ByteWriter&);
    std::string hex;
  };
  // Lengths are written seven bits at a time, lowest first, with the high bit set while more
  // follow. 200 is 72 + 1 * 128, so 72 with the high bit gives C8, and then comes 01. 127 is the
  // last length to fit in one byte, and 16384 the first to need three.
  const Case cases[] = {
      {"int32 -2", [](engine::ByteWriter& w) { w.WriteInt32(-2); }, "FE FF FF FF"},
      {"int32 0x01020304", [](engine::ByteWriter& w) { w.WriteInt32(0x01020304); }, "04 03 02 01"},
      {"float 1.5", [](engine::ByteWriter& w) { w.WriteFloat(1.5f); }, "00 00 C0 3F"},
      {"bool true", [](engine::ByteWriter& w) { w.WriteBool(true); }, "01"},
      {"bool false", [](engine::ByteWriter& w) { w.WriteBool(false); }, "00"},
      {"empty text", [](engine::ByteWriter& w) { w.WriteString(""); }, "00"},
      {"UTF-8 text", [](engine::ByteWriter& w) { w.WriteString("汉"); }, "03 E6 B1 89"},
      {"127-byte text length", [](engine::ByteWriter& w) { w.WriteString(std::string(127, 'a')); }, "7F"},
      {"128-byte text length", [](engine::ByteWriter& w) { w.WriteString(std::string(128, 'a')); }, "80 01"},
      {"200-byte text length", [](engine::ByteWriter& w) { w.WriteString(std::string(200, 'a')); }, "C8 01"},
      {"16384-byte text length", [](engine::ByteWriter& w) { w.WriteString(std::string(16384, 'a')); },
       "80 80 01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ByteWriter w;
    c.write(w);
    const std::string& bytes = w.Bytes();
    // Compares only as many bytes as the expected text names. n bytes print as 3n - 1 characters,
    // so "80 80 01" with its 8 characters gives 3, and the long run of letters after the length is
    // left out.
    EXPECT_EQ(Hex(bytes.substr(0, (c.hex.size() + 1) / 3)), c.hex);
  }
}

TEST(TableEncoding, ReaderReadsWhatTheWriterWrote) {
  engine::ByteWriter w;
  w.WriteInt32(-123456);
  w.WriteFloat(-0.1f);
  w.WriteBool(true);
  w.WriteString(std::string(300, 'x'));
  w.WriteString("");
  engine::ByteReader r(w.Bytes());
  int32_t i = 0;
  float f = 0;
  bool b = false;
  // Both start with text in them, so reading the empty string has to overwrite and cannot pass by
  // doing nothing.
  std::string longText = "old", empty = "old";
  // The bytes carry no type marks, so values must be read in the order they were written; &&
  // guarantees that order and stops at the first failure.
  ASSERT_TRUE(r.ReadLittleEndian(i) && r.ReadLittleEndian(f) && r.ReadBool(b) && r.ReadString(longText) &&
              r.ReadString(empty));
  EXPECT_EQ(i, -123456);
  EXPECT_EQ(f, -0.1f);
  EXPECT_TRUE(b);
  EXPECT_EQ(longText, std::string(300, 'x'));
  EXPECT_EQ(empty, "");
  EXPECT_EQ(r.Remaining(), 0u);
}

TEST(TableEncoding, AnyNonZeroBoolByteReadsTrue) {
  for (char byte : {'\x01', '\x02', '\x7F', '\xFF'}) {
    engine::ByteReader r(std::string_view(&byte, 1));
    bool value = false;
    ASSERT_TRUE(r.ReadBool(value));
    EXPECT_TRUE(value) << int(static_cast<unsigned char>(byte));
  }
}

TEST(TableEncoding, BadTextLengthsFailTheReader) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The sizes are passed explicitly because a zero byte would end a plain literal. In the second
  // case the fifth byte puts 8 at bit 28, which makes 2^31, one more than an int32 holds. The last
  // promises five bytes and has three; its literal is split because "\x05abc" would be read as one
  // long hex escape.
  const Case cases[] = {
      {"six length bytes", std::string("\x80\x80\x80\x80\x80\x00", 6)},
      {"length beyond 2^31", std::string("\x80\x80\x80\x80\x08", 5)},
      {"length ends the file", std::string("\x80", 1)},
      {"text runs past the end", std::string("\x05"
                                             "abc",
                                             4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ByteReader r(c.bytes);
    std::string text = "kept";
    EXPECT_FALSE(r.ReadString(text));
    EXPECT_TRUE(r.Failed());
    EXPECT_FALSE(r.Error().empty());
    EXPECT_EQ(text, "kept");
    // A failed reader stays failed, even where bytes would follow.
    int32_t after = 0;
    EXPECT_FALSE(r.ReadLittleEndian(after));
  }
}

TEST(TableEncoding, LongestValidLengthPrefixIsFiveBytes) {
  // 0x7FFFFFFF in five groups: accepted as a length, then too long for the file.
  const std::string bytes("\xFF\xFF\xFF\xFF\x07", 5);
  engine::ByteReader r(bytes);
  std::string text;
  EXPECT_FALSE(r.ReadString(text));
  // ReadString returns false either way; only the message tells a missing body from a refused
  // length.
  EXPECT_NE(r.Error().find("runs past the end"), std::string::npos) << r.Error();
}

TEST(TableEncoding, ARowIsItsColumnsInOrderWithNothingBetween) {
  BodyConfigTemplate row;
  row.key = "a";
  row.skinColor = "1,2";
  row.SaturationParm = 1.0f;
  row.remark = "";
  engine::ByteWriter w;
  row.WriteToStream(w);
  // 01 61 is "a", 03 31 2C 32 is "1,2", 00 00 80 3F is 1.0 as a little-endian float, and the last
  // 00 is the empty remark.
  EXPECT_EQ(Hex(w.Bytes()), "01 61 03 31 2C 32 00 00 80 3F 00");
}

using TableFileTest = ConfigTablesTest;

TEST_F(TableFileTest, DamagedFilesAreLoggedAndTheTableKeepsItsRows) {
  const std::string good = StringsFile({"a", "b"});
  // Claims two rows but holds one: substr(4) cuts off the file's own four-byte count, and a count
  // of 2 goes in front instead.
  std::string oneRowOfTwo = Int32Bytes(2) + StringsFile({"x"}).substr(4);
  // The lost byte belongs to the second row, which the error numbers from zero as row 1.
  std::string truncatedText = good.substr(0, good.size() - 1);
  struct Case {
    const char* name;
    std::string bytes;
    const char* logged;
  };
  // Each fragment names the check that should catch the damage, so a file refused for a different
  // reason fails the test as well.
  const Case cases[] = {
      {"zero bytes", "", "Error bytes data!"},
      {"shorter than the row count", std::string("\x01\x00", 2), "damaged table file"},
      {"negative row count", Int32Bytes(-1), "negative row count -1"},
      {"huge row count in a small file", Int32Bytes(0x7FFFFFFF) + "abc", "rows need at least"},
      {"fewer rows than the count", oneRowOfTwo, "row 1"},
      {"last text cut short", truncatedText, "row 1"},
      {"bad text length", Int32Bytes(1) + std::string("\x80\x80\x80\x80\x80\x01", 6),
       "bad 7-bit encoded length"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loaded again in each pass so that there are rows to keep. The log is cleared afterwards, so
    // the one error counted below comes from the damaged file.
    ASSERT_TRUE(StringsTemplateByte::ReloadByBytes(good, ""));
    log.Clear();
    EXPECT_FALSE(StringsTemplateByte::ReloadByBytes(c.bytes, ""));
    EXPECT_TRUE(log.Contains(c.logged)) << (log.Entries().empty() ? "" : log.Entries().back().line);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(Keys(StringsTemplateByte::Instance().Lis()), (std::vector<std::string>{"a", "b"}));
  }
}

TEST_F(TableFileTest, ADamagedFirstFileLeavesTheTableUnloaded) {
  EXPECT_FALSE(StringsTemplateByte::ReloadByBytes(Int32Bytes(3), ""));
  // With no earlier rows to fall back on, a failed load must not pass for an empty table. A valid
  // count of zero, tested below, does count as loaded.
  EXPECT_FALSE(StringsTemplateByte::IsLoaded());
  EXPECT_FALSE(StringsTemplateByte::ReloadByBytes("", ""));
  EXPECT_FALSE(StringsTemplateByte::IsLoaded());
}

TEST_F(TableFileTest, BytesAfterTheLastRowAreNotRead) {
  // The row count decides where reading stops, so the extra bytes are not an error.
  ASSERT_TRUE(StringsTemplateByte::ReloadByBytes(StringsFile({"a"}) + "trailing", ""));
  EXPECT_EQ(Keys(StringsTemplateByte::Instance().Lis()), std::vector<std::string>{"a"});
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(TableFileTest, ACountOfZeroGivesATableWithoutRows) {
  ASSERT_TRUE(StringsTemplateByte::ReloadByBytes(Int32Bytes(0), ""));
  StringsTemplateByte& table = StringsTemplateByte::Instance();
  EXPECT_TRUE(StringsTemplateByte::IsLoaded());
  EXPECT_EQ(table.Tem("a"), nullptr);
  EXPECT_TRUE(table.Arr().empty());
  EXPECT_TRUE(table.Lis().empty());
}

TEST_F(TableFileTest, ABoolByteOfTwoReadsTrueInATable) {
  engine::ByteWriter w;
  w.WriteInt32(1);
  w.WriteString("skirt_007");
  // The last column is added by hand because WriteBool writes 01 for true and cannot produce a 02.
  std::string bytes = w.TakeBytes() + '\x02';
  ASSERT_TRUE(HiddenSlotsTemplateByte::ReloadByBytes(bytes, ""));
  const HiddenSlotsTemplate* row = HiddenSlotsTemplateByte::Instance().Tem("skirt_007");
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->IsMermaid);
}

TEST_F(TableFileTest, TheTableWritesTheFileItRead) {
  const std::string file = StringsFile({"Tips:ResetTxt", "HotFix:Downloading", "a:b"});
  ASSERT_TRUE(StringsTemplateByte::ReloadByBytes(file, ""));
  engine::ByteWriter w;
  StringsTemplateByte::Instance().WriteToStream(w);
  // Equality of the whole file shows that the row count, the row order and every column survive
  // being read and written.
  EXPECT_EQ(w.Bytes(), file);
}
