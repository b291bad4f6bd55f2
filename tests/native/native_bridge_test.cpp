/*
 * Tests the bridge between the host and the Java side in both directions, with a desktop core in
 * Java's place. Outgoing calls are read back from the watcher's record. Answers are prepared with
 * SetOutcome before the call that takes them, and calls from Java are raised through the callback
 * that the host registered. Callbacks reach the scripts on later frames, so these tests step the
 * host before they look at notes and log lines.
 */
#include "native/native_bridge.h"

#include "app/game_application.h"
#include "native/core_test.h"
#include "native/device_util.h"
#include "platform/engine/device/network.h"
#include "platform/engine/scene/service.h"

namespace {

using namespace Zarn;

// Adds a way to call into the host as Java would. The dictionary belongs to the caller and must
// outlive the callback, so it is released only afterwards.
class NativeBridgeTest : public CoreTest {
 protected:
  static void CallHost(const char* className, const char* methodName, const Ref<StringMap>& map = nullptr) {
    CDictionary* dictionary = NativeHelper::ToDictionary(map);
    Registered<CNativeBridgeCallback>("CNativeBridgeCallback")(className, methodName, dictionary);
    // Any entry frees a dictionary.
    CORE(CNativeBridgeCallStaticVoidMethod)("", "", dictionary);
  }
};

TEST_F(NativeBridgeTest, MapsGoOutAndResultsComeBack) {
  // No map, an empty map and a filled one must stay distinct on the way out: null, {} and the
  // entries in the order they were added, "z" before "a". The byte 255 cannot occur in UTF-8 and
  // arrives as the replacement character.
  Lua(R"(Bridge = Zarn.NativeBridge
         map = Zarn.BrivoDirectoryStringString.New()
         Bridge.CallStaticVoidMethod("a/B", "m", nil)
         Bridge.CallStaticVoidMethod("a/B", nil, map.Data)
         map:Add("z", "1") map:Add("a", "\255")
         Bridge.CallStaticVoidMethodByBrivo("a/B", "m", map))");
  EXPECT_EQ(TakeCalls(), R"(CNativeBridgeCallStaticVoidMethod("a/B","m",null)
CNativeBridgeCallStaticVoidMethod("a/B",null,{})
CNativeBridgeCallStaticVoidMethod("a/B","m",{"z":"1","a":"�"}))");

  // A Bool is read from the code, where 1 is true and 2 is false, while the other kinds are read
  // from the text. The Long is 2 to the power of 53 plus 1, which a double cannot hold, so it
  // comes through exactly only as an integer.
  const struct {
    const char* kind;
    int code;
    const char* text;
    const char* result;
  } cases[] = {{"Bool", 1, nullptr, "true"},
               {"Bool", 2, nullptr, "false"},
               {"Int", 0, "-7", "-7"},
               {"Float", 0, "1.5", "1.5"},
               {"Double", 0, "0.1", "0.1"},
               {"String", 0, "é", "é"},
               {"String", 0, nullptr, "nil"},
               {"String", 0, "a\xff", "a�"},
               {"Long", 0, "9007199254740993", "9007199254740993"}};
  for (const auto& each : cases) {
    SetOutcome("m", each.code, each.text);
    EXPECT_EQ(Eval(fmt::format("Bridge.CallStatic{}Method('a/B', 'm', nil)", each.kind)), each.result);
  }
}

TEST_F(NativeBridgeTest, JavaReachesOnlyTheTableAndAFailureStopsNothing) {
  Lua("function Failing() error('boom') end  function Called() note('called') end");
  // The host's classes have other operations, which Java does not reach.
  for (const char* className : {"Zarn.NoSuchClass", "Zarn.Account", "Zarn.DeviceUtil", "Zarn.SDKCenter",
                                "Zarn.FileUtils", "Zarn.PermissionManager"}) {
    CallHost(className, "NoSuchOperationB");
  }
  CallHost(nullptr, nullptr);
  // The failing function goes first, so that the note of the second proves that the error stopped
  // nothing.
  for (const char* function : {"Failing", "Called"}) {
    CallHost("Zarn.LuaNativeBridgeCallback", "OnNativeCallback",
             DictionayExtension::ToDictionary({{"__lua__function", function}}));
  }
  Step(5);
  EXPECT_EQ(log.Take("NativeBridge class not found Zarn.NoSuchClass"), 1);
  // Of the six class names, one is unknown. The other five exist, and only their method is not
  // found.
  EXPECT_EQ(log.Take("NativeBridge method not found NoSuchOperationB"), 5);
  // The shorter text would also match the line about Zarn.NoSuchClass. That one has to be taken
  // first, so that only the call with null names is left to count.
  EXPECT_EQ(log.Take("NativeBridge class not found"), 1) << "no names";
  EXPECT_EQ(log.Take("boom"), 1);
  EXPECT_EQ(Notes(), "called");
}

// Bound or not, and whether or not a script has held an object of the class.
TEST_F(NativeBridgeTest, EveryClassOfTheHostIsFoundWhateverTheScriptsHaveTouched) {
  const char* const classes[] = {"Zarn.HttpRunLoopParam",
                                 "Zarn.RPCClientRunloop",
                                 "Zarn.NativeHelper",
                                 "RecordDataMgr",
                                 "Zarn.Runloop",
                                 "Zarn.Timer",
                                 "Zarn.SdfTextBind",
                                 "DelegateFactory",
                                 "LuaBinder",
                                 "Zarn.GameVoice",
                                 "Zarn.Account",
                                 "Tamrel.TileSet",
                                 "UIRoot2d"};
  // The first round runs before a script has asked for anything here, the second after one has
  // fetched the voice object. Both have to find all 13 classes.
  for (const bool touched : {false, true}) {
    if (touched) Lua("Zarn.SDKCenter.GetGameVoice()");
    for (const char* className : classes) CallHost(className, "NoSuchOperationC");
    // One frame for each queued call is enough for them all to be answered.
    Step(std::size(classes));
    EXPECT_EQ(log.Take("NativeBridge method not found NoSuchOperationC"), std::ssize(classes)) << touched;
  }
  EXPECT_EQ(log.Take("Zarn.GameVoice has no binding of its own"), 1);
}

TEST_F(NativeBridgeTest, EachPermissionAnswerUsesUpItsOwnCallback) {
  // Three requests give just two notes. The first grant calls its callback and clears it, the
  // second finds none, and the denial set up below leads to the other callback.
  Lua(R"(P = Zarn.PermissionManager
         P.DidPermissionGranted = function() note("granted") end
         P.DidPermissionDenied = function() note("denied") end
         P.RequestPermission() P.RequestPermission())");
  SetOutcome("RequestPermission", 1, nullptr);
  Lua("P.RequestPermission()");
  StepUntil("P.DidPermissionDenied == nil");
  EXPECT_EQ(Notes(), "granted; denied");
}

TEST_F(NativeBridgeTest, TheScreenIsReportedOnceAtStartUp) {
  // Several frames pass, yet the record may hold only a single call.
  Step(3);
  EXPECT_EQ(TakeCalls(), R"(CNativeBridgeCallStaticVoidMethod("com/zarn/lib/BorderManager","onScreenSize",)"
                         R"({"width":"1334","height":"750",)"
                         R"("referenceResolutionWidth":"1334","referenceResolutionHeight":"750"}))");
}

TEST_F(NativeBridgeTest, TheSplashIsToldOnceAndThenStartsTheActivitysServices) {
  Step();
  // The report of the screen size goes out in the first frames and would otherwise stand in the
  // record compared below.
  TakeCalls();
  // The second notification must not reach the core again, as the record of calls below shows.
  Lua(R"(S = Zarn.SlashManager
         S.DidAllSplashFinished = function() note("done") end
         S.NotifyFirstFrameFinish() S.NotifyFirstFrameFinish())");
  StepUntil("S.DidAllSplashFinished == nil");
  EXPECT_EQ(Notes(), "done");
  EXPECT_EQ(TakeCalls(), R"(CNativeBridgeCallStaticVoidMethod("com/zarn/lib/SplashManager","onFirstFrameFinish",null)
CCoreCallActivityMethod("InitalizeSdkInGameApp"))");
}

TEST_F(NativeBridgeTest, AnAnswerUsesUpACallbackThatFailsOrOutlivedItsScripts) {
  Step();
  // The global `old` marks this script state. Once it reads nil, the restart has replaced the
  // scripts that own these two callbacks.
  Lua(R"(old = true
         Zarn.PermissionManager.DidPermissionGranted = function() note("granted") end
         Zarn.SlashManager.DidAllSplashFinished = function() note("done") end)");
  GameApplication::GetInstance()->Restart();
  StepUntil("old == nil");
  TakeCalls();
  // Only the denial is set anew. The callbacks for the grant and the splash still belong to the
  // closed scripts, so their answers are dropped with one warning each.
  Lua(R"(P = Zarn.PermissionManager
         P.DidPermissionDenied = function() error("denial broke") end
         P.RequestPermission() P.RequestPermission()
         Zarn.SlashManager.NotifyFirstFrameFinish())");
  for (int asked = 0; asked < 2; ++asked) {
    // An outcome serves a single call and has to be set again for each request.
    SetOutcome("RequestPermission", 1, nullptr);
    Lua("P.RequestPermission()");
  }
  int denials = 0;
  // Take removes what it counts, so the denials are added up over the frames in which they arrive.
  StepUntil([&] { return (denials += log.Take("OnPermissionDenied")) == 2; });

  EXPECT_EQ(log.Take("closed scripts is dropped, as are its later calls: Zarn.PermissionManager"), 1);
  EXPECT_EQ(log.Take("closed scripts is dropped, as are its later calls: Zarn.SlashManager"), 1);
  EXPECT_EQ(log.Take("denial broke"), 1);
  EXPECT_EQ(log.Take("OnPermissionGranted"), 2);
  EXPECT_EQ(log.Take("OnAllSplashFinish"), 1);
  // A callback is used up whether it failed or could no longer be called, so all three read nil.
  EXPECT_EQ(Eval("P.DidPermissionGranted, P.DidPermissionDenied, Zarn.SlashManager.DidAllSplashFinished"),
            "nil nil nil");
  // Dropping the script's callback must not keep the activity's services from being started.
  EXPECT_THAT(TakeCalls(), testing::HasSubstr(R"(CCoreCallActivityMethod("InitalizeSdkInGameApp"))"));
  EXPECT_EQ(Notes(), "");
}

TEST_F(NativeBridgeTest, DeviceFacts) {
  Write("settings.json", R"({"identifier": "org.test.game", "version": "2.5", "versionCode": 31})");
  // SetUp has already started a host without this file, so another one is launched that reads the
  // settings.
  Launch();
  Lua("D = Zarn.DeviceUtil  Zarn.ClipboardExtension.CopyToClipboard('copied')");
  EXPECT_EQ(Eval("D.BundleIdentifier, D.Version, D.SystemVersion, D.Build, D.DeviceType, D.CPU:ToInt(), #D.UUID"),
            "org.test.game 2.5 2.5 31 Android 0 32");
  EXPECT_EQ(Eval("Zarn.ClipboardExtension.GetClipboardString()"), "copied");
  // The facts above and the clipboard are served by the host itself, without a call to the core.
  EXPECT_EQ(TakeCalls(), "");

  // A carrier's network counts as available but not as Wi-Fi.
  Engine::Service<Engine::Network>().query = [] { return Engine::NetworkReachability::ViaCarrierDataNetwork; };
  EXPECT_EQ(Eval("D.NetAvailable, D.IsWifi"), "true false");
  SetOutcome("isEmulatorAbsoluly", 1, nullptr);
  // The outcome is set once and the property read twice. The second answer differs, so the core is
  // asked each time and nothing is cached.
  EXPECT_EQ(Eval("Zarn.Core.IsEmulateStatus, Zarn.Core.IsEmulateStatus"), "true false");
  EXPECT_EQ(log.Take("是否是模拟器:True"), 1);

  SetOutcome("determineTermuxArchName", 0, "aarch64");
  EXPECT_EQ(DeviceUtil::AskCPU(), DeviceUtil::CpuType::aarch64);
  SetOutcome("determineTermuxArchName", 0, "armv7");
  // An architecture name that the host does not recognise gives `unknown`, not an error.
  EXPECT_EQ(DeviceUtil::AskCPU(), DeviceUtil::CpuType::unknown);
}

}  // namespace
