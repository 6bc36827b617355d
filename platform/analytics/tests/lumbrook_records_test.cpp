// The wire format: the envelope and event members in their order for a fixed clock and uid, the
// values, the sequence number, the versions, the time zone text and the "sign" header.
#include <any>

#include "analytics_fixture.h"
#include "flow/pages/platform_hooks.h"
#include "platform/analytics/lumbrook_records.h"

namespace {

// Adds nothing to the shared fixture, but the expected texts below lean on its values: the uid
// "uid-0001", the time 1700000000, the network "WIFI" and the version "1.2".
class RecordsTest : public AnalyticsTest {};

// Compares the whole envelope as text, so a member that moves fails the test just as a wrong value
// does.
TEST_F(RecordsTest, TheEnvelopeKeepsItsMemberOrderWithAndWithoutTheSdkIdentifiers) {
  LumbrookHelper* client = MakeClient();
  struct Case {
    bool useSdk;
    const char* facebookId;
    const char* adjustId;
    const char* head;
  };
  // With useSdk false both identifiers stay out although they are set. With it true, an empty
  // identifier drops its own member and leaves the other in place.
  const Case cases[] = {
      {false, "fb-1", "adj-1", R"({"$uid":"uid-0001","$client":"Android",)"},
      {true, "fb-1", "adj-1", R"({"$uid":"uid-0001","$fb_id":"fb-1","$adjust_id":"adj-1","$client":"Android",)"},
      {true, "", "adj-1", R"({"$uid":"uid-0001","$adjust_id":"adj-1","$client":"Android",)"},
      {true, "", "", R"({"$uid":"uid-0001","$client":"Android",)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    Settings().useSdk = c.useSdk;
    Settings().facebookId = c.facebookId;
    Settings().androidAdjustId = c.adjustId;
    // The stored number is the one the next event takes, so it goes back to 1 for each case;
    // otherwise the later cases would not find "$seq":1.
    engine::Prefs::SetInt("LumbrookSeq", 1);
    LumbrookMessage message;
    message.Initialize();
    message.timezone = LumbrookHelper::GetLocalTimeZone();
    message.events.push_back(client->CreateEvent("enter", {"P101", "南湖"}));
    EXPECT_EQ(message.ToJson(), std::string(c.head) +
                                    R"("$timezone":"GMT+08:00","$events":[{"$action":"enter","$time":1700000000,)"
                                    R"("$seq":1,"$network_type":"WIFI","$app_version":"1.2","$conf_version":"1200",)"
                                    R"("v1":"P101","v2":"南湖","level":0}]})");
  }
}

TEST_F(RecordsTest, AnEventWithoutValuesHasNoValueMembersAndANullValueIsAnEmptyText) {
  LumbrookHelper* client = MakeClient();
  engine::Prefs::SetInt("LumbrookSeq", 41);
  EXPECT_EQ(CompactJson(client->CreateEvent("$login", {}).GetJsonObject()),
            R"({"$action":"$login","$time":1700000000,"$seq":41,"$network_type":"WIFI","$app_version":"1.2",)"
            R"("$conf_version":"1200","level":0})");
  // A value the route cannot name (an object gone, none at all) arrives as an empty text.
  std::vector<std::string> values;
  // The four values land in "v1" to "v4" in this order. A bool turns into "True" with a capital,
  // and 0.5f into "0.5" without further digits.
  for (const std::any& value : {std::any(), std::any(3), std::any(0.5f), std::any(true)})
    values.push_back(PlatformServices::AnalyticsText(value));
  // Parsed back so that members can be looked up by name. Plain nlohmann::json sorts its keys, so
  // member order is not under test here.
  nlohmann::json event = nlohmann::json::parse(CompactJson(client->CreateEvent("interact", values).GetJsonObject()));
  EXPECT_EQ(event["v1"], "");
  EXPECT_EQ(event["v2"], "3");
  EXPECT_EQ(event["v3"], "0.5");
  EXPECT_EQ(event["v4"], "True");
}

TEST_F(RecordsTest, TheTimeRoundsHalvesToEvenAndTheNetworkNamesItsLink) {
  LumbrookHelper* client = MakeClient();
  host.Clock().Advance(0.5);  // 1700000000.5 rounds to the even second
  EXPECT_EQ(client->CreateEvent("a", {}).time, 1700000000);
  // Together with the half second above this is 1.5 s past the start, and the even neighbour is
  // now the upper one. The pair pins the rule: rounding halves up would fail the first check,
  // cutting the fraction would fail this one.
  host.Clock().Advance(1.0);  // 1700000001.5
  EXPECT_EQ(client->CreateEvent("a", {}).time, 1700000002);
  engine::Network::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(client->CreateEvent("a", {}).networkType, "4G");
  // Without a connection the event still says "4G", the same text as for carrier data, so that
  // value does not prove the device was online.
  engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_EQ(client->CreateEvent("a", {}).networkType, "4G");
}

// The preference holds the next number to hand out. 1000000 is still given, the one after it is 1
// and not 0, and 2 is then left in store.
TEST_F(RecordsTest, TheSequenceWrapsAfterAMillion) {
  LumbrookHelper* client = MakeClient();
  engine::Prefs::SetInt("LumbrookSeq", 1000000);
  EXPECT_EQ(client->GetSeq(), 1000000);
  EXPECT_EQ(client->GetSeq(), 1);
  EXPECT_EQ(engine::Prefs::GetInt("LumbrookSeq"), 2);
}

TEST_F(RecordsTest, VersionsAndTimeZonesReadAsTheServiceExpects) {
  struct Version {
    const char* app;
    const char* conf;
  };
  // The expected texts are the version without its dots, filled with zeros on the right to four
  // digits: "1.2" gives "12" and then "1200", "1.0.3" gives "1030". "1.10.12" already has five
  // digits and stays "11012".
  for (const Version& v : {Version{"1.2", "1200"}, Version{"2.1", "2100"}, Version{"1.10.12", "11012"},
                           Version{"1.0.3", "1030"}}) {
    engine::Application::SetVersion(v.app);
    EXPECT_EQ(LumbrookHelper::GetBaseConfVersion(), v.conf) << v.app;
  }
  struct Zone {
    int offset;
    const char* text;
  };
  // The negative half-hour zone guards the split into hours and minutes: -12600 s is -3.5 hours,
  // and rounding down before taking the minutes would give hour 4 instead of "GMT-03:30".
  for (const Zone& z : {Zone{8 * 3600, "GMT+08:00"}, Zone{-(3 * 3600 + 1800), "GMT-03:30"}, Zone{0, "GMT+00:00"},
                        Zone{5 * 3600 + 45 * 60, "GMT+05:45"}}) {
    offsetSeconds = z.offset;
    EXPECT_EQ(LumbrookHelper::GetLocalTimeZone(), z.text);
  }
}

TEST_F(RecordsTest, TheInstallCarriesTheDevicePropertiesAndTheResourceVersions) {
  LumbrookHelper* client = MakeClient();
  // The two hooks return different texts so that the checks below can tell which one filled
  // "res_version".
  YQDelegates::getLastResourceVersion = [] { return std::string("r42"); };
  YQDelegates::getPackResourceVersion = [] { return std::string("p7"); };
  nlohmann::ordered_json install = client->CreateEvent("$install", {"phone", "Android 13", "0", "CST"}).GetJsonObject();
  std::vector<std::string> members;
  // An ordered_json walks its members in the order they were written, which makes the collected
  // names a check of the wire order.
  for (const auto& [name, value] : install.items()) members.push_back(name);
  EXPECT_EQ(members, (std::vector<std::string>{"$action", "$time", "$seq", "$network_type", "$app_version",
                                               "$conf_version", "res_version", "v1", "v2", "v3", "v4", "$props",
                                               "level"}));
  std::vector<std::string> props;
  for (const auto& [name, value] : install["$props"].items()) props.push_back(name);
  EXPECT_EQ(props, (std::vector<std::string>{"$os", "$device_name", "$device_model", "$cpu_type", "$memory",
                                             "$gpu_name", "$gpu_memory", "$gpu_type", "$gpu_version", "$language",
                                             "$screen_width", "$screen_height", "res_version"}));
  EXPECT_EQ(install["$props"]["res_version"], "p7");
  EXPECT_TRUE(install["$props"]["$memory"].is_number_integer());

  // The properties of this hotUpdate event hold just the resource version, and it comes from
  // getLastResourceVersion ("r42"), while "$install" above took the pack's "p7".
  EXPECT_EQ(client->CreateEvent("hotUpdate", {"4", "groups.manifest", "", "0"}).GetJsonObject()["$props"],
            nlohmann::ordered_json({{"res_version", "r42"}}));
  EXPECT_FALSE(client->CreateEvent("hotUpdate", {"2", "a", "", "9"}).GetJsonObject().contains("$props"));
  Settings().trackDeviceInfo = true;
  EXPECT_FALSE(client->CreateEvent("$install", {}).GetJsonObject().contains("$props"));
}

TEST_F(RecordsTest, TheDeviceInfoWritesSupportedTextureFormatsAsRuns) {
  // A run is written as its first format and its length, both in hexadecimal, not as first and
  // last. 1 to 5 gives "1-5", but 3, 4, 5 gives "3-3"; 26 to 42 is 17 formats from 0x1A, so
  // "1A-11". A format standing alone has no length, as 10 gives "A".
  EXPECT_EQ(LumbrookHelper::TextureFormatRuns({1, 2, 3, 4, 5, 7, 10}), "1-5|7|A");
  EXPECT_EQ(LumbrookHelper::TextureFormatRuns({3, 4, 5}), "3-3");
  EXPECT_EQ(LumbrookHelper::TextureFormatRuns({}), "");
  EXPECT_EQ(LumbrookHelper::TextureFormatRuns({26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42}), "1A-11");
  LumbrookHelper* client = MakeClient();
  client->TrackDeviceInfo();
  const LumbrookEvent& info = client->ReuseDelayYQEvents().back();
  EXPECT_EQ(info.action, "deviceinfo");
  ASSERT_EQ(info.parameters.size(), 8u);
  // The seventh value is the run text: three formats in a row, starting at 3.
  EXPECT_EQ(info.parameters[6], "3-3");
}

// The first two checks differ in the key alone, the first and third in the body alone, so both
// inputs are shown to change the digest.
TEST_F(RecordsTest, TheSignIsTheLowerHexDigestOfTheBodyAndTheKey) {
  EXPECT_EQ(LumbrookHelper::Sign(R"({"a":1})", "0123456789abcdef"), "afc0fbe83a88f55637fb94800cb0e375");
  EXPECT_EQ(LumbrookHelper::Sign(R"({"a":1})", "fedcba9876543210"), "131426f177918443c434c37f252293c2");
  EXPECT_EQ(LumbrookHelper::Sign(R"({"a":2})", "0123456789abcdef"), "342087495592add03dffb9c0a47cd003");
}

// The space and the slash of the device name become %20 and %2F. The system's answer "Android 13"
// arrives as "13", with the platform named apart in osName.
TEST_F(RecordsTest, TheAttributionQueryEncodesOnlyTheDeviceName) {
  native.answers[107] = "Pixel 7/Pro";
  native.answers[106] = "Android 13";
  LumbrookHelper* client = MakeClient();
  EXPECT_EQ(client->DomesticActiveQuery("GOOGLE_PLAY"),
            "7?id=uid-0001&network=GOOGLE_PLAY&country=CN&deviceName=Pixel%207%2FPro&osName=android&osVersion=13");
}

}  // namespace
