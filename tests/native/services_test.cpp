/*
 * Runs the service bridges that the hub hands out, from scripts down to the core's entries and
 * back through the registered callbacks. Listen attaches script callbacks that note whatever
 * arrives, and Await steps the host until enough have been heard. Callbacks can be raised on any
 * thread, but the scripts hear them only while the host steps its frames. The tests check which
 * entry a call reaches, how an outcome is reported, and that order, texts and late calls survive
 * threads, restarts and the end of the host.
 */
#include <thread>

#include "app/game_application.h"
#include "native/core_test.h"
#include "native/services/game_voice.h"
#include "native/services/sdk_center.h"
#include "platform/base/files.h"

namespace {

using namespace Zarn;

/// Every callback of the hub's bridges notes its name and its arguments.
class ServicesTest : public CoreTest {
 protected:
  // The globals set here live in the scripts of one host, so this has to be called again after
  // each Launch. Fetching the first bridge also builds the hub. An error arrives as userdata and
  // is noted as domain, code, native code and description, whereas a success passes nil or plain
  // values, noted as they are.
  void Listen() {
    Lua(R"(
      local C = Zarn.SDKCenter
      account, share, ads, push = C.GetAccount(), C.GetShare(), C.GetAdmob(), C.GetRemotePush()
      analytics, localPush, reports = C.GetGameAnalytics(), C.GetLocalPush(), C.GetBugReport()
      map = Zarn.BrivoDirectoryStringString.New()
      map:Add("k", "v")
      heard = 0
      local function listen(bridge, names)
        for name in names:gmatch("%S+") do
          bridge["Did" .. name .. "Callback"] = function(...)
            local e = ...
            heard = heard + 1
            if type(e) == "userdata" then note(name, e.Domain, e.Code, e.NativeCode, e.Description) else note(name, ...) end
          end
        end
      end
      listen(account, "LoginFinished LoginCancel LogoutFinished BindingFinished AntiAddictionQueryFinished")
      listen(share, "ShareFinish LikeFinish InviteFinish")
      listen(ads, "RewardedAdLoaded RewardedAdFailedToLoad RewardedAdOpened RewardedAdClosed RewardedAdFailedToShow")
      listen(ads, "UserEarnedReward")
      listen(push, "RegisterFinish"))");
  }

