// The desktop's host layer: the opener run as a real process with an argument vector, the refused
// addresses, the boxes answered without a window, the quit question's reply, the album folder, the
// kept device id, the shared photos, the settings' answers and the codes without a desktop meaning.
// Also the replies' way to their object on the main thread.
#include "engine/native/desktop_native_host.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/message.h"
#include "engine/native/native_replies.h"
#include "engine/native/recording_native_transport.h"
#include "engine/testing/test_host.h"

namespace fs = std::filesystem;

namespace {

// The receiver object's stand-in: keeps the replies it is sent.
class ReplyProbe : public engine::Behaviour, public engine::IMessageReceiver {
 public:
  std::vector<std::string> replies;
  // Declines other message names by returning false, so a reply posted with a wrong method name
  // never shows up in `replies`. The value has to hold a std::string, since the pointer form of
  // any_cast gives null for another type.
  bool ReceiveMessage(std::string_view name, const std::any& value) override {
    if (name != "Native_Callback") return false;
    replies.push_back(*std::any_cast<std::string>(&value));
    return true;
  }
};

// Gives each test its own settings, rooted in the test host's folder, and a probe object to
// receive replies. The reply queue is static and outlives a test, so it is cleared on both sides:
// leftovers would otherwise reach the next test's probe.
class DesktopNativeHostTest : public ::testing::Test {
 protected:
  DesktopNativeHostTest() {
    engine::NativeReplies::Clear();
    // Replies find their receiver by object name, so this name has to match the one the host layer
    // posts to.
    probe = engine::GameObject::Create("_QVLibraryUnity_")->AddComponent<ReplyProbe>();
    settings.dataFolder = (host.Root() / "data").string();
    settings.picturesFolder = (host.Root() / "Pictures").string();
    settings.channel = "GOOGLE_PLAY";
    settings.packageName = "com.mossfold.test";
    // One switch on and one off; 1101 is left out on purpose, as the settings test asks for it to
    // see the answer for an unlisted code.
    settings.channelSwitches = {{1103, true}, {1104, false}};
    settings.locale = "zh_CN.UTF-8";
  }
  ~DesktopNativeHostTest() override { engine::NativeReplies::Clear(); }

  // The replies posted so far, handed to the receiver.
  std::vector<std::string> Delivered() {
    engine::NativeReplies::Deliver();
    return probe->replies;
  }

  // An opener script that writes its arguments, one a line, to a file.
  std::string OpenerScript(const fs::path& out) {
    // The script writes to a .tmp file and renames it at the end. WaitForFile only looks for the
    // final name, so it cannot pick up a half-written argument list.
    const fs::path script = host.Root() / "opener.sh";
    EXPECT_TRUE(engine::WriteFileAtomic(script, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" + out.string() +
                                                    ".tmp'\nmv '" + out.string() + ".tmp' '" + out.string() + "'\n"));
    // Without the execute bit the script could not be started as a program of its own.
    chmod(script.c_str(), 0755);
    return script.string();
  }

