// The client against the loopback service: the icon list and its act rules, the interstitial
// queue and the 10 s cycle, the server's switch-off, the video cache and its recycling, and the
// picture cache with its index.
#include <filesystem>

#include "promote_fixture.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/render/texture_2d.h"
#include "panels/promotion/promote_requests.h"
#include "panels/promotion/web_image.h"
#include "engine/ui/rect_transform.h"

namespace fs = std::filesystem;

namespace {

// Answers the first icon-list request with `reply`, and tells whether the client asked again
// at the next cycle.
class IconListTest : public PromoteTest {
 protected:
  // Runs two cycles. The first hands the client the reply under test; the second shows by its
  // requests whether the client regards the list as settled.
  void Run(const std::string& reply, bool finished, bool enabled) {
    server.QueueReply(kIconPath, {200, reply, "application/json"});
    // For a second request, should one come. With a settled list it stays in the queue unused.
    server.QueueReply(kIconPath, {200, IconList(2, nlohmann::json::array()), "application/json"});
    PromoteManager* client = MakeClient();
    // The server counts a request before the client has its answer, hence the two further frames
    // before the client's state is read.
    ASSERT_TRUE(StepUntil([&] { return Count(kIconPath) == 1 && Count(kInterPath) == 1; }));
    host.Step(2);
    EXPECT_EQ(client->isMoreGameEntryDataFetchFinished, finished);
    EXPECT_EQ(client->isMoreGameEnabled(), enabled);
    auto body = nlohmann::json::parse(Requests(kIconPath)[0].body);
    // Compares the whole object, so an extra field fails the test as a missing one does.
    EXPECT_EQ(body, (nlohmann::json{{"channel", "GOOGLE_PLAY"}, {"appId", kPackage}, {"language", "EN"}}));
    // A settled list is never asked again; an unsettled one at the next cycle, 10 s later.
    host.StepSeconds(10.5f);
    // The second interstitial request proves that the next cycle has begun. Without that wait, a
    // count of 1 for the icon list could simply mean that it was read too early.
    ASSERT_TRUE(StepUntil([&] { return Count(kInterPath) == 2; }));
    EXPECT_EQ(Count(kIconPath), finished ? 1 : 2);
  }
};

// Finished and enabled are separate: an empty list with act 1 is a valid answer, so the fetch is
// over, yet there is nothing to show.
TEST_F(IconListTest, AnEmptyListSettlesTheFetchWithTheFeatureOff) {
  Run(IconList(1, nlohmann::json::array()), true, false);
}
TEST_F(IconListTest, AReplyWithoutActCountsAsOff) { Run(R"({"data":{}})", true, false); }
TEST_F(IconListTest, AListWithAnEntryTurnsTheFeatureOn) {
  Run(IconList(1, nlohmann::json::array({Entry(Url("icon1.png"), "https://store.example/a")})), true, true);
}
// Act 2 leaves the fetch open, so Run expects a second icon request here, unlike in the three
// tests above.
TEST_F(IconListTest, Act2IsIgnoredAndAskedAgain) { Run(IconList(2, nlohmann::json::array()), false, false); }

TEST_F(PromoteTest, TheCycleAsksForAnInterstitialOnlyWhileFewerThanTwoWait) {
  // Settles the icon list in the first cycle.
  server.QueueReply(kIconPath, {200, IconList(1, nlohmann::json::array()), "application/json"});
  server.QueueReply(kInterPath, {200, PicReply(Url("inter.png")), "application/json"});
  PromoteManager* client = MakeClient();
  // Waits on the client's queue and not on the server's count, because the entry is added after
  // the reply has been handled.
  ASSERT_TRUE(StepUntil([&] { return client->mInterstitialData.size() == 1; }));
  auto request = nlohmann::json::parse(Requests(kInterPath)[0].body);
  EXPECT_EQ(request["deviceType"], "IOS");
  EXPECT_EQ(request["udid"], "uid-0001");
  EXPECT_EQ(request["installList"], nlohmann::json::array());
  // One waits: the next cycle sends one request.
  server.QueueReply(kInterPath, {200, PicReply(Url("inter2.png")), "application/json"});
  host.StepSeconds(10.5f);
  ASSERT_TRUE(StepUntil([&] { return client->mInterstitialData.size() == 2; }));
  EXPECT_EQ(Count(kInterPath), 2);
  // Two wait: the cycles only wait.
  host.StepSeconds(30.0f);
  // Thirty seconds span about three cycles of 10 s, so a client that still asked would have raised
  // the count past 2.
  EXPECT_EQ(Count(kInterPath), 2);
}

TEST_F(PromoteTest, TheServersSwitchOffEndsTheLoopAndTheReports) {
  server.QueueReply(kIconPath, {200, IconList(0, nlohmann::json::array()), "application/json"});
  server.QueueReply(kInterPath, {200, R"({"act":0,"msg":"closed"})", "application/json"});
  PromoteManager* client = MakeClient();
  // From here on the flag is set, and the two log lines tell that the interstitial reply's msg was
  // read and acted on.
  ASSERT_TRUE(StepUntil([&] { return client->isDisabledByServer; }));
  EXPECT_TRUE(log.Contains("-> Get Interstitial Failed closed"));
  EXPECT_TRUE(log.Contains("PROMOTE: Server disable moregame"));
  // The cycle that heard it ends as usual; the next one does not start.
  host.StepSeconds(10.5f);
  // Reporting still adds a record after the switch-off; what ends is the posting. The next 35 s
  // would hold three cycles, yet no report arrives and the record stays in the queue.
  client->ReportAd("a", "show", "p", "inner", "inter", "inner", "", "", "", "p");
  host.StepSeconds(35.0f);
  EXPECT_EQ(Count(kInterPath), 1);
  EXPECT_EQ(Count(kReportPath), 0);
  EXPECT_EQ(PromoteManager::mReportLog.size(), 1u);
}

TEST_F(PromoteTest, NoServiceHostLeavesTheClientIdle) {
  // The fixture has set an address, so it is cleared before the client is made.
  PromoteSettingAsset::Instance().serviceUrl.clear();
  MakeClient();
  host.StepSeconds(25.0f);
  EXPECT_EQ(server.RequestCount(), 0);
  // The notice comes once, although 25 s would have been enough for more than one cycle.
  EXPECT_EQ(LogCount("no cross-promotion service is set"), 1);
}

TEST_F(PromoteTest, TwoVideosNotOnDiskAreRecycledThenReportedNotCached) {
  PromoteSettingAsset::Instance().serviceUrl.clear();
  PromoteManager* client = MakeClient();
  // The server has no such files, so neither video can reach the disk. Both entries go in before
  // the client is asked, so that one call has to pass over the two of them.
  client->mInterstitialData.push_back(Video(Url("missing1.mp4")));
  client->mInterstitialData.push_back(Video(Url("missing2.mp4")));
  // A single call goes through the whole queue. Two recycles in a queue of two turn it full
  // circle, from 1, 2 to 2, 1 and back to 1, 2, which is why missing1 is current again below. The
  // marks are what let the walk end.
  EXPECT_FALSE(client->isInterstitialReady());
  EXPECT_EQ(LogCount("INTERSTITIAL: recycle not cached data"), 2);
  EXPECT_TRUE(log.Contains("PROMOTE: INTERSTITIAL: video not cached"));
  // The first is current again, both marks cleared, each download tried once more.
  ASSERT_NE(client->currentInterstitial(), nullptr);
  EXPECT_EQ(client->currentInterstitial()->materialsVid.vid, Url("missing1.mp4"));
  EXPECT_FALSE(client->currentInterstitial()->isRecycled);
  EXPECT_FALSE(client->mInterstitialData.front().isRecycled);
  EXPECT_EQ(client->currentInterstitial()->triedCount, 1);
}

TEST_F(PromoteTest, VideoDownloads) {
  PromoteSettingAsset::Instance().serviceUrl.clear();
  // The first has the signature but is too short, the third is long enough but has no signature.
  // Only the second passes both checks, so each rule is tested apart from the other.
  ServeFile("ten.mp4", Mp4(10));
  ServeFile("farm.mp4", Mp4(2000));
  ServeFile("fake.mp4", std::string(2000, 'x'));
  PromoteManager* client = MakeClient();
  struct Case {
    std::string name;
    bool kept;
  };
  for (const Case& c : {Case{"ten.mp4", false}, Case{"fake.mp4", false}, Case{"farm.mp4", true}}) {
    SCOPED_TRACE(c.name);
    auto data = Video(Url(c.name));
    // Taken anew for each file, so the wait below needs exactly one request from this CacheVideo
    // call.
    const int before = server.RequestCount();
    client->CacheVideo(data);
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == before + 1; }));
    // A kept file can be waited for. A refused one leaves nothing to wait for, so the test lets
    // some real time pass and then looks.
    if (c.kept)
      StepUntil([&] { return fs::exists(client->GetVideoFullLocalPath(Url(c.name))); });
    else
      Settle();
    EXPECT_EQ(fs::exists(client->GetVideoFullLocalPath(Url(c.name))), c.kept);
  }
  // A kept video makes its interstitial ready.
  client->mInterstitialData.push_back(Video(Url("farm.mp4")));
  // The readiness check finds the file by the video's address, so a new entry with the same
  // address profits from the earlier download.
  EXPECT_TRUE(client->isInterstitialReady());
  // A cached file of 9 bytes is deleted when its path is asked for.
  const std::string path = client->GetVideoFullLocalPath(Url("farm.mp4"));
  engine::WriteFileAtomic(path, "123456789");
  // The call is made for its side effect and its result is dropped: looking up the path removes a
  // file that is too short.
  client->GetVideoFullLocalPath(Url("farm.mp4"));
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(PromoteTest, ADownloadPastItsCapOrItsTimeOutKeepsNothing) {
  PromoteSettingAsset::Instance().serviceUrl.clear();
  ServeFile("farm.mp4", Mp4(2000));
  ServeFile("slow.mp4", Mp4(2000));
  ServePicture("wide.png", 100, 40);
  // The server sends 100 of the 2000 bytes and then holds the connection open.
  engine::HttpTestServer::Fault stall;
  stall.stallAtByte = 100;
  server.SetFault("/slow.mp4", stall);
  // The caps lie below the served sizes: 1000 bytes against a video of 2000, and 100 bytes for the
  // picture. The time-out of 0.5 s keeps the stalled download from slowing the test.
  OSTREL::CommonRequests::limits.videoBytes = 1000;
  OSTREL::CommonRequests::limits.pictureBytes = 100;
  OSTREL::CommonRequests::limits.videoSeconds = 0.5;
  PromoteManager* client = MakeClient();
  // A video and a picture larger than their caps.
  auto farm = Video(Url("farm.mp4"));
  client->CacheVideo(farm);
  ASSERT_TRUE(StepUntil([&] { return log.Contains("failed to fetch video: " + Url("farm.mp4")); }));
  EXPECT_TRUE(log.Contains("the answer is larger than the limit"));
  EXPECT_FALSE(fs::exists(client->GetVideoFullLocalPath(Url("farm.mp4"))));
  // The call returns null at once and starts the download; its failure shows later, in the log.
  EXPECT_EQ(client->GetTexture(Url("wide.png"), true), nullptr);
  // The count is 2 because the video's refusal has already logged the same text once.
  ASSERT_TRUE(StepUntil([&] { return LogCount("the answer is larger than the limit") == 2; }));
  host.Step(5);
  // A refused picture must not enter the index, or a later start would list an address without a
  // picture.
  EXPECT_EQ(client->mCachedTextures.count(Url("wide.png")), 0u);
  // A video whose answer stalls ends at its time-out, with nothing written.
  auto slow = Video(Url("slow.mp4"));
  client->CacheVideo(slow);
  // Allows 5 s of real time, ten times the time-out, so a slow machine does not fail the test.
  ASSERT_TRUE(StepUntil([&] { return log.Contains("failed to fetch video: " + Url("slow.mp4")); }, 5.0));
  EXPECT_FALSE(fs::exists(client->GetVideoFullLocalPath(Url("slow.mp4"))));
}

