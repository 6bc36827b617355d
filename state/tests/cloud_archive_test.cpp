#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/httptest/http_test_server.h"
#include "foundation/crypt_utils.h"
#include "foundation/zip_helper.h"
#include "state/archive_manager.h"
#include "state/file_prefs.h"
#include "state/game_data_host.h"
#include "state/game_events.h"
#include "state/managed_collection_data_model.h"
#include "state/tests/game_root_fixture.h"
#include "state/zip_parser.h"

namespace {

constexpr const char* kKey = "0123456789abcdef";
constexpr const char* kIv = "fedcba9876543210";

struct SceneFile {
  static constexpr std::string_view kSerializeTypeName = "SceneFile";
  static constexpr std::string_view kNrbfTypeName = "SceneFile";
  std::string objects;
  template <class V>
  void VisitFields(V& v) {
    v("objects", objects);
  }
};

// Keeps its items as the saved scene records do: "ObjectSerializeDatas/" + the whole file name.
class SceneFileModel : public ManagedCollectionDataModel<SceneFile> {
 public:
  bool refuseEncoding = false;
  std::string GetSaveFolder() override { return ArchiveManager::RootPath() + "ObjectSerializeDatas/"; }
  std::string GetSavePath(const std::string& fileName) override { return GetSaveFolder() + fileName; }
  std::optional<std::vector<KeyBytes>> ToBytes() override {
    if (refuseEncoding) return std::nullopt;
    return ManagedCollectionDataModel::ToBytes();
  }
};

std::string Encipher(const std::string& text) {
  return *CryptUtils::Encrypt(text, kKey, kIv, CryptUtils::EncryptType::T);
}
std::string Decipher(const std::string& body) {
  return CryptUtils::Decrypt(body, kKey, kIv, CryptUtils::EncryptType::T).value_or("<not deciphered>");
}

class CloudArchiveTest : public GameRootTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    host.SetFrameTime(0.125f);
    ArchiveDataSetting& settings = ArchiveDataSetting::Get();
    settings.uploadUrl = server.BaseUrl() + "upload";
    settings.downloadUrl = server.BaseUrl() + "download";
    settings.pw = kKey;
    settings.iv = kIv;
    settings.gameId = 7;
    settings.dataType = DataType::binary;
    arch = Mossfold::Interface();
    prefs = dynamic_cast<FilePrefs*>(arch->GetUtility<IPrefs>());
    auto model = std::make_unique<SceneFileModel>();
    scenes = model.get();
    arch->RegisterModel(std::move(model));
    archive = ArchiveManager::Instance();
    prefs->intValues().Set("coins", 12);
    prefs->stringValues().Set("name", "モス");
    scenes->collectionSerializer.Set("ObjectSerializeDatas_P102.bytes",
                                     std::make_shared<SceneFile>(SceneFile{"bed"}));
    arch->RegisterEvent<ManagedModelFromServerReadyEvent>(
        [this](const ManagedModelFromServerReadyEvent&) { ++readyEvents; });
  }

  void Reply(const std::string& path, const std::string& text, int status = 200) {
    server.QueueReply(path, {status, Encipher(text), "text/plain"});
  }

  // Steps frames, waiting for the exchanges in flight, until the request routine has ended.
  void Finish(const std::optional<engine::RoutineHandle>& routine) {
    ASSERT_TRUE(routine.has_value()) << "no request was made";
    GameDataHost* dataHost = GameDataHost::Instance();
    for (int frames = 0; routine->IsRunning(); ++frames) {
      ASSERT_LT(frames, 2000) << "the request routine did not end";
      if (dataHost->PendingRequests() > 0) dataHost->Client().WaitAndPoll(10.0);
      host.Step(1);
    }
  }

  // The member names of a request the server received, in order.
  std::vector<std::string> MemberNames(size_t request) {
    const nlohmann::ordered_json sent =
        nlohmann::ordered_json::parse(Decipher(server.Requests().at(request).body));
    std::vector<std::string> names;
    for (auto it = sent.begin(); it != sent.end(); ++it) names.push_back(it.key());
    return names;
  }

  struct Call {
    bool success;
    std::string message;
    std::optional<ArchiveData> data;
  };
  ArchiveManager::OnFinished Record() {
    return [this](bool success, const std::string& message, const std::optional<ArchiveData>& data) {
      calls.push_back({success, message, data});
    };
  }

  engine::HttpTestServer server{host.Root()};
  engine::arch::IArchitecture* arch = nullptr;
  FilePrefs* prefs = nullptr;
  SceneFileModel* scenes = nullptr;
  ArchiveManager* archive = nullptr;
  std::vector<Call> calls;
  int readyEvents = 0;
};

}  // namespace

