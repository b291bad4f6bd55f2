/* The account and sign-in service. Logout sources, query results, codes, keys and function names are agreed between
 * the scripts and the core; the host passes them through. */
#ifndef ZARNCORE_ACCOUNT_H
#define ZARNCORE_ACCOUNT_H

#include "api.h"

/* A login has failed when `error` is neither NULL nor empty, whatever the code. */
typedef void CAccountDidLoginFinished(int errorCode, const char* error);
typedef void CAccountDidLoginCancel(void);
typedef void CAccountDidLogoutFinished(int from);
/* A binding has failed when `code` is not 0, whatever the text. */
typedef void CAccountDidBindingFinished(const char* result, int code);
typedef void CAccountDidAntiAddictionQueryFinished(int result);

/* Called in this order whenever the host makes an account bridge, which may be more than once. */
ZARN_API void CAccountInit(void);
ZARN_API void CAccountSetCallback(CAccountDidLoginFinished*, CAccountDidLoginCancel*, CAccountDidLogoutFinished*,
                                  CAccountDidBindingFinished*, CAccountDidAntiAddictionQueryFinished*);

/* The scripts begin and end their use of the service. */
ZARN_API void CAccountPrepare(void);
ZARN_API void CAccountClean(void);
/* Flags: this is the built-in service, not a store's; it has a user centre; it has an exit window. */
ZARN_API int CAccountIsDefault(void);
ZARN_API int CAccountHasUserCenter(void);
ZARN_API int CAccountHasExitWindow(void);

/* Of the account that is signed in, and of the application as the service knows it. */
ZARN_API char* CAccountGetId(void);
ZARN_API char* CAccountGetSessionId(void);
ZARN_API char* CAccountGetAppId(void);
ZARN_API char* CAccountGetAppKey(void);

/* Ends with DidLoginFinished or DidLoginCancel. */
ZARN_API void CAccountLogin(void);
/* Ends with DidLogoutFinished. */
ZARN_API void CAccountLogout(void);
/* Lets the user choose another account; reports as a logout and a login do. */
ZARN_API void CAccountSwtichAccount(void);
/* Ends with DidBindingFinished. */
ZARN_API void CAccountBindingAccount(void);
/* Ends with DidAntiAddictionQueryFinished. */
ZARN_API void CAccountDoAntiAddictionQuery(void);

/* The service's own screens: user centre, forum, application centre, toolbar, terms of use and exit window. */
ZARN_API void CAccountGotoUserCetner(void);
ZARN_API void CAccountGotoBBS(void);
ZARN_API void CAccountGotoEnterAPPCetner(void);
ZARN_API void CAccountShowToolbar(int visible);
ZARN_API void CAccountShowToolbarWithPlace(int visible, int place);
ZARN_API void CAccountShowDealView(void);
ZARN_API void CAccountUseSDKExitWindow(void);
/* The game is about to exit. */
ZARN_API void CAccountApplicationExit(void);

/* Free-form values. */
ZARN_API char* CAccountGetOtherInfo(const char* key);
ZARN_API void CAccountSetOtherInfo(const char* key, const char* value);

/* A call by name, in four steps: begin, one for each parameter, call, end. */
ZARN_API void CAccountCallFuntionBegin(void);
ZARN_API void CAccountAddFunctionParam(const char* key, const char* value);
ZARN_API void CAccountCallFunction(const char* name);
ZARN_API void CAccountCallFunctionEnd(void);

/* The sync parameters, a second store. The dictionary stays the core's; the host reads it at once. */
ZARN_API void CAccountSetSyncParam(const char* key, const char* value);
ZARN_API char* CAccountGetSyncParam(const char* key);
ZARN_API CDictionary* CAccountGetAllSyncParam(void);
ZARN_API void CAccountCleanSyncParam(void);

#endif
