// There is no Java on a desktop. This answers the methods that the host calls; any other gives 0, false or no text.

#include <sys/utsname.h>

#include <cstdlib>

#include "call.h"

using namespace Desktop;

namespace {

// The lambda copies the two pointers, not the strings, and runs later on the core's thread, so
// callers must pass literals. The callback is looked up when the work runs, and the dictionary is
// released once it returns.
void CallHost(const char* className, const char* methodName) {
  Post([=] {
    const auto callback = reinterpret_cast<CNativeBridgeCallback*>(CDesktopFindCallback("CNativeBridgeCallback"));
    CDictionary* parameters = CDictionaryMake();
    if (callback) callback(className, methodName, parameters);
    TakeDictionary(parameters);
  });
}

// The call is reported before the null check, so a watcher sees it even when a name is missing;
// the answer is then an empty Outcome. An outcome is looked up under the Java method's name, not
// under the entry's.
Outcome Answer(const char* entry, const char* className, const char* methodName, CDictionary* map) {
  Call(entry, "className, methodName, map", className, methodName, map);
  if (!className || !methodName) return {};
  const std::optional<Outcome> chosen = Call::TakeOutcome(methodName);
  const std::string method = std::string(className) + "." + methodName;

  if (method == "com/tavon/brivo/PermissionManager.RequestPermission") {
    // The host hears of the permission through a posted callback: code 0 or no chosen outcome
    // grants it, code 3 denies it. The chosen outcome is also returned below.
    CallHost("Zarn.PermissionManager", chosen && chosen->code != 0 ? "OnPermissionDenied" : "OnPermissionGranted");
  } else if (method == "com/zarn/lib/SplashManager.onFirstFrameFinish") {
    CallHost("Zarn.SlashManager", "OnAllSplashFinish");
  } else if (utsname system; method == "com/zarn/lib/Device.determineTermuxArchName" && uname(&system) == 0) {
    // A chosen outcome wins over the machine name. If uname fails, this falls through to the plain
    // answer.
    return chosen.value_or(Outcome{0, system.machine});
  }
  return chosen.value_or(Outcome{});
}

// Numbers come from the text alone. After CDesktopSetOutcome("m", 5, "42") an int method m gives
// 42, while a bool method gives 5. Without text the number is 0.
std::string Digits(const Outcome& answer) { return answer.text.value_or("0"); }

}  // namespace

// Registering first lets a watcher that looks the callback up during this call find it.
void CNativeBridgeSetCallback(CNativeBridgeCallback* callback) {
  Register("CNativeBridgeCallback", callback);
  THIS_CALL();
}

void CNativeBridgeCallStaticVoidMethod(const char* className, const char* methodName, CDictionary* map) {
  Answer(__func__, className, methodName, map);
}

int CNativeBridgeCallStaticIntMethod(const char* className, const char* methodName, CDictionary* map) {
  return std::atoi(Digits(Answer(__func__, className, methodName, map)).c_str());
}

float CNativeBridgeCallStaticFloatMethod(const char* className, const char* methodName, CDictionary* map) {
  return std::strtof(Digits(Answer(__func__, className, methodName, map)).c_str(), nullptr);
}

int64_t CNativeBridgeCallStaticLongMethod(const char* className, const char* methodName, CDictionary* map) {
  return std::atoll(Digits(Answer(__func__, className, methodName, map)).c_str());
}

double CNativeBridgeCallStaticDoubleMethod(const char* className, const char* methodName, CDictionary* map) {
  return std::atof(Digits(Answer(__func__, className, methodName, map)).c_str());
}

char* CNativeBridgeCallStaticStringMethod(const char* className, const char* methodName, CDictionary* map) {
  return ToResult(Answer(__func__, className, methodName, map).text);
}

// The code is returned as it is, not reduced to 0 or 1.
int CNativeBridgeCallStaticBoolMethod(const char* className, const char* methodName, CDictionary* map) {
  return Answer(__func__, className, methodName, map).code;
}

void CCoreCallActivityMethod(const char* methodName) { THIS_CALL(methodName); }
