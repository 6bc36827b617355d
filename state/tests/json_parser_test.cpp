/*
 * Checks the text form of a whole save: JsonParser::CompactJson packs the app version, three
 * preference tables and the registered models into one string, and HandleJsonString restores them
 * from it. The fixture fills the preferences and one model with known values, so tests can compare
 * the exact text, the restored memory and the saved file. Preferences change all together or not
 * at all, whereas models are applied after them without a rollback.
 */
#include "state/json_parser.h"

#include <gtest/gtest.h>

#include "engine/arch/abstract_model.h"
#include "engine/core/application.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "state/file_prefs.h"
#include "state/tests/game_root_fixture.h"

// A whole-file model with a text form, as the archive packs them.
class ArchiveNoteModel : public engine::arch::AbstractModel, public IManagedModel {
 public:
  std::string text = "{}";
  // Makes FromJson fail before it touches the text, as a model does that rejects its data.
  bool refuse = false;
  bool FromBytes(std::string_view) override { return true; }
  std::optional<std::string> ToBytes() override { return text; }
  bool FromJson(const std::string& json) override {
    if (refuse) return false;
    text = json;
    return true;
  }
  std::pair<std::string, std::string> ToJson() override { return {"ArchiveNoteModel", text}; }
  std::string GetSavePath() override { return ArchiveManager::RootPath() + "note.dat"; }

 protected:
  void OnInit() override {}
};

namespace {

class JsonParserTest : public GameRootTest {
 protected:
  void SetUp() override {
    GameRootTest::SetUp();
    engine::Application::SetVersion("1.2");
    // Started first, because the preferences and the archive root used below come from this root.
    arch = Mossfold::Interface();
    prefs = dynamic_cast<FilePrefs*>(arch->GetUtility<IPrefs>());
    auto model = std::make_unique<ArchiveNoteModel>();
    // The container takes ownership on registration; this pointer stays valid as long as the
    // container lives.
    note = model.get();
    arch->RegisterModel(std::move(model));
    prefs->intValues().Set("a", 1);
    prefs->floatValues().Set("f", 0.5f);
    prefs->stringValues().Set("s", "雪");
    note->text = R"({"n":1})";
  }
  std::string IntFile() {
    return engine::ReadFile(ArchiveManager::RootPath() + "filePrefs_int.dat").value_or("<none>");
  }

  engine::arch::IArchitecture* arch = nullptr;
  FilePrefs* prefs = nullptr;
  ArchiveNoteModel* note = nullptr;
};

}  // namespace

TEST_F(JsonParserTest, PacksVersionPreferencesAndModelsAsRecords) {
  // A record is six bars, the key, six hashes and the value. The version comes first, then the
  // tables, then the models.
  EXPECT_EQ(JsonParser::CompactJson(),
            "||||||saveVersion######1.2"
            "||||||prefsSaveInt######{\"a\":1}"
            "||||||prefsSaveFloat######{\"f\":0.5}"
            "||||||prefsSaveString######{\"s\":\"雪\"}"
            "||||||ArchiveNoteModel######{\"n\":1}");
}

TEST_F(JsonParserTest, UnpackingRestoresAndSavesWhatWasPacked) {
  const std::string packed = *JsonParser::CompactJson();
  prefs->DeleteAll();
  // Must be gone afterwards: unpacking replaces a table and does not merge into it.
  prefs->intValues().Set("other", 5);
  note->text = "{}";
  ASSERT_TRUE(JsonParser::HandleJsonString(packed));
  EXPECT_EQ(prefs->intValues(), (OrderedDictionary<int32_t>{{"a", 1}}));
  EXPECT_EQ(prefs->floatValues(), (OrderedDictionary<float>{{"f", 0.5f}}));
  EXPECT_EQ(prefs->stringValues(), (OrderedDictionary<std::string>{{"s", "雪"}}));
  EXPECT_EQ(note->text, R"({"n":1})");
  // The length 6 is explicit because the text contains zero bytes, where a plain C string would
  // end. The literal is split because "\x01a" would be read as a single hex escape.
  EXPECT_EQ(IntFile(), std::string("\x01"
                                   "a\x01\x00\x00\x00",
                                   6))
      << "the preferences were saved";
}

TEST_F(JsonParserTest, AVersionAloneClearsThePreferencesAndRestoresNothing) {
  // The version differs from the app's 1.2 and is still accepted. One valid record is enough for
  // the preferences to be cleared.
  ASSERT_TRUE(JsonParser::HandleJsonString("||||||saveVersion######1.0"));
  EXPECT_TRUE(prefs->intValues().empty());
  EXPECT_TRUE(prefs->floatValues().empty());
  EXPECT_TRUE(prefs->stringValues().empty());
  EXPECT_EQ(note->text, R"({"n":1})");
}

TEST_F(JsonParserTest, SkipsPiecesThatAreNotOneKeyAndOneValue) {
  // The twelve bars in a row enclose an empty piece. The unknown model and the piece without
  // hashes are passed over too, and the call still succeeds because the note record is valid.
  ASSERT_TRUE(JsonParser::HandleJsonString(
      "||||||prefsSaveInt######{\"b\":2}######x||||||||||||ArchiveNoteModel######{}"
      "||||||UnknownModel######{}||||||NoSeparator"));
  EXPECT_TRUE(prefs->intValues().empty()) << "the three-part piece was skipped";
  EXPECT_EQ(note->text, "{}");
}

TEST_F(JsonParserTest, ADamagedRecordLosesNoPreferences) {
  prefs->Save();
  const std::string before = IntFile();
  // In the first text a good string record precedes the bad int one, yet the strings must stay as
  // they were, so the tables are parsed before one is replaced. 4294967296 is 2^32, which does not
  // fit an int32 and must not wrap to 0. In the last text the sole piece has three parts, so no
  // record remains.
  const char* damaged[] = {
      "||||||prefsSaveString######{\"t\":\"u\"}||||||prefsSaveInt######not json",
      "||||||prefsSaveInt######{\"a\":\"text\"}",
      "||||||prefsSaveInt######{\"a\":4294967296}",
      "||||||prefsSaveFloat######[1]",
      // No record at all: nothing of this form, so the preferences are not cleared either.
      "",
      "not a progress",
      "||||||prefsSaveInt######{}######x",
  };
  for (const char* text : damaged) {
    engine::LogCapture capture;
    EXPECT_FALSE(JsonParser::HandleJsonString(text)) << text;
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1) << text;
    EXPECT_EQ(prefs->intValues(), (OrderedDictionary<int32_t>{{"a", 1}})) << text;
    EXPECT_EQ(prefs->stringValues(), (OrderedDictionary<std::string>{{"s", "雪"}})) << text;
    EXPECT_EQ(IntFile(), before) << text;
  }
}

TEST_F(JsonParserTest, AModelThatRefusesItsTextStopsTheUnpacking) {
  note->refuse = true;
  engine::LogCapture capture;
  // The preferences record is valid and is applied before the model is asked, so the failure comes
  // too late to undo it.
  EXPECT_FALSE(
      JsonParser::HandleJsonString("||||||prefsSaveInt######{\"z\":3}||||||ArchiveNoteModel######{}"));
  EXPECT_EQ(prefs->intValues(), (OrderedDictionary<int32_t>{{"z", 3}})) << "what was restored before stays";
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}