TEST_F(CloudArchiveTest, ADownloadRequestHoldsOnlyTheFourIdentityMembers) {
  Reply("/download", R"({"code":"0","data":null})");
  Finish(archive->DownloadData("player", "huawei", 2, 5, 0, 1.0f, Record()));
  ASSERT_EQ(server.Requests().size(), 1u);
  const engine::HttpTestServer::Record request = server.Requests()[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/download");
  EXPECT_EQ(request.contentType, "application/json");
  const auto gameId = std::find_if(request.headers.begin(), request.headers.end(),
                                   [](const auto& header) { return header.first == "game_id"; });
  ASSERT_NE(gameId, request.headers.end());
  EXPECT_EQ(gameId->second, "7");
  EXPECT_EQ(Decipher(request.body),
            R"({"player_id":"player","account_source":2,"channel":"huawei","game_id":7})");
}

TEST_F(CloudArchiveTest, AnUploadNamesItsMembersInOrder) {
  struct Case {
    DataType dataType;
    std::string deviceId;
    std::vector<std::string> members;
  };
  const std::vector<std::string> identity = {"player_id", "account_source", "channel", "game_id"};
  auto with = [&identity](std::vector<std::string> more) {
    std::vector<std::string> all = identity;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const Case cases[] = {
      {DataType::binary, "dev", with({"device_id", "progress", "update_time", "type"})},
      {DataType::json, "", with({"progress", "update_time", "type"})},
      // Another packing gives no progress, and with it no time or type.
      {static_cast<DataType>(5), "dev", with({"device_id"})},
  };
  // Whole seconds, the fraction dropped.
  host.Clock().Advance(0.9);
  const int64_t firstUploadTime = static_cast<int64_t>(engine::Time::WallClockSeconds());
  size_t sent = 0;
  for (const Case& c : cases) {
    ArchiveDataSetting::Get().dataType = c.dataType;
    Reply("/upload", R"({"code":0})");
    Finish(archive->UploadData("player", "huawei", c.deviceId, 1, 5, 0, 1.0f, Record()));
    EXPECT_EQ(MemberNames(sent), c.members) << static_cast<int>(c.dataType);
    ++sent;
  }
  auto upload = nlohmann::json::parse(Decipher(server.Requests()[0].body));
  EXPECT_EQ(upload["update_time"], firstUploadTime);
  EXPECT_EQ(upload["type"], "binary");
  EXPECT_EQ(upload["device_id"], "dev");
  EXPECT_EQ(nlohmann::json::parse(Decipher(server.Requests()[1].body))["type"], "json");
  ASSERT_EQ(calls.size(), 3u);
  for (const Call& call : calls) EXPECT_TRUE(call.success && call.message.empty() && !call.data);
}

TEST_F(CloudArchiveTest, AnUnreachableNetworkFailsEveryAttemptUpToRetryMax) {
  GameDataHost::SetReachabilityProvider([] { return NetworkReachability::NotReachable; });
  struct Case {
    int32_t retryMax;
    size_t attempts;
  };
  for (const Case c : {Case{0, 1}, Case{2, 3}}) {
    calls.clear();
    engine::LogCapture capture;
    std::optional<engine::RoutineHandle> routine =
        archive->DownloadData("player", "huawei", 1, 5, c.retryMax, 0.5f, Record());
    ASSERT_TRUE(routine);
    ASSERT_EQ(calls.size(), 1u) << "the first attempt fails at once";
    EXPECT_EQ(calls[0].message, "Post 网络不通:NotReachable");
    host.Step(3);
    EXPECT_TRUE(routine->IsRunning()) << "waiting the retry interval";
    Finish(routine);
    EXPECT_EQ(calls.size(), c.attempts) << c.retryMax;
    for (const Call& call : calls) EXPECT_FALSE(call.success);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), static_cast<int>(c.attempts));
  }
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(CloudArchiveTest, NotFoundEndsTheRoutineAndOtherErrorsAreRetried) {
  server.QueueReply("/download", {404, "", "text/plain"});
  Finish(archive->DownloadData("player", "huawei", 1, 5, 3, 0.5f, Record()));
  EXPECT_EQ(server.Requests().size(), 1u);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].success);
  EXPECT_EQ(calls[0].message, "HTTP/1.1 404 Not Found");

  calls.clear();
  server.QueueReply("/download", {500, "server secret", "text/plain"});
  server.QueueReply("/download", {503, "", "text/plain"});
  Reply("/download", R"({"code":"0","data":""})");
  Reply("/download", R"({"code":"0","data":""})");
  engine::LogCapture capture;
  Finish(archive->DownloadData("player", "huawei", 1, 5, 3, 0.5f, Record()));
  EXPECT_EQ(server.Requests().size(), 4u) << "a completed exchange ends the routine";
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_FALSE(calls[0].success);
  EXPECT_EQ(calls[0].message, "HTTP/1.1 500 Internal Server Error");
  EXPECT_FALSE(calls[1].success);
  EXPECT_TRUE(calls[2].success);
  EXPECT_FALSE(capture.Contains("server secret")) << "an error answer's body is never logged";
}