  /// The notes of the next `count` events.
  std::string Await(int count) {
    // Waiting for at least `count` lets surplus events end the wait too; they then show up in the
    // notes and fail the comparison. The counter starts again from zero for the next call.
    StepUntil(fmt::format("heard >= {}", count));
    Lua("heard = 0");
    return Notes();
  }
};

TEST_F(ServicesTest, TheHubIsBuiltOnceInOrderAndLosesNoEarlyCallback) {
  Step();
  TakeCalls();
  // The callback is raised on another thread in the middle of building the hub, before a script
  // has attached anything. The temporary jthread is joined at the end of the statement, so the
  // callback has returned before CShareInit does.
  onCall = [](std::string_view call) {
    if (call == "CShareInit()") std::jthread(Registered<CAccountDidLogoutFinished>("CAccountDidLogoutFinished"), 3);
  };
  Listen();
  // No frame has passed since the callback. The value is therefore stored at once, while the event
  // itself waits for the script's listener.
  EXPECT_EQ(Eval("account.logoutFrom, Zarn.Account.GetLogoutFrom()"), "3 3");
  EXPECT_EQ(Await(1), "LogoutFinished 3");
  // Each "()" with its line break turns into a blank. The last call has no line break after it and
  // so keeps its brackets.
  EXPECT_EQ(ReplaceAll(TakeCalls(), "()\n", " "),
            "CAccountInit CAccountSetCallback CShareInit CShareSetCallback CGameVoiceInit CGameVoiceSetCallback "
            "CRemotePushInit CRemotePushSetCallback CAdmobInit CAdmobSetCallback()");

  // A second Account made by a script shares the core's single set of callbacks. The event goes to
  // the hub's account, and `error`, which would raise if it were called, is left alone.
  Lua("other = Zarn.Account.New()  other.DidLogoutFinishedCallback = error  other:Logout()");
  EXPECT_EQ(Await(1), "LogoutFinished 0");
  Lua("Zarn.SDKCenter.SetGameAnalytics(nil)");
  // A service that was set to nil stays nil; asking for it does not build it again.
  EXPECT_EQ(Eval("Zarn.SDKCenter.GetGameAnalytics()"), "nil");
}

TEST_F(ServicesTest, OperationsReachTheirEntriesWithTheirArguments) {
  Listen();
  // Emptying the record first means that the comparison covers exactly what the script caused,
  // including nothing at all.
  const auto expectCall = [&](const std::string& script, const std::string& call) {
    TakeCalls();
    Lua(script);
    EXPECT_EQ(TakeCalls(), call);
  };
  // Those whose entry is named after them, and takes their arguments as they are.
  const std::tuple<std::string, std::string, std::string_view> families[] = {
      {"account", "CAccount",
       R"(Prepare() Clean() IsDefault() HasUserCenter() HasExitWindow() SwtichAccount() GotoUserCetner() GotoBBS() )"
       R"(GotoEnterAPPCetner() ShowDealView() UseSDKExitWindow() ApplicationExit() CallFuntionBegin() )"
       R"(AddFunctionParam("k","v") CallFunction("f") CallFunctionEnd())"},
      {"share", "CShare", R"(Prepare() IsDefault() ShareText("t",1) ShareImage("a","b","c","d","e","f","g",1,2))"},
      {"ads", "CAdmob", R"(Prepare() CreateRewardAd("a","u","c"))"},
      {"analytics", "CGameAnalytics",
       R"(CommitRoleRegister("a") CommitRoleInfo() CommitPurchaseRequest("r") CommitPurchaseSuccess("s") )"
       R"(CommitCoinUse("i",2,0.1) CommitItemUse("i",2) RoleLevelUpgrade(9) RoleNameUpdate("n") )"
       R"(CommitMissionBegin("m") CommitMissionEnd("m") CommitMissionFailed("m","c") CommitReward(12.5,"r"))"},
      {"localPush", "CLocalPush",
       R"(Prepare() SetPush("k","t","c","s",2) CancelPush("k") SetOtherInfo("k","v") CallFuntionBegin() )"
       R"(AddFunctionParam("k","v") CallFunction("f") CallFunctionEnd())"},
      {"push", "CRemotePush", "UnregisterPush()"},
      {"reports", "CBugReport", R"(Prepare() SetUserIdentifier("u") SetUserValue("k","v") SetTag(5))"},
  };
  for (const auto& [bridge, family, calls] : families) {
    // The lists are split at blanks, so no call in them may contain one. For the family "CShare",
    // ShareText("t",1) runs as share:ShareText("t",1) and has to arrive as CShareShareText("t",1).
    for (const auto call : Split(calls, ' '))
      expectCall(fmt::format("{}:{}", bridge, call), family + std::string(call));
  }

  // Booleans cross as 1 and 0, and a second argument selects a different entry.
  expectCall("account:ShowToolbar(true)", "CAccountShowToolbar(1)");
  expectCall("account:ShowToolbar(false, 2)", "CAccountShowToolbarWithPlace(0,2)");
  // These three have no effect on the core, so the expected record is empty.
  expectCall("account:ShowIosButton(true) push:Prepare() analytics:Prepare()", "");
  expectCall("share:ShareMusic('a', 'b', 'c', 'd', nil, 1)", R"(CShareShareMusicURL("a","b","c","d",null,1))");
  expectCall("share:ShareVideo('a', 'b', 'c', 'd', 1)", R"(CShareShareVideoURL("a","b","c","d",1))");
  expectCall("share:ShareLink('a', 'b', 'c', 'd', 'e', 1)", R"(CShareShareLinkURL("a","b","c","d","e",1))");
  expectCall("share:ShareInvite('a', 'b', 'c', map.Data)", R"(CShareInvite("a","b","c",{"k":"v"}))");
  expectCall("analytics:CommitCustomEvent('e', nil)", R"(CGameAnalyticsCommitCustomEvent("e",null))");
  // Here nil goes out as an empty text, unlike the nil passed to ShareMusic, which stays null.
  expectCall("reports:ReportExceptionWithCategory(9, nil, 'r', 's', 'e', true)",
             R"(CBugReportReportExceptionWithCategory(9,"","r","s","e",1))");
}

TEST_F(ServicesTest, EachOutcomeReachesItsCallback) {
  Listen();
  // What counts as a failure depends on the entry. For a login the text decides: code 7 with an
  // empty text succeeds, while code 0 with "no" fails as "-5000 0 0 no". For a binding the code
  // decides: -2 fails without a text, and 0 succeeds in spite of "fine". The cancel code leads to
  // a callback of its own.
  const struct {
    const char* script;
    const char* entry;
    int code;
    const char* text;
    const char* notes;
  } cases[] = {
      {"account:Login()", "CAccountLogin", 7, "", "LoginFinished nil"},
      {"account:Login()", "CAccountLogin", 0, "no", "LoginFinished -5000 0 0 no"},
      {"account:Login()", "CAccountLogin", ZARN_DESKTOP_CANCELLED, nullptr, "LoginCancel"},
      {"account:BindingAccount()", "CAccountBindingAccount", -2, nullptr, "BindingFinished -5000 -2 -2 nil"},
      {"account:BindingAccount()", "CAccountBindingAccount", 0, "fine", "BindingFinished nil"},
      {"account:DoAntiAddictionQuery()", "CAccountDoAntiAddictionQuery", 2, nullptr, "AntiAddictionQueryFinished 2"},
      {"share:ShareText('t', 1)", "CShareShareText", 3, "", "ShareFinish nil"},
      {"share:ShareLike(nil)", "CShareLike", 4, "no", "LikeFinish -5000 4 4 no"},
      {"share:ShareInvite('', '', '', nil)", "CShareInvite", 0, "no", "InviteFinish -5000 0 0 no"},
      {"ads:CreateRewardAd('', '', '')", "CAdmobCreateRewardAd", 3, "no", "RewardedAdFailedToLoad -5000 3 3 no"},
      {"ads:ShowRewardAd()", "CAdmobShowRewardAd", 3, "", "RewardedAdFailedToShow nil"},
      {"push:RegisterPush()", "CRemotePushRegisterPush", 0, nullptr, "RegisterFinish nil"},
  };
  for (const auto& each : cases) {
    // The outcome is used by the next call of that entry, so it has to be set before the script
    // runs.
    SetOutcome(each.entry, each.code, each.text);
    Lua(each.script);
    EXPECT_EQ(Await(1), each.notes);
  }
  // The outcomes set above are used up, so both calls now succeed. One event comes from loading
  // the ad and three from showing it.
  Lua("ads:CreateRewardAd('a', 'u', 'c') ads:ShowRewardAd()");
  EXPECT_EQ(Await(4), "RewardedAdLoaded; RewardedAdOpened; UserEarnedReward reward 1; RewardedAdClosed");
}

TEST_F(ServicesTest, TheGuestLastsAndTheStoresAndTheJournalHoldWhatTheyAreGiven) {
  Listen();
  EXPECT_EQ(Eval("account:AccountId()"), "nil");
  Lua("account:Login()");
  EXPECT_EQ(Await(1), "LoginFinished nil");
  const std::string guest = Eval("account:AccountId()");
  EXPECT_THAT(guest, testing::StartsWith("guest-"));

  // This starts another host on the same data folder. The globals are gone, but the guest's name
  // has to come back from disk.
  Launch();
  Listen();
  Lua(R"(account:Login()
         account:SetOtherInfo("k", "other") account:SetSyncParam("k", "sync")
         analytics:SetOtherInfo("RoleId", "7") analytics:CommitCustomEvent("won", map.Data))");
  EXPECT_EQ(Eval("account:AccountId()"), guest);
  // The same key is set in both stores with different values, which shows that they do not share
  // their entries.
  EXPECT_EQ(Eval("account:GetOtherInfo('k'), account:GetAllSyncParam():ToTable().k"), "other sync");
  EXPECT_EQ(log.Take("GetAllSyncParam 2222"), 1);
  Lua("account:CleanSyncParam()");
  EXPECT_EQ(Eval("account:GetSyncParam('k')"), "nil");
  // The event has to be the very last line, so none of the reads and the clearing after it may add
  // to the journal. The info set earlier is written along with the event's own arguments.
  EXPECT_THAT(Files::ReadText(options.dataFolder + "/zarncore.jsonl"),
              testing::EndsWith(R"("arguments":{"eventId":"won","data":{"k":"v"}},"info":{"RoleId":"7"}})"
                                "\n"));
}

TEST_F(ServicesTest, TheTokenIsThereBeforeItsEventAndStaysOutOfTheLog) {
  Listen();
  EXPECT_EQ(Eval("Zarn.RemotePush.m_token"), "");
  // Joining makes sure that the callback has returned, and no frame has passed when the token is
  // read. A script can thus rely on the token before it hears of the event.
  std::jthread(Registered<CRemotePushRegisterFinish>("CRemotePushRegisterFinish"), "secret\xff").join();
  EXPECT_EQ(Eval("Zarn.RemotePush.m_token"), "secret�");
  EXPECT_EQ(Await(1), "RegisterFinish secret�");
  // This counts any line that holds the token; the two checks below show that a star is logged in
  // its place.
  EXPECT_EQ(log.Take("secret"), 0);
  EXPECT_EQ(log.Take("CRemotePushRegisterFinish token:*"), 1);
  EXPECT_EQ(log.Take("RemotePush *"), 1);
}

TEST_F(ServicesTest, NullAndBrokenTextsFromTheCoreArriveAsNilOrValidText) {
  Listen();
  const auto login = Registered<CAccountDidLoginFinished>("CAccountDidLoginFinished");
  const auto binding = Registered<CAccountDidBindingFinished>("CAccountDidBindingFinished");
  const auto share = Registered<CShareCallback>("CShareDidShareFinish");
  const auto reward = Registered<CAdmobReward>("CAdmobDidUserEarnedReward");
  const auto token = Registered<CRemotePushRegisterFinish>("CRemotePushRegisterFinish");
  // One thread raises all ten in turn, so their order is fixed and can be compared as a whole.
  // Each broken text is invalid UTF-8 in a different way and shrinks to a single replacement
  // character, while null stays nil. A login with code 5 and no text still counts as a success,
  // but a binding with code 2 fails with or without one.
  std::jthread([&] {
    login(5, nullptr);
    login(5, "a\xff");
    binding(nullptr, 2);
    binding("\xc3", 2);
    share(nullptr, 1);
    share("\xe2\x82", 1);
    reward(nullptr, 1);
    reward("\xc0\xaf", 2);
    token(nullptr);
    token("\xed\xa0\x80");
  }).join();
  EXPECT_EQ(
      Await(10),
      "LoginFinished nil; LoginFinished -5000 5 5 a�; BindingFinished -5000 2 2 nil; BindingFinished -5000 2 2 �; "
      "ShareFinish nil; ShareFinish -5000 1 1 �; UserEarnedReward nil 1; UserEarnedReward � 2; "
      "RegisterFinish nil; RegisterFinish �");
}

TEST_F(ServicesTest, AFailingMissingOrLeftOverCallbackIsAWarning) {
  Listen();
  // Three events follow, but only the last has a listener that counts. Hearing it proves that
  // neither the failing callback nor the absent one held up those behind it.
  Lua(R"(share.DidShareFinishCallback = function() error("boom") end
         account.DidLoginFinishedCallback = nil
         share:ShareText("t", 1) account:Login() share:ShareLike(nil))");
  EXPECT_EQ(Await(1), "LikeFinish nil");
  EXPECT_EQ(log.Take("CShareDidShareFinishError: "), 1);
  EXPECT_EQ(log.Take("Not DidLoginFinished CallBack!"), 1);

  GameApplication::GetInstance()->Restart();
  // Once `account` is gone, new scripts are running, though the hub's account still carries the
  // callback of the old ones. The logout below must run into that leftover and drop it with a
  // warning.
  StepUntil("account == nil");
  Lua("Zarn.SDKCenter.GetAccount():Logout()");
  StepUntil([&] { return log.Take("closed scripts is dropped, as are its later calls: Zarn.Account") == 1; });
}

TEST_F(ServicesTest, VoiceEventsReachHostCallbacks) {
  const auto voice = SDKCenter::Get<GameVoice>();
  std::string heard;
  // Here the listeners are C++ functions set on the hub's own object, with no script involved.
  voice->DidJoinRoomCallback = [&](int code, OptionalText room, int member) {
    heard += fmt::format("joined {} {} {};", code, room.value(), member);
  };
  // Fail throws from inside the callback. This event is raised first, so the join that follows
  // also shows that the exception was contained.
  voice->DidStreamSpeechToTextCallback = [](int code, int error, OptionalText text) {
    Fail("{} {} {}", code, error, text.value());
  };
  Registered<CGameVoiceDidStreamSpeechToText>("CGameVoiceDidStreamSpeechToText")(1, 5, "said");
  voice->QuitRoom("hall", 100);
  EXPECT_TRUE(voice->IsVoiceSuccess(voice->JoinTeamRoom("den", 100)));
  StepUntil([&] { return !heard.empty(); });
  EXPECT_EQ(heard, "joined 0 den 1;");
  EXPECT_EQ(log.Take("CGameVoiceDidStreamSpeechToTextError: 1 5 said"), 1);
}

TEST_F(ServicesTest, CallbacksFromManyThreadsKeepTheirOrderAndOutlastTheQuit) {
  Listen();
  // Each callback insists on the number right after its last one, so a lost, repeated or swapped
  // event raises a script error. The two threads are counted apart, as there is no fixed order
  // between them.
  Lua(R"(last = { 0, 0 }
         local function count(i, n) assert(n == last[i] + 1) last[i] = n end
         account.DidLogoutFinishedCallback = function(n) count(1, n) end
         push.DidRegisterFinishCallback = function(token) count(2, tonumber(token)) end)");
  const auto logout = Registered<CAccountDidLogoutFinished>("CAccountDidLogoutFinished");
  const auto token = Registered<CRemotePushRegisterFinish>("CRemotePushRegisterFinish");
  // The loop runs until the jthread is destroyed, which requests the stop and then joins. The
  // numbers start at 1 to match the zeros in `last`.
  const auto keepRaising = [](auto raise) {
    return std::jthread([raise](std::stop_token stop) {
      for (int n = 1; !stop.stop_requested(); ++n) {
        raise(n);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
      }
    });
  };
  const std::jthread threads[] = {keepRaising(logout), keepRaising([=](int n) { token(std::to_string(n).c_str()); })};
  // The stored number is written when the callback is raised and the script hears of it later, so
  // it may run ahead of last[1] but never fall behind.
  StepUntil("account.logoutFrom >= last[1] and Zarn.RemotePush.m_token and last[1] > 50 and last[2] > 50");
  // The host closes while both threads are still raising callbacks; they are stopped only at the
  // end of the test.
  application.reset();
  // The registered functions can still be called once the host is gone, and have to return without
  // needing it.
  logout(0);
  token("late");
}

}  // namespace
