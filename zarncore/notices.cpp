// Analytics events, notifications and crash reports go to the journal and nowhere else.

#include "call.h"

using namespace Desktop;

namespace {

// Names the store by a pointer to member, because the session itself can be reached only through
// Locked. This is the same store that CGameAnalyticsSetOtherInfo writes.
void Commit(const Call& call) { call.Record(&Session::analyticsInfo); }

}  // namespace

char* CGameAnalyticsGetOtherInfo(const char* key) { return THIS_CALL(key).Read(&Session::analyticsInfo); }
void CGameAnalyticsSetOtherInfo(const char* key, const char* value) {
  THIS_CALL(key, value).Write(&Session::analyticsInfo);
}

void CGameAnalyticsCommitRoleRegister(const char* accountId) { Commit(THIS_CALL(accountId)); }
void CGameAnalyticsCommitRoleInfo() { Commit(THIS_CALL()); }
void CGameAnalyticsCommitPurchaseRequest(const char* eventName) { Commit(THIS_CALL(eventName)); }
void CGameAnalyticsCommitPurchaseSuccess(const char* eventName) { Commit(THIS_CALL(eventName)); }
void CGameAnalyticsCommitCoinUse(const char* item, int count, double price) { Commit(THIS_CALL(item, count, price)); }
void CGameAnalyticsCommitItemUse(const char* item, int count) { Commit(THIS_CALL(item, count)); }
void CGameAnalyticsRoleLevelUpgrade(int level) { Commit(THIS_CALL(level)); }
void CGameAnalyticsRoleNameUpdate(const char* name) { Commit(THIS_CALL(name)); }
void CGameAnalyticsCommitCustomEvent(const char* eventId, CDictionary* data) { Commit(THIS_CALL(eventId, data)); }
void CGameAnalyticsCommitMissionBegin(const char* missionId) { Commit(THIS_CALL(missionId)); }
void CGameAnalyticsCommitMissionEnd(const char* missionId) { Commit(THIS_CALL(missionId)); }
void CGameAnalyticsCommitMissionFailed(const char* missionId, const char* cause) {
  Commit(THIS_CALL(missionId, cause));
}
void CGameAnalyticsCommitReward(double amount, const char* reason) { Commit(THIS_CALL(amount, reason)); }

void CLocalPushPrepare() { THIS_CALL(); }
// Starts no timer, and the session keeps no list of scheduled keys, so cancelling an unknown key
// is handled like cancelling a known one.
void CLocalPushSetPush(const char* key, const char* title, const char* content, const char* time, int repeatUnit) {
  THIS_CALL(key, title, content, time, repeatUnit).Record(&Session::pushInfo);
}
void CLocalPushCancelPush(const char* key) { THIS_CALL(key).Record(&Session::pushInfo); }
void CLocalPushSetOtherInfo(const char* key, const char* value) { THIS_CALL(key, value).Write(&Session::pushInfo); }
// No state links these four calls: the parameters do not enter pushInfo, and neither their order
// nor their pairing is checked.
void CLocalPushCallFuntionBegin() { THIS_CALL(); }
void CLocalPushAddFunctionParam(const char* key, const char* value) { THIS_CALL(key, value); }
void CLocalPushCallFunction(const char* name) { THIS_CALL(name); }
void CLocalPushCallFunctionEnd() { THIS_CALL(); }

void CRemotePushInit() { THIS_CALL(); }
void CRemotePushSetCallback(CRemotePushRegisterFinish* didRegister) {
  Register("CRemotePushRegisterFinish", didRegister);
  THIS_CALL();
}
// The default token is "desktop-" and 32 random digits, 40 characters in all, drawn anew for each
// registration. A chosen outcome replaces it with its text; its code is not used, as the callback
// has no place for one.
void CRemotePushRegisterPush() {
  Raise("CRemotePushRegisterFinish", THIS_CALL().Chosen().value_or(Outcome{0, "desktop-" + RandomDigits()}).text);
}
void CRemotePushUnregisterPush() { THIS_CALL(); }

void CBugReportPrepare() { THIS_CALL(); }
void CBugReportSetUserIdentifier(const char* userId) {
  THIS_CALL(userId);
  // A statement of its own, after the call has been reported: the session's mutex is not
  // recursive, and reaching the watcher needs it too.
  Locked()->reportInfo["userId"] = ToText(userId);
}
// Shares its store with the user identifier and the tag, so the keys "userId" and "tag" overwrite
// those, and the other way round.
void CBugReportSetUserValue(const char* key, const char* value) { THIS_CALL(key, value).Write(&Session::reportInfo); }
void CBugReportSetTag(int tag) {
  THIS_CALL(tag);
  // The store holds only text, so tag 7 is kept as "7".
  Locked()->reportInfo["tag"] = std::to_string(tag);
}
// `terminate` is just one more recorded argument; the process is not ended here. The report is not
// handed to Post, since the host may end the process as soon as this returns.
void CBugReportReportExceptionWithCategory(int category, const char* name, const char* reason, const char* callStack,
                                           const char* extraInfo, int terminate) {
  THIS_CALL(category, name, reason, callStack, extraInfo, terminate).Record(&Session::reportInfo);
}
