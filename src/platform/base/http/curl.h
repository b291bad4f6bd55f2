#pragma once

#include <curl/curl.h>

#include "platform/base/shared_library.h"

/// The entries of libcurl that the transport uses. It is loaded with the first transfer, because linking it and the
/// thirty libraries behind it would take a sixth of the start-up.
namespace Curl {

inline SharedLibrary library("curl", ".4");

#define CURL_ENTRY(name) inline const LibraryEntry<decltype(curl_##name)> name(library, "curl_" #name)
CURL_ENTRY(easy_cleanup);
CURL_ENTRY(easy_init);
CURL_ENTRY(easy_setopt);
CURL_ENTRY(easy_strerror);
CURL_ENTRY(global_init);
CURL_ENTRY(multi_add_handle);
CURL_ENTRY(multi_cleanup);
CURL_ENTRY(multi_info_read);
CURL_ENTRY(multi_init);
CURL_ENTRY(multi_perform);
CURL_ENTRY(multi_poll);
CURL_ENTRY(multi_remove_handle);
CURL_ENTRY(multi_strerror);
CURL_ENTRY(multi_wakeup);
CURL_ENTRY(slist_append);
CURL_ENTRY(slist_free_all);
#undef CURL_ENTRY

}  // namespace Curl