TEST_F(PromoteTest, APictureHiddenWhileItDownloadsIsFetchedAgainWhenShown) {
  PromoteSettingAsset::Instance().serviceUrl.clear();
  ServePicture("icon.png", 100, 100);
  engine::HttpTestServer::Fault stall;
  stall.stallAtByte = 10;
  // One request stalls and the next is served whole, so the second fetch can succeed.
  stall.times = 1;
  server.SetFault("/icon.png", stall);
  engine::GameObject* go = engine::GameObject::Create("icon");
  go->AddComponent<engine::RectTransform>();
  auto* image = go->AddComponent<WebImage>();
  image->url = Url("icon.png");
  // A wait of 0.0 makes this a poll that does not block, so frames go on between the checks and
  // the image can start its download.
  ASSERT_TRUE(StepUntil([&] { return server.WaitForStalls(1, 0.0); }));
  // The order matters: the object is hidden while the answer is held back, and the answer is
  // released and given time to arrive before the object is shown again. The first transfer thus
  // ends with nobody there to take it.
  go->SetActive(false);
  server.ReleaseStalls();
  Settle();
  go->SetActive(true);
  ASSERT_TRUE(StepUntil([&] { return image->texture<engine::Texture2D>() != nullptr; }));
  EXPECT_EQ(image->texture<engine::Texture2D>()->Width(), 100);
  // Two requests show that the picture came from a new fetch and not from the interrupted one.
  EXPECT_EQ(Count("/icon.png"), 2);
}

