/* The native core: everything that "libzarncore.so" gives the host. This is the contract for a core on any platform.
 *
 * The host finds each entry by name at its first call, so a core may leave out a family that its games never use,
 * except for the Init and SetCallback entries, which the service hub calls for every family.
 *
 * Texts are UTF-8 and end with NUL. An argument may be NULL and is valid only during the call, in both directions.
 * A `char*` result is NULL or comes from malloc; the host frees it. A flag is an int, and only 1 is true.
 *
 * The host calls from its main thread, except that a crash report may come from the failing thread and that a
 * dictionary given to a callback is read on the callback's thread. The core may raise a callback on any thread and at
 * any time, even inside the entry that registers it. A later SetCallback replaces an earlier one.
 *
 * Misspelt names are part of the contract. */
#ifndef ZARNCORE_H
#define ZARNCORE_H

#include "zarncore/account.h"
#include "zarncore/bridge.h"
#include "zarncore/notices.h"
#include "zarncore/promotion.h"
#include "zarncore/voice.h"

#endif
