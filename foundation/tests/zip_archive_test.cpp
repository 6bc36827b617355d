/*
 * Writes zip archives in memory and reads them back, partly after changing the sizes their headers
 * declare. The patched archives show that Read holds entries to their declared size and to a limit
 * on the total, while the plain ones show that order, folders, comment and an empty list survive
 * the round trip.
 */
#include "foundation/zip_archive.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/log.h"
#include "foundation/zip_helper.h"

namespace {

// Zip headers store numbers with the low byte first: 5000 is 0x1388 and becomes 88 13 00 00. The
// four bytes must already exist, since the string is not extended.
void PutUInt32(std::string& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Rewrites the uncompressed size that the local and the central header of the only entry declare.
std::string WithDeclaredSize(std::string archive, uint32_t size) {
  size_t local = archive.find(std::string("PK\x03\x04", 4));
  size_t central = archive.find(std::string("PK\x01\x02", 4));
  EXPECT_NE(local, std::string::npos);
  EXPECT_NE(central, std::string::npos);
  // In a zip file the uncompressed size stands 22 bytes into a local header and 24 bytes into a
  // central one. Both are changed so that the two headers still agree and only the size itself is
  // wrong.
  PutUInt32(archive, local + 22, size);
  PutUInt32(archive, central + 24, size);
  return archive;
}

std::string OneEntry(std::string_view data) {
  return *ZipArchive::Write({{"a.txt", data}}, {.deflateLevel = 9}, "");
}

// An empty archive has to be told apart from a failure: Write and Read return a filled optional,
// and the comment is kept even with no entries to carry.
TEST(ZipArchive, AnEmptyListIsAValidEmptyArchive) {
  for (std::string_view comment : {std::string_view(), std::string_view("bundle")}) {
    std::optional<std::string> archive = ZipArchive::Write({}, {.comment = comment}, "");
    ASSERT_TRUE(archive);
    std::optional<ZipArchive::Contents> back = ZipArchive::Read(*archive, "");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->entries.empty());
    EXPECT_EQ(back->comment, comment);
  }
  std::optional<std::string> saved = ZipHelper::CreateZip("root/", {});
  ASSERT_TRUE(saved) << "a player with nothing saved still gets an archive";
  std::optional<std::vector<ZipHelper::MemoryFile>> files = ZipHelper::UnzipStream(*saved);
  ASSERT_TRUE(files);
  EXPECT_TRUE(files->empty());
}

TEST(ZipArchive, EntriesMustInflateToExactlyTheirDeclaredSize) {
  engine::LogCapture log;
  const std::string text(1000, 'q');
  // The unaltered archive is read first, so the refusals below can only be due to the declared
  // size.
  ASSERT_TRUE(ZipArchive::Read(OneEntry(text), ""));
  struct Case {
    uint32_t declared;
    const char* why;
  };
  // The data is 1000 bytes long, so 10 is too small and 5000 too large, while the last value is
  // beyond the limit for a whole archive. Each refusal logs one error, which makes three.
  for (const Case& c : {Case{10, "inflates past its declared size"}, Case{5000, "ends before its declared size"},
                        Case{0xFFFFFFF0u, "declares more than the limit"}}) {
    EXPECT_FALSE(ZipArchive::Read(WithDeclaredSize(OneEntry(text), c.declared), "[Test]")) << c.why;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
  EXPECT_TRUE(log.Contains("[Test]"));
}

TEST(ZipArchive, TheLimitCountsTheEntriesTogether) {
  engine::LogCapture log;
  // Each entry declares 3/4 of the limit: the second one takes the archive past it.
  const uint32_t each = static_cast<uint32_t>(ZipArchive::kMaxInflatedBytes / 4 * 3);
  std::string archive = *ZipArchive::Write({{"a", "x"}, {"b", "y"}}, {}, "");
  for (size_t at = 0, n = 0; n < 2; ++n) {
    size_t local = archive.find(std::string("PK\x03\x04", 4), at);
    PutUInt32(archive, local + 22, each);
    // Moves the search past the signature just found, so that the second round patches the second
    // header and not the first again.
    at = local + 4;
  }
  for (size_t at = 0, n = 0; n < 2; ++n) {
    size_t central = archive.find(std::string("PK\x01\x02", 4), at);
    PutUInt32(archive, central + 24, each);
    at = central + 4;
  }
  EXPECT_FALSE(ZipArchive::Read(archive, ""));
  EXPECT_TRUE(log.Contains("would inflate past"));
}

// The names are deliberately not in alphabetical order: "a.txt" must come back last, as it was
// written. The entry whose name ends in a slash and has no data is read back as a folder.
TEST(ZipArchive, WriteKeepsOrderCommentAndFolders) {
  std::optional<std::string> archive =
      ZipArchive::Write({{"b/", ""}, {"b/z.txt", "zz"}, {"a.txt", "a"}}, {.comment = "ui_assets"}, "");
  ASSERT_TRUE(archive);
  std::optional<ZipArchive::Contents> back = ZipArchive::Read(*archive, "");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->comment, "ui_assets");
  ASSERT_EQ(back->entries.size(), 3u);
  EXPECT_TRUE(back->entries[0].IsFolder());
  EXPECT_EQ(back->entries[1].name, "b/z.txt");
  EXPECT_EQ(back->entries[1].data, "zz");
  EXPECT_EQ(back->entries[2].name, "a.txt");
}

}  // namespace