TEST_F(PromoteTest, TheFifthTryMarksAVideoToBeDroppedAndItIsDiscarded) {
  PromoteSettingAsset::Instance().serviceUrl.clear();
  PromoteManager* client = MakeClient();
  // CacheVideo counts its tries in the object it is given, so the same one is passed five times.
  auto data = Video(Url("never.mp4"));
  for (int i = 0; i < 4; ++i) client->CacheVideo(data);
  // Four tries leave it usable; the fifth sets the mark and brings the count to 5.
  EXPECT_FALSE(data.willDrop);
  client->CacheVideo(data);
  EXPECT_TRUE(data.willDrop);
  EXPECT_EQ(data.triedCount, 5);
  // The queue holds a copy, so the entry is added after the mark is set and carries it along.
  client->mInterstitialData.push_back(data);
  client->mInterstitialData.push_back(Video(Url("next.mp4")));
  // Asking for the current entry discards the marked head and gives the one behind it.
  ASSERT_NE(client->currentInterstitial(), nullptr);
  EXPECT_EQ(client->currentInterstitial()->materialsVid.vid, Url("next.mp4"));
  EXPECT_TRUE(log.Contains("INTERSTITIAL: video cache failed, tried 3 times"));
  // Gives the downloads started above some frames before the teardown.
  host.Step(30);
}

