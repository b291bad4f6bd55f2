/* Analytics, notifications and crash reports. */
#ifndef ZARNCORE_NOTICES_H
#define ZARNCORE_NOTICES_H

#include "api.h"

/* Free-form values that describe the role and the order in later events: "RoleId", "Price" and so on. */
ZARN_API char* CGameAnalyticsGetOtherInfo(const char* key);
ZARN_API void CGameAnalyticsSetOtherInfo(const char* key, const char* value);
/* Each commits one event; nothing comes back. */
ZARN_API void CGameAnalyticsCommitRoleRegister(const char* accountId);
ZARN_API void CGameAnalyticsCommitRoleInfo(void);
ZARN_API void CGameAnalyticsCommitPurchaseRequest(const char* eventName);
ZARN_API void CGameAnalyticsCommitPurchaseSuccess(const char* eventName);
ZARN_API void CGameAnalyticsCommitCoinUse(const char* item, int count, double price);
ZARN_API void CGameAnalyticsCommitItemUse(const char* item, int count);
ZARN_API void CGameAnalyticsRoleLevelUpgrade(int level);
ZARN_API void CGameAnalyticsRoleNameUpdate(const char* name);
ZARN_API void CGameAnalyticsCommitCustomEvent(const char* eventId, CDictionary* data);
ZARN_API void CGameAnalyticsCommitMissionBegin(const char* missionId);
ZARN_API void CGameAnalyticsCommitMissionEnd(const char* missionId);
ZARN_API void CGameAnalyticsCommitMissionFailed(const char* missionId, const char* cause);
ZARN_API void CGameAnalyticsCommitReward(double amount, const char* reason);

/* The scripts begin their use of local notifications. */
ZARN_API void CLocalPushPrepare(void);
/* Schedules and cancels the notification of that key. `time` and `repeatUnit` are agreed with the scripts. */
ZARN_API void CLocalPushSetPush(const char* key, const char* title, const char* content, const char* time,
                                int repeatUnit);
ZARN_API void CLocalPushCancelPush(const char* key);
/* Free-form values and a call by name, as in the account service. */
ZARN_API void CLocalPushSetOtherInfo(const char* key, const char* value);
ZARN_API void CLocalPushCallFuntionBegin(void);
ZARN_API void CLocalPushAddFunctionParam(const char* key, const char* value);
ZARN_API void CLocalPushCallFunction(const char* name);
ZARN_API void CLocalPushCallFunctionEnd(void);

typedef void CRemotePushRegisterFinish(const char* token);

/* Called in this order whenever the host makes a remote-notification bridge. */
ZARN_API void CRemotePushInit(void);
ZARN_API void CRemotePushSetCallback(CRemotePushRegisterFinish* didRegister);
/* Ends with `didRegister`, which brings the device's token. */
ZARN_API void CRemotePushRegisterPush(void);
ZARN_API void CRemotePushUnregisterPush(void);

/* The scripts begin their use of crash reports. Reports may come before this. */
ZARN_API void CBugReportPrepare(void);
/* What later reports carry. */
ZARN_API void CBugReportSetUserIdentifier(const char* userId);
ZARN_API void CBugReportSetUserValue(const char* key, const char* value);
ZARN_API void CBugReportSetTag(int tag);
/* Category 4 is a failure of the host and 6 one of a script; the scripts may use others. `name` is never NULL.
 * The process may end as soon as this returns. */
ZARN_API void CBugReportReportExceptionWithCategory(int category, const char* name, const char* reason,
                                                    const char* callStack, const char* extraInfo, int terminate);

#endif
