/* Dictionaries and the Java bridge. */
#ifndef ZARNCORE_BRIDGE_H
#define ZARNCORE_BRIDGE_H

#include <stdint.h>

#include "api.h"

/* The host fills a new dictionary, passes it to exactly one entry and never frees it: that entry does. */
ZARN_API CDictionary* CDictionaryMake(void);
ZARN_API void CDictionaryAdd(CDictionary* dictionary, const char* key, const char* value);

/* A new iterator before the first entry. It, and the keys that it gives, last as long as the dictionary. */
ZARN_API void* CDictionayAllKeys(CDictionary* dictionary);
/* Flag: whether an entry is left. */
ZARN_API int CDictionayHasNext(CDictionary* dictionary, void* iterator);
/* The key of the next entry, which the iterator then leaves behind. */
ZARN_API void* CDictionayNextKey(CDictionary* dictionary, void* iterator);
/* The text of such a key, and the value under it. */
ZARN_API char* Safe2String(void* key);
ZARN_API char* CDictionayNextStringValue(CDictionary* dictionary, void* iterator, void* key);

/* Java calls a host operation, such as ("Zarn.PermissionManager", "OnPermissionGranted"). The dictionary stays the
 * core's; docs/native_services.md lists the operations. */
typedef void CNativeBridgeCallback(const char* className, const char* methodName, CDictionary* parameters);
ZARN_API void CNativeBridgeSetCallback(CNativeBridgeCallback* callback);

/* Each calls a static Java method and gives its result. Class names are in slash form: "com/zarn/lib/Device". */
ZARN_API void CNativeBridgeCallStaticVoidMethod(const char* className, const char* methodName, CDictionary* map);
ZARN_API int CNativeBridgeCallStaticIntMethod(const char* className, const char* methodName, CDictionary* map);
ZARN_API float CNativeBridgeCallStaticFloatMethod(const char* className, const char* methodName, CDictionary* map);
ZARN_API int64_t CNativeBridgeCallStaticLongMethod(const char* className, const char* methodName, CDictionary* map);
ZARN_API double CNativeBridgeCallStaticDoubleMethod(const char* className, const char* methodName, CDictionary* map);
ZARN_API char* CNativeBridgeCallStaticStringMethod(const char* className, const char* methodName, CDictionary* map);
ZARN_API int CNativeBridgeCallStaticBoolMethod(const char* className, const char* methodName, CDictionary* map);

/* The three below are optional: the host calls those that exist. */

/* Before any other entry: an application has begun, with that writable folder. */
ZARN_API void CCoreAttach(const char* writableFolder);
/* The application is ending. When this returns, the core's threads have stopped. */
ZARN_API void CCoreDetach(void);
/* Calls a method without arguments of the current activity. */
ZARN_API void CCoreCallActivityMethod(const char* methodName);

#endif