TEST_F(PromoteTest, AnAddressNeverNamesALocalFile) {
  PromoteSettingAsset::Instance().serviceUrl.clear();
  PromoteManager* client = MakeClient();
  const std::string folder = engine::Application::PersistentDataPath() + "/more_game/video/";
  struct Case {
    std::string url;
    std::string extension;
  };
  // The extension comes from the path, not the query: the first address ends in prefs.mp4 but its
  // path ends in x, so it gets none. The second loses its query and is put in lower case, .MP4 to
  // .mp4. The .sh is not kept.
  for (const Case& c : {Case{"https://cdn.example/v/../x?name=../../prefs.mp4", ""},
                        Case{"https://cdn.example/v/clip.MP4?sig=1", ".mp4"}, Case{"https://cdn.example/v/a.sh", ""}}) {
    SCOPED_TRACE(c.url);
    const std::string path = client->GetVideoFullLocalPath(c.url);
    // A match at position 0 means that the path starts with the folder. It is fatal, as the next
    // line cuts off that many characters.
    ASSERT_EQ(path.rfind(folder, 0), 0u);
    const std::string name = path.substr(folder.size());
    EXPECT_EQ(name, PromoteManager::CacheFileName(c.url, true));
    // Eight hexadecimal digits and the extension, so 12 characters for the .mp4 address. Nothing
    // of the address's own text but the extension gets into the name.
    EXPECT_EQ(name.size(), 8 + c.extension.size());
    EXPECT_EQ(name.substr(8), c.extension);
  }
  // The hash is the 32-bit FNV-1a of the whole address.
  EXPECT_EQ(PromoteManager::CacheFileName("a", true), "e40c292c");
}

TEST_F(PromoteTest, PictureCache) {
  PromoteSettingAsset::Instance().serviceUrl.clear();
  // The widths lie on both sides of the limit: 64 is not kept and 65 is. The second is only 40
  // high, so height does not decide.
  ServePicture("narrow.png", 64, 64);
  ServePicture("wide.png", 65, 40);
  PromoteManager* client = MakeClient();
  EXPECT_EQ(client->GetTexture(Url("wide.png"), true), nullptr);
  EXPECT_EQ(client->GetTexture(Url("narrow.png"), true), nullptr);
  ASSERT_TRUE(StepUntil([&] { return client->mCachedTextures.count(Url("wide.png")) == 1; }));
  // The narrow picture leaves no trace in the index. Its request is awaited and ten more frames
  // run, so that its absence below is not just a matter of timing.
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 2; }));
  host.Step(10);
  EXPECT_EQ(client->mCachedTextures.count(Url("narrow.png")), 0u);
  // Read from the cache, fresh.
  engine::Texture2D* cached = client->GetTexture(Url("wide.png"));
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(cached->Width(), 65);
  // The texture's name is its own instance id as text, not the address or the file name.
  EXPECT_EQ(cached->Name(), std::to_string(cached->GetInstanceID()));
  // A file 25 hours old is not read.
  const std::string path = client->mCachedTextures[Url("wide.png")];
  // The age is set from the engine's clock and not the system's, as the host runs on a fake one.
  ASSERT_TRUE(engine::SetLastWriteTimeSeconds(path, engine::Time::WallClockSeconds() - 25 * 3600.0));
  // The stale file is refused but its entry stays: the index stored below still lists the address.
  EXPECT_EQ(client->GetTexture(Url("wide.png")), nullptr);
  // The index is stored as "url|path" lines.
  client->SaveDict();
  EXPECT_EQ(engine::Prefs::GetString("more_game_texs"), Url("wide.png") + "|" + path + "\n");
}

