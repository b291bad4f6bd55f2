// A guest account, whose identifier lasts in the writable folder.

#include <fstream>

#include "call.h"

using namespace Desktop;

namespace {

// Reads the first word of the guest file, or makes a new identifier when the file is missing or
// empty and writes it for the next time. Without a folder nothing is kept, so each call makes
// another.
std::string GuestId(const std::string& folder) {
  const std::string path = folder + "/zarncore-guest.txt";
  std::string id;
  if (!folder.empty() && std::ifstream(path) >> id) return id;
  id = "guest-" + RandomDigits();
  if (!folder.empty()) std::ofstream(path) << id << '\n';
  return id;
}

// Text in the outcome means failure. A cancelled or failed login leaves the session as it was; a
// successful one takes the guest's identifier and draws a new session identifier.
void SignIn(const Outcome& outcome) {
  if (outcome.code == ZARN_DESKTOP_CANCELLED) return Raise("CAccountDidLoginCancel");
  if (!outcome.HasText()) {
    const Locked session;
    session->accountId = GuestId(session->folder);
    session->sessionId = RandomDigits();
  }
  Raise("CAccountDidLoginFinished", outcome.code, outcome.text);
}

void SignOut(int from) {
  const Locked session;
  // With no value here, the getters of the two identifiers give NULL unless an outcome was chosen
  // for them.
  session->accountId = session->sessionId = std::nullopt;
  Raise("CAccountDidLogoutFinished", from);
}

}  // namespace

void CAccountInit() { THIS_CALL(); }

void CAccountSetCallback(CAccountDidLoginFinished* login, CAccountDidLoginCancel* cancel,
                         CAccountDidLogoutFinished* logout, CAccountDidBindingFinished* binding,
                         CAccountDidAntiAddictionQueryFinished* query) {
  // Each name must match the one given to Raise. Registering comes before THIS_CALL, so the
  // callbacks are in place when the watcher hears of this entry.
  Register("CAccountDidLoginFinished", login);
  Register("CAccountDidLoginCancel", cancel);
  Register("CAccountDidLogoutFinished", logout);
  Register("CAccountDidBindingFinished", binding);
  Register("CAccountDidAntiAddictionQueryFinished", query);
  THIS_CALL();
}

void CAccountPrepare() { THIS_CALL(); }
void CAccountClean() { THIS_CALL(); }
// The number is the answer when no outcome was chosen: 1 here, 0 for the two below.
int CAccountIsDefault() { return THIS_CALL().ChosenOr(1).code; }
int CAccountHasUserCenter() { return THIS_CALL().ChosenOr(0).code; }
int CAccountHasExitWindow() { return THIS_CALL().ChosenOr(0).code; }

char* CAccountGetId() { return THIS_CALL().TextOr(&Session::accountId); }
char* CAccountGetSessionId() { return THIS_CALL().TextOr(&Session::sessionId); }
char* CAccountGetAppId() { return THIS_CALL().TextOr("desktop"); }
char* CAccountGetAppKey() { return THIS_CALL().TextOr(""); }

void CAccountLogin() { SignIn(THIS_CALL().ChosenOr(0)); }
void CAccountLogout() { SignOut(THIS_CALL().ChosenOr(0).code); }

void CAccountSwtichAccount() {
  // The chosen outcome belongs to the login half. Even if it is a cancel, the user is signed out
  // first: the logout is reported with source 0, then the cancel.
  const Outcome outcome = THIS_CALL().ChosenOr(0);
  SignOut(0);
  SignIn(outcome);
}

void CAccountBindingAccount() {
  const Outcome outcome = THIS_CALL().ChosenOr(0);
  // The text comes before the code, the reverse of the login callback, as the callback's type
  // demands.
  Raise("CAccountDidBindingFinished", outcome.text, outcome.code);
}

void CAccountDoAntiAddictionQuery() { Raise("CAccountDidAntiAddictionQueryFinished", THIS_CALL().ChosenOr(0).code); }

void CAccountGotoUserCetner() { THIS_CALL(); }
void CAccountGotoBBS() { THIS_CALL(); }
void CAccountGotoEnterAPPCetner() { THIS_CALL(); }
void CAccountShowToolbar(int visible) { THIS_CALL(visible); }
void CAccountShowToolbarWithPlace(int visible, int place) { THIS_CALL(visible, place); }
void CAccountShowDealView() { THIS_CALL(); }
void CAccountUseSDKExitWindow() { THIS_CALL(); }
void CAccountApplicationExit() { THIS_CALL(); }

char* CAccountGetOtherInfo(const char* key) { return THIS_CALL(key).Read(&Session::accountInfo); }
void CAccountSetOtherInfo(const char* key, const char* value) { THIS_CALL(key, value).Write(&Session::accountInfo); }

// These four entries only report themselves to the watcher; none stores a value or raises a
// callback.
void CAccountCallFuntionBegin() { THIS_CALL(); }
void CAccountAddFunctionParam(const char* key, const char* value) { THIS_CALL(key, value); }
void CAccountCallFunction(const char* name) { THIS_CALL(name); }
void CAccountCallFunctionEnd() { THIS_CALL(); }

void CAccountSetSyncParam(const char* key, const char* value) { THIS_CALL(key, value).Write(&Session::syncParameters); }
char* CAccountGetSyncParam(const char* key) { return THIS_CALL(key).Read(&Session::syncParameters); }

CDictionary* CAccountGetAllSyncParam() {
  THIS_CALL();
  const Locked session;
  // The session keeps the dictionary that the host reads. The next call replaces it, so an earlier
  // pointer must not be used after that.
  session->lent.reset(MakeDictionary({session->syncParameters.begin(), session->syncParameters.end()}));
  return session->lent.get();
}

void CAccountCleanSyncParam() {
  THIS_CALL();
  Locked()->syncParameters.clear();
}