  // Polls because the opener is a separate process that finishes at its own time. 500 tries of 10
  // ms give it about five seconds; after that the empty result lets the test fail instead of
  // hanging.
  static std::optional<std::string> WaitForFile(const fs::path& file) {
    for (int i = 0; i < 500; ++i) {
      if (fs::exists(file)) return engine::ReadFile(file);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
  }

  engine::testing::TestHost host;
  ReplyProbe* probe = nullptr;
  engine::DesktopNativeHost::Settings settings;
};

// Uses a real script as the opener, so the arguments are checked as the child process received
// them and not just as the host recorded them.
TEST_F(DesktopNativeHostTest, AnAddressIsOpenedByTheOpenerAsAnArgumentVector) {
  const fs::path out = host.Root() / "opened.txt";
  settings.opener = {OpenerScript(out), "--new-window"};
  engine::DesktopNativeHost native(settings);
  // Spaces and shell characters stay one argument: no shell ever reads them.
  native.CallAction_Void(1, "https://example.org/a b;rm -rf x|||1");
  std::optional<std::string> opened = WaitForFile(out);
  // An assertion and not an expectation: the next check dereferences the optional, which is empty
  // after a time-out.
  ASSERT_TRUE(opened);
  EXPECT_EQ(*opened, "--new-window\nhttps://example.org/a b;rm -rf x\n") << "the in-app suffix is dropped";
  ASSERT_EQ(native.OpenerRuns().size(), 1u);
  // The address comes last, after the words of `settings.opener`, so back() picks it out whatever
  // options precede it.
  EXPECT_EQ(native.OpenerRuns()[0].back(), "https://example.org/a b;rm -rf x");
}

TEST_F(DesktopNativeHostTest, OnlyWebAndMailAddressesAreOpened) {
  struct Case {
    const char* address;
    bool opened;
  };
  // The pairs mark the borders of the rule. The scheme may be in capitals, but https needs its two
  // slashes; ".." is refused in the path, plain or as %2e%2e, yet accepted in the query; a line
  // break or an empty text is refused.
  const Case cases[] = {{"https://example.org/x", true},     {"HTTP://example.org", true},
                        {"mailto:care@example.org", true},   {"javascript:alert(1)", false},
                        {"file:///etc/passwd", false},       {"https://example.org/../secret", false},
                        {"https://example.org/a/%2e%2e/b", false}, {"https://example.org/?q=..", true},
                        {"example.org", false},              {"https:example.org", false},
                        {"https://example.org/\nx", false},  {"", false}};
  for (const Case& c : cases) EXPECT_EQ(engine::DesktopNativeHost::IsOpenableAddress(c.address), c.opened) << c.address;

  // A program that exits at once and ignores its arguments: what is checked here is the list of
  // runs, not an effect of the opener.
  settings.opener = {"/bin/true"};
  engine::DesktopNativeHost native(settings);
  // Created before the calls, so that the refusal they log is captured.
  engine::LogCapture log;
  native.CallAction_Void(1, "javascript:alert(1)");
  native.CallAction_Void(1, "https://example.org/../x");
  EXPECT_TRUE(native.OpenerRuns().empty());
  EXPECT_TRUE(log.Contains("refused to open the address: javascript:alert(1)"));
}

TEST_F(DesktopNativeHostTest, AMailIsOpenedAsAMailtoAddress) {
  EXPECT_EQ(engine::DesktopNativeHost::BuildMailto("care@x.org|Hi there|Line 1&2|"),
            "mailto:care@x.org?subject=Hi%20there&body=Line%201%262");
  EXPECT_EQ(engine::DesktopNativeHost::BuildMailto("care@x.org"), "mailto:care@x.org");
  settings.opener = {"/bin/true"};
  engine::DesktopNativeHost native(settings);
  native.CallAction_Void(2, "care@x.org|S|B|");
  ASSERT_EQ(native.OpenerRuns().size(), 1u);
  EXPECT_EQ(native.OpenerRuns()[0].back(), "mailto:care@x.org?subject=S&body=B");
}

TEST_F(DesktopNativeHostTest, TheRatingAndAwardPagesOpenTheAddressTheirCallCarries) {
  struct Case {
    int code;
    const char* param;
    const char* address;
  };
  const Case cases[] = {{23, ",,https://store.example/app?id=1,0", "https://store.example/app?id=1"},
                        {23, "Rate,Do you like it?,https://store.example/a,b,1", "https://store.example/a,b"},
                        {23, ",,,0", ""},
                        {23, "no commas", ""},
                        {29, "GOOGLE_PLAY|https://awards.example/show", "https://awards.example/show"},
                        {29, "GOOGLE_PLAY", ""},
                        {88, ",,https://store.example/rate", "https://store.example/rate"},
                        {88, "https://store.example/rate", ""}};
  for (const Case& c : cases)
    EXPECT_EQ(engine::DesktopNativeHost::PageAddress(c.code, c.param), c.address) << c.code << " " << c.param;

  settings.opener = {"/bin/true"};
  engine::DesktopNativeHost native(settings);
  engine::LogCapture log;
  // Six calls follow and only the first two may start the opener. The others fail for different
  // reasons: no address, a refused scheme, a question answered with no, and a prompt that names no
  // page.
  native.CallAction_Void(23, ",,https://store.example/app,0");
  native.CallAction_Void(29, "GOOGLE_PLAY|https://awards.example/show");
  native.CallAction_Void(29, "GOOGLE_PLAY|");
  native.CallAction_Void(23, ",,javascript:alert(1),0");
  // The rating prompt asks first: a no opens nothing; a prompt without a page asks nothing.
  native.AnswerNextBox("N");
  native.CallAction_Void(23, "Rate us,Do you like it?,https://store.example/app,0");
  native.CallAction_Void(23, ",,,0");
  // Checked before indexing, since the next lines read both runs. A third run would mean that one
  // of the four calls above got through.
  ASSERT_EQ(native.OpenerRuns().size(), 2u);
  EXPECT_EQ(native.OpenerRuns()[0].back(), "https://store.example/app");
  EXPECT_EQ(native.OpenerRuns()[1].back(), "https://awards.example/show");
  EXPECT_TRUE(log.Contains("no page address in the call 29"));
  EXPECT_TRUE(log.Contains("refused to open the address: javascript:alert(1)"));
  EXPECT_TRUE(log.Contains("the rating prompt names no page"));
}

// Two boxes of code 3 show the order of answers: the first uses up the scripted "Y", the second
// falls back to the setting's "N". The last two boxes offer one button, so they reply "Y" although
// the setting says no.
TEST_F(DesktopNativeHostTest, BoxesWithoutAWindowAreAnsweredByTheScriptThenTheSetting) {
  settings.headlessAnswer = "N";
  engine::DesktopNativeHost native(settings);
  native.AnswerNextBox("Y");
  native.CallAction_Void_Callback(3, 5, "Title|Message");
  native.CallAction_Void_Callback(3, 6, "Title|Message");
  native.CallAction_Void_Callback(7, -1, "Note|Hello");
  native.CallAction_Void_Callback(10011, 11111111, R"({"title": "Note", "message": "Disk full", "yesBtnText": "OK"})");
  // Pending and the probe are checked before Delivered, which empties the queue and would hide
  // whether the replies had really waited.
  EXPECT_EQ(engine::NativeReplies::Pending(), 4) << "replies wait for the main thread's delivery";
  EXPECT_TRUE(probe->replies.empty());
  EXPECT_EQ(Delivered(), (std::vector<std::string>{"5#$#Y#$#3", "6#$#N#$#3", "-1#$#Y#$#7", "11111111#$#Y#$#10011"}))
      << "a box of one button has only yes";
}

TEST_F(DesktopNativeHostTest, TheWindowShowsTheBoxWhenThereIsOne) {
  engine::DesktopNativeHost native(settings);
  std::vector<engine::DesktopNativeHost::MessageBox> shown;
  // Answers no to everything, which separates the two boxes below: the question replies "N", while
  // the box with one button still replies "Y".
  native.SetBoxPresenter([&](const engine::DesktopNativeHost::MessageBox& box) -> std::optional<bool> {
    shown.push_back(box);
    return false;
  });
  native.CallAction_Void_Callback(3, 9, "Leave?|Really");
  // Not JSON, so the whole text is expected as the message, and the request still gets its reply
  // under tag 2.
  native.CallAction_Void_Callback(10011, 2, "not json");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, "Leave?");
  EXPECT_EQ(shown[0].message, "Really");
  // The parameter of code 3 carries only title and message, so the button text has to come from a
  // default.
  EXPECT_EQ(shown[0].noText, "No");
  EXPECT_EQ(shown[1].message, "not json") << "a broken description is still shown";
  EXPECT_EQ(Delivered(), (std::vector<std::string>{"9#$#N#$#3", "2#$#Y#$#10011"}));
}

// This request carries no callback tag, so its reply has tag 0 and an empty value: 0#$##$#16.
TEST_F(DesktopNativeHostTest, TheQuitRequestAsksAndRepliesSixteenOnlyOnYes) {
  engine::DesktopNativeHost native(settings);
  native.AnswerNextBox("N");
  native.CallAction_Void(16, "");
  EXPECT_TRUE(Delivered().empty()) << "staying: no reply";
  native.AnswerNextBox("Y");
  native.CallAction_Void(16, "");
  // Delivered returns everything the probe has received so far, so a single entry also proves that
  // the earlier no posted nothing late.
  EXPECT_EQ(Delivered(), std::vector<std::string>{"0#$##$#16"});
}

TEST_F(DesktopNativeHostTest, TheAlbumFolderIsMadeOnFirstUse) {
  engine::DesktopNativeHost native(settings);
  const fs::path album = host.Root() / "Pictures" / "Mossfold";
  // Checked after the host is built and before the first call, so that creating the folder is tied
  // to the request and not to the constructor.
  EXPECT_FALSE(fs::exists(album));
  EXPECT_EQ(native.CallAction_Retstr(5, ""), album.string());
  EXPECT_TRUE(fs::is_directory(album));
  EXPECT_EQ(native.CallAction_Retstr(5, "Doodle"), (album / "Doodle").string());
  // A name that climbs out of the album is not an error: the call answers the album folder itself.
  EXPECT_EQ(native.CallAction_Retstr(5, "../Elsewhere"), album.string()) << "only a plain name makes a subfolder";
}

// The inner scope destroys the first host, so the second can only know the id from what was kept
// in the data folder. Pointing the settings at another folder then has to give a different id.
TEST_F(DesktopNativeHostTest, TheDeviceIdIsMadeOnceAndSurvivesARestart) {
  std::string uid;
  {
    engine::DesktopNativeHost native(settings);
    uid = native.CallAction_Retstr(105, "");
    EXPECT_EQ(uid.size(), 32u);
    EXPECT_EQ(native.CallAction_Retstr(105, ""), uid);
  }
  engine::DesktopNativeHost again(settings);
  EXPECT_EQ(again.CallAction_Retstr(105, ""), uid);
  settings.dataFolder = (host.Root() / "other").string();
  EXPECT_NE(engine::DesktopNativeHost(settings).CallAction_Retstr(105, ""), uid) << "another install";
}

// The photo's path is the second field for code 8 and the first for code 125. Both calls copy to
// data/shared under the file's own name.
TEST_F(DesktopNativeHostTest, APhotoIsSharedIntoTheDataFolder) {
  const fs::path photo = host.Root() / "snap.png";
  ASSERT_TRUE(engine::WriteFileAtomic(photo, "png bytes"));
  engine::DesktopNativeHost native(settings);
  native.CallAction_Void(8, "fb|" + photo.string() + "|a photo");
  EXPECT_EQ(engine::ReadFile(host.Root() / "data/shared/snap.png"), "png bytes");
  // The source is rewritten between the shares, so finding "new bytes" shows that a second share
  // replaces the copy of the same name instead of keeping the old one.
  ASSERT_TRUE(engine::WriteFileAtomic(photo, "new bytes"));
  native.CallAction_Void(125, photo.string() + "|d|https://x|#tag");
  EXPECT_EQ(engine::ReadFile(host.Root() / "data/shared/snap.png"), "new bytes");
  engine::LogCapture log;
  native.CallAction_Void(125, (host.Root() / "missing.png").string() + "|d|u|h");
  EXPECT_TRUE(log.Contains("no photo to share at"));
}

TEST_F(DesktopNativeHostTest, TextAnswersComeFromTheSettingsAndTheSystem) {
  engine::DesktopNativeHost native(settings);
  EXPECT_EQ(native.CallAction_Retstr(73, ""), "com.mossfold.test");
  EXPECT_EQ(native.CallAction_Retstr(126, ""), "GOOGLE_PLAY");
  EXPECT_EQ(native.CallAction_Retstr(1103, ""), "Y");
  EXPECT_EQ(native.CallAction_Retstr(1104, ""), "N");
  EXPECT_EQ(native.CallAction_Retstr(1101, ""), "N") << "not listed: off";
  // The language follows the locale setting: zh_CN.UTF-8 gives "chinese" here and en_GB.UTF-8
  // gives "english" below.
  EXPECT_EQ(native.CallAction_Retstr(1402, ""), "chinese");
  EXPECT_EQ(native.CallAction_Retstr(6000, "android.permission.CAMERA"), "Y");
  EXPECT_EQ(native.CallAction_Retstr(118, ""), "0") << "no advert provider: nothing ready";
  EXPECT_EQ(native.CallAction_Retstr(52, "gift"), "0");
  // These two are only checked for being present; their content is not fixed by the settings
  // above.
  EXPECT_FALSE(native.CallAction_Retstr(106, "").empty());
  EXPECT_FALSE(native.CallAction_Retstr(26, "").empty());
  settings.locale = "en_GB.UTF-8";
  EXPECT_EQ(engine::DesktopNativeHost(settings).CallAction_Retstr(1402, ""), "english");
  // The permission request has no callback tag, so the granted reply comes under tag 0 with its
  // own code.
  native.CallAction_Void(6001, "android.permission.CAMERA");
  EXPECT_EQ(Delivered(), std::vector<std::string>{"0#$#Y#$#6001"});
}

TEST_F(DesktopNativeHostTest, AdvertsGoToTheProvider) {
  // Ready for one kind only, so that 118 and 52 must give different answers; a host that ignored
  // the kind would fail one of them. Show and Hide write to one list, which also fixes their
  // order.
  struct Provider : engine::IAdvertProvider {
    std::vector<std::string> asked;
    bool IsReady(engine::AdvertKind kind, const std::string&) override { return kind == engine::AdvertKind::Interstitial; }
    bool Show(engine::AdvertKind, const std::string& p) override {
      asked.push_back("show " + p);
      return true;
    }
    void Hide(engine::AdvertKind) override { asked.push_back("hide"); }
  };
  // Shared with the host, so the test can still read `asked` after handing the provider over.
  auto provider = std::make_shared<Provider>();
  engine::DesktopNativeHost native(settings);
  native.SetAdvertProvider(provider);
  EXPECT_EQ(native.CallAction_Retstr(118, ""), "1");
  EXPECT_EQ(native.CallAction_Retstr(52, ""), "0");
  native.CallAction_Void(31, "1");
  native.CallAction_Void(51, "gift");
  // The parameter has to arrive at the provider whole, commas included; the expected list below
  // holds it unchanged.
  native.CallAction_Void(12, "1,0,0,0,0,id,0,0");
  native.CallAction_Void(13, "");
  EXPECT_EQ(provider->asked, (std::vector<std::string>{"show 1", "show gift", "show 1,0,0,0,0,id,0,0", "hide"}));
}

// Both codes are counted on every call, but only 4242 is unknown and gets a log line. Its text
// call answers an empty string.
TEST_F(DesktopNativeHostTest, CodesWithoutADesktopMeaningAreCountedAndUnknownOnesLoggedOnce) {
  engine::DesktopNativeHost native(settings);
  engine::LogCapture log;
  native.CallAction_Void(133, "1|1");
  native.CallAction_Void(133, "2");
  EXPECT_EQ(native.IgnoredCount(133), 2);
  EXPECT_EQ(native.CallAction_Retstr(4242, ""), "");
  EXPECT_EQ(native.CallAction_Retstr(4242, ""), "");
  EXPECT_EQ(native.IgnoredCount(4242), 2);
  int unknownLines = 0;
  // Each comparison adds 0 or 1. Two calls were made, so a total of 1 shows that the second stayed
  // silent.
  for (const auto& entry : log.Entries()) unknownLines += entry.line.find("unknown action code 4242") != std::string::npos;
  EXPECT_EQ(unknownLines, 1);
}

TEST_F(DesktopNativeHostTest, RepliesPostedFromAnotherThreadReachTheirObjectInTheFrame) {
  // Joined before the next post, so the queue surely holds both replies when Pending is read, in a
  // known order.
  std::thread([] { engine::NativeReplies::Post("_QVLibraryUnity_", "Native_Callback", "0#$#late#$#119"); }).join();
  engine::NativeReplies::Post("Nobody", "Native_Callback", "0#$#x#$#1");
  EXPECT_EQ(engine::NativeReplies::Pending(), 2);
  engine::LogCapture log;
  // Runs a frame instead of calling Deliver, so this covers the hook that Post adds. The reply to
  // the missing object comes second and leaves the queue too, which is why Pending drops to 0.
  host.Step();
  EXPECT_EQ(probe->replies, std::vector<std::string>{"0#$#late#$#119"});
  EXPECT_EQ(engine::NativeReplies::Pending(), 0);
  EXPECT_TRUE(log.Contains("no object Nobody for the reply 0#$#x#$#1"));
}

TEST(RecordingNativeTransportTest, KeepsCallsAnswersAndReplies) {
  engine::RecordingNativeTransport native;
  native.answers[126] = "OPPO";
  native.replyValues[3] = "Y";
  EXPECT_EQ(native.CallAction_Retstr(126, ""), "OPPO");
  EXPECT_EQ(native.CallAction_Retstr(73, ""), "");
  // No `deliver` is set yet, so the scripted "Y" for code 3 waits in `replies`. The plain call
  // after it adds no reply.
  native.CallAction_Void_Callback(3, 7, "T|M");
  native.CallAction_Void(16, "");
  EXPECT_EQ(native.replies, std::vector<std::string>{"7#$#Y#$#3"});
  std::vector<std::string> delivered;
  native.deliver = [&](const std::string& m) { delivered.push_back(m); };
  // With `deliver` set, the text goes to the function and is not stored as well.
  native.Reply(0, "", 16);
  EXPECT_EQ(delivered, std::vector<std::string>{"0#$##$#16"});
  EXPECT_EQ(native.Count(3), 1);
  // Index 2 because the two text calls were recorded first, including the one without a scripted
  // answer.
  EXPECT_EQ(native.calls[2].kind, engine::NativeCallKind::VoidCallback);
  EXPECT_EQ(native.calls[2].tag, 7);
}

}  // namespace