TEST_F(PromoteTest, TheIndexDropsLinesWhoseFileIsGone) {
  PromoteSettingAsset::Instance().serviceUrl.clear();
  const std::string folder = engine::Application::PersistentDataPath() + "/more_game/";
  // Stored before the client is made, because the index is read at its creation.
  engine::Prefs::SetString("more_game_texs", "https://a/x.png|" + folder + "gone.png\n");
  PromoteManager* client = MakeClient();
  EXPECT_TRUE(client->mCachedTextures.empty());
  // The default "unset" tells an index stored as empty from one that was never written, so this
  // shows that the cleaned index was saved.
  EXPECT_EQ(engine::Prefs::GetString("more_game_texs", "unset"), "");
}

TEST_F(PromoteTest, TheIndexTakesBackOnlyFilesOfTheCache) {
  PromoteSettingAsset::Instance().serviceUrl.clear();
  const std::string folder = engine::Application::PersistentDataPath() + "/more_game/";
  // Both files exist, so other.txt can be refused for its place outside the cache folder and not
  // for being absent. The third line has no separator and must be skipped without harm to the
  // others.
  engine::WriteFileAtomic(folder + "kept.png", "x");
  engine::WriteFileAtomic(engine::Application::PersistentDataPath() + "/other.txt", "x");
  engine::Prefs::SetString("more_game_texs", "https://a/k.png|" + folder + "kept.png\nhttps://a/o.png|" +
                                                  engine::Application::PersistentDataPath() + "/other.txt\nbad line\n");
  PromoteManager* client = MakeClient();
  ASSERT_EQ(client->mCachedTextures.size(), 1u);
  EXPECT_EQ(client->mCachedTextures.begin()->first, "https://a/k.png");
}

TEST_F(PromoteTest, IconChoiceFallsBackToTheDefaultPicture) {
  PromoteSettingAsset::Instance().serviceUrl.clear();
  PromoteManager* client = MakeClient();
  // Before the fetch is finished the choice gives an empty model, which callers recognise by its
  // empty link.
  MoreGame::DisplayModel none = client->GetRandomIcon(true);
  EXPECT_TRUE(none.link.empty());
  // The flag and the list stand in for a reply; both are set, since the choice depends on the
  // fetch being finished.
  client->isMoreGameEntryDataFetchFinished = true;
  client->mMoreGameEntryDataList = std::vector<MoreGame::MoreGameEntryData>{
      {"ad", 24, Url("h.png"), Url("l.png"), "https://store.example/a", "A"}};
  // Without a cached picture the entry is offered only to a button that fetches it itself.
  MoreGame::DisplayModel own = client->GetRandomIcon(true);
  EXPECT_EQ(own.link, "https://store.example/a");
  // The low address is taken, not the high one, and the texture id is its last part: l.png.
  EXPECT_EQ(own.iconUrl, Url("l.png"));
  EXPECT_EQ(own.textureId, "l.png");
  EXPECT_EQ(own.roundAngle, 24);
  EXPECT_TRUE(client->GetRandomIcon(false).link.empty());
}

// The number is kept in the preferences, so it survives the restart and the second client
// continues with 2.
TEST_F(PromoteTest, SessionNumbersCountRuns) {
  PromoteSettingAsset::Instance().serviceUrl.clear();
  EXPECT_EQ(MakeClient()->sessionId(), 1);
  EXPECT_EQ(engine::Prefs::GetInt("session_id"), 1);
  host.Restart();
  // The restart begins a new run, so the loader is called again before the client is made, as in
  // the fixture's constructor.
  Initializer::InitLoader();
  EXPECT_EQ(MakeClient()->sessionId(), 2);
}

TEST_F(PromoteTest, TheBridgeAsksTheClient) {
  PromoteSettingAsset::Instance().serviceUrl.clear();
  // Called before the bridge is asked, as the link between the bridge and the client is made at
  // start-up.
  OSTREL::MoreGame::Initializer::InitLoader();
  PromoteManager* client = MakeClient();
  EXPECT_FALSE(QVNative::Instance().IsPromoteInterstitialReady());
  MoreGame::InterstitialDataModel pic;
  pic.materialType = "pic";
  // A picture entry is ready at once, with no file on disk, in contrast to the videos in the tests
  // above.
  client->mInterstitialData.push_back(pic);
  EXPECT_TRUE(QVNative::Instance().IsPromoteInterstitialReady());
}

}  // namespace