TEST_F(CloudArchiveTest, AFailingCodeIsReportedOnceAndLoggedByCodeAndLength) {
  const std::string reply = R"({"code":"1","msg":"player secret 42"})";
  Reply("/download", reply);
  engine::LogCapture capture;
  Finish(archive->DownloadData("player", "huawei", 1, 5, 3, 0.5f, Record()));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].success);
  EXPECT_EQ(calls[0].message, reply) << "the caller gets the deciphered text";
  EXPECT_EQ(server.Requests().size(), 1u) << "not retried";
  EXPECT_TRUE(capture.Contains("请求失败：code 1, " + std::to_string(reply.size()) + " bytes"));
  EXPECT_FALSE(capture.Contains("secret"));
  EXPECT_FALSE(capture.Contains(kKey));
  EXPECT_FALSE(capture.Contains(kIv));
}

TEST_F(CloudArchiveTest, RepliesThatDoNotReadAreFailuresWithoutRetry) {
  struct Case {
    std::string body;  // as sent, not enciphered
    std::string message;
  };
  const Case cases[] = {
      {"not Base64 at all", "the reply cannot be deciphered (17 bytes)"},
      {Encipher("not json"), "not json"},
      {Encipher(R"({"msg":"no code"})"), R"({"msg":"no code"})"},
  };
  for (const Case& c : cases) {
    calls.clear();
    server.QueueReply("/download", {200, c.body, "text/plain"});
    engine::LogCapture capture;
    Finish(archive->DownloadData("player", "huawei", 1, 5, 3, 0.5f, Record()));
    ASSERT_EQ(calls.size(), 1u) << c.message;
    EXPECT_FALSE(calls[0].success);
    EXPECT_EQ(calls[0].message, c.message);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1) << c.message;
  }
  EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(CloudArchiveTest, ASuccessWithoutDataUnpacksNothing) {
  for (const char* reply : {R"({"code":"0","data":null})", R"({"code":0,"data":""})", R"({"code":"0"})"}) {
    calls.clear();
    Reply("/download", reply);
    Finish(archive->DownloadData("player", "huawei", 1, 5, 0, 1.0f, Record()));
    ASSERT_EQ(calls.size(), 1u) << reply;
    EXPECT_TRUE(calls[0].success) << reply;
    EXPECT_TRUE(calls[0].message.empty());
    EXPECT_FALSE(calls[0].data) << reply;
  }
  EXPECT_EQ(readyEvents, 0);
  EXPECT_EQ(prefs->intValues(), (OrderedDictionary<int32_t>{{"coins", 12}}));
}

