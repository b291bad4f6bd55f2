/* What only the desktop core has: the means for a test to watch it and to choose its outcomes. The host calls none of
 * these. Whatever they set lasts until CCoreDetach. */
#ifndef ZARNCORE_DESKTOP_H
#define ZARNCORE_DESKTOP_H

#include "api.h"

/* Receives each call of a service or of Java, on the caller's thread, with its arguments as JSON:
 * CShareShareText("hello",2). */
typedef void CDesktopWatcher(void* context, const char* call);
ZARN_API void CDesktopWatch(CDesktopWatcher* watcher, void* context);

/* As the code of a login's outcome: the user cancels. As that of showing an ad: the user leaves before the reward. */
enum { ZARN_DESKTOP_CANCELLED = -1000000 };

/* The next call of `operation`, an entry or a Java method, ends with this code and text in place of its success.
 * They go to its callback, or are its result: a flag is the code, a Java number is read from the text. For
 * "RequestPermission" a code other than 0 is a denial. */
ZARN_API void CDesktopSetOutcome(const char* operation, int code, const char* text);

/* The function that the host registered, such as "CAccountDidLogoutFinished", or NULL: for raising it unasked. */
typedef void CDesktopCallback(void);
ZARN_API CDesktopCallback* CDesktopFindCallback(const char* name);

#endif