TEST_F(CloudArchiveTest, ArchiveDataWithoutAUsableProgressChangesNothing) {
  struct Case {
    std::string data;
    std::string why;
  };
  const Case cases[] = {
      {R"({"progress":"","type":"json"})", "an empty progress would only clear the preferences"},
      {R"({"progress":"||||||saveVersion######1.0","type":"zip"})", "a type this version does not know"},
      {R"({"progress":"@@@","type":"binary"})", "not Base64"},
      {R"({"progress":"AAAA","type":"binary"})", "not an archive"},
  };
  for (const Case& c : cases) {
    calls.clear();
    Reply("/download", R"({"code":"0","data":)" + c.data + "}");
    Finish(archive->DownloadData("player", "huawei", 1, 5, 0, 1.0f, Record()));
    ASSERT_EQ(calls.size(), 1u) << c.why;
    EXPECT_TRUE(calls[0].success && calls[0].data) << c.why;
    EXPECT_EQ(prefs->intValues(), (OrderedDictionary<int32_t>{{"coins", 12}})) << c.why;
  }
  EXPECT_EQ(readyEvents, 0);
}

TEST_F(CloudArchiveTest, TheZipProgressListsTheModelEntriesThenThePreferences) {
  std::optional<std::string> zip = ZipParser::CompactZip();
  ASSERT_TRUE(zip);
  std::optional<std::vector<ZipHelper::MemoryFile>> entries = ZipHelper::UnzipStream(*zip);
  ASSERT_TRUE(entries);
  std::vector<std::string> names;
  for (const auto& e : *entries) names.push_back(e.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"ObjectSerializeDatas/ObjectSerializeDatas_P102.bytes",
                                      "filePrefs_int.dat", "filePrefs_float.dat", "filePrefs_string.dat"}));
  EXPECT_EQ((*entries)[1].data, prefs->SaveIntValue(false));
  EXPECT_EQ((*entries)[3].data, prefs->SaveStringValue(false));
}

TEST_F(CloudArchiveTest, AnUploadedProgressComesBackWithTheDownload) {
  for (DataType type : {DataType::binary, DataType::json}) {
    const std::string typeName(*DataTypeName(type));
    ArchiveDataSetting::Get().dataType = type;
    Reply("/upload", R"({"code":"0"})");
    Finish(archive->UploadData("player", "huawei", "dev", 1, 5, 0, 1.0f, Record()));
    ASSERT_TRUE(calls.back().success) << typeName;
    auto upload = nlohmann::json::parse(Decipher(server.Requests().back().body));

    prefs->DeleteAll();
    prefs->intValues().Set("stale", 1);
    scenes->collectionSerializer.Clear();
    nlohmann::ordered_json reply = {{"code", "0"},
                                    {"data",
                                     {{"progress", upload["progress"]},
                                      {"update_time", 1700000000},
                                      {"type", typeName},
                                      {"device_id", "dev"}}}};
    Reply("/download", reply.dump());
    const int eventsBefore = readyEvents;
    engine::LogCapture capture;
    Finish(archive->DownloadData("player", "huawei", 1, 5, 0, 1.0f, Record()));
    ASSERT_TRUE(calls.back().success) << typeName;
    ASSERT_TRUE(calls.back().data) << typeName;
    EXPECT_EQ(calls.back().data->update_time, "1700000000");
    EXPECT_EQ(calls.back().data->device_id, "dev");
    EXPECT_EQ(calls.back().data->dataType, type);
    EXPECT_TRUE(capture.Contains("获取数据成功，时间为：1700000000"));
    EXPECT_EQ(readyEvents, eventsBefore + 1) << typeName;
    EXPECT_EQ(prefs->intValues(), (OrderedDictionary<int32_t>{{"coins", 12}})) << typeName;
    EXPECT_EQ(prefs->stringValues(), (OrderedDictionary<std::string>{{"name", "モス"}})) << typeName;
    if (type == DataType::binary) {
      ASSERT_TRUE(scenes->collectionSerializer.Contains("ObjectSerializeDatas_P102.bytes"));
      EXPECT_EQ((*scenes->collectionSerializer.Find("ObjectSerializeDatas_P102.bytes"))->objects, "bed");
    }
  }
}

TEST_F(CloudArchiveTest, AnArchiveWithAnEntryNameThatLeavesTheFolderIsRefusedWhole) {
  for (const char* name : {"../filePrefs_int.dat", "ObjectSerializeDatas/../../evil.bytes", "/etc/passwd"}) {
    std::optional<std::string> zip =
        ZipHelper::CreateZip("", {{"filePrefs_int.dat", std::string("\x01"
                                                                    "x\x05\x00\x00\x00",
                                                                    6)},
                                  {name, "payload"}});
    ASSERT_TRUE(zip) << name;
    engine::LogCapture capture;
    EXPECT_FALSE(ZipParser::HandleZipBytes(*zip)) << name;
    EXPECT_EQ(prefs->intValues(), (OrderedDictionary<int32_t>{{"coins", 12}}))
        << name << ": nothing was taken";
    EXPECT_TRUE(capture.Contains("refused")) << name;
  }
}

TEST_F(CloudArchiveTest, PlainEntriesThatNoModelTakesAreSkippedAndTheRestIsRestored) {
  // An archive from a newer server may hold pages or files this build does not know.
  for (const char* name : {"ObjectSerializeDatas/ObjectSerializeDatas_P999.bytes",
                           "ObjectSerializeDatas/ObjectSerializeDatas_None.bytes",
                           "ObjectSerializeDatas/ObjectSerializeDatas_P102.bytes/x",
                           "ObjectSerializeDatas/sub/ObjectSerializeDatas_P102.bytes",
                           "filePrefs_int.dat.bak", "Stickers/a.dat"}) {
    prefs->ReadIntValues(
        std::string("\x01"
                    "a\x01\x00\x00\x00",
                    6));
    std::optional<std::string> zip =
        ZipHelper::CreateZip("", {{name, "payload"},
                                  {"filePrefs_int.dat", std::string("\x01"
                                                                    "x\x05\x00\x00\x00",
                                                                    6)}});
    ASSERT_TRUE(zip) << name;
    engine::LogCapture capture;
    EXPECT_TRUE(ZipParser::HandleZipBytes(*zip)) << name;
    EXPECT_EQ(prefs->intValues(), (OrderedDictionary<int32_t>{{"x", 5}}))
        << name << ": the rest was restored";
    EXPECT_TRUE(capture.Contains(std::string("skipped the progress entry '") + name + "'")) << name;
  }
  for (const char* name : {"ObjectSerializeDatas/ProjectObjectSerializeDatas_Human.bytes",
                           "ObjectSerializeDatas/ObjectSerializeDatas_Pet.bytes", "filePrefs_string.dat"})
    EXPECT_TRUE(ZipParser::IsAcceptedEntryName(name)) << name;
}

TEST_F(CloudArchiveTest, ADamagedPreferenceEntryLeavesThePreferencesAsTheyWere) {
  std::optional<std::string> zip = ZipHelper::CreateZip("", {{"filePrefs_string.dat", std::string("\x01"
                                                                                                  "t\x01u",
                                                                                                  4)},
                                                             {"filePrefs_int.dat", std::string("\x01"
                                                                                               "x\x05\x00",
                                                                                               4)}});
  ASSERT_TRUE(zip);
  engine::LogCapture capture;
  EXPECT_FALSE(ZipParser::HandleZipBytes(*zip));
  EXPECT_EQ(prefs->intValues(), (OrderedDictionary<int32_t>{{"coins", 12}}));
  EXPECT_EQ(prefs->stringValues(), (OrderedDictionary<std::string>{{"name", "モス"}}));
}

TEST_F(CloudArchiveTest, NoRequestIsMadeWhenTheProgressOrTheRequestCannotBeMade) {
  scenes->refuseEncoding = true;
  engine::LogCapture capture;
  EXPECT_FALSE(archive->UploadData("player", "huawei", "dev", 1, 5, 0, 1.0f, Record()));
  scenes->refuseEncoding = false;
  ArchiveDataSetting::Get().pw = "short key";
  EXPECT_FALSE(archive->UploadData("player", "huawei", "dev", 1, 5, 0, 1.0f, Record()));
  EXPECT_FALSE(archive->DownloadData("player", "huawei", 1, 5, 0, 1.0f, Record()));
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_FALSE(capture.Contains("short key")) << "the key is never logged";
}

TEST_F(CloudArchiveTest, ARequestRunningAcrossAPageChangeStillReportsItsEnd) {
  engine::SceneManager::RegisterScene("Page", [](engine::Scene) {});
  Reply("/download", R"({"code":"0","data":null})");
  std::optional<engine::RoutineHandle> routine =
      archive->DownloadData("player", "huawei", 1, 5, 0, 1.0f, Record());
  engine::SceneManager::LoadScene("Page");
  Finish(routine);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].success);
}
