// The libcurl functions the web client calls, loaded from the library on first use (see
// LazyLibrary): a run that never goes on the network loads none of libcurl and its TLS,
// Kerberos and LDAP libraries.
#include <curl/curl.h>

#include <cstdarg>

#include "engine/platform/LazyLibrary.h"

namespace {

engine::LazyLibrary& Curl() {
    static engine::LazyLibrary library({"libcurl.so.4"});
    return library;
}

}  // namespace

TESSERA_LAZY_FUNCTION(Curl, void, curl_easy_cleanup, (CURL * curl), (curl))
TESSERA_LAZY_FUNCTION(Curl, CURL*, curl_easy_init, (void), ())
TESSERA_LAZY_FUNCTION(Curl, const char*, curl_easy_strerror, (CURLcode code), (code))
TESSERA_LAZY_FUNCTION(Curl, CURLcode, curl_global_init, (long flags), (flags))
TESSERA_LAZY_FUNCTION(Curl, CURLMcode, curl_multi_add_handle,
                      (CURLM * multi_handle, CURL* curl_handle), (multi_handle, curl_handle))
TESSERA_LAZY_FUNCTION(Curl, CURLMcode, curl_multi_cleanup, (CURLM * multi_handle), (multi_handle))
TESSERA_LAZY_FUNCTION(Curl, CURLMsg*, curl_multi_info_read,
                      (CURLM * multi_handle, int* msgs_in_queue), (multi_handle, msgs_in_queue))
TESSERA_LAZY_FUNCTION(Curl, CURLM*, curl_multi_init, (void), ())
TESSERA_LAZY_FUNCTION(Curl, CURLMcode, curl_multi_perform,
                      (CURLM * multi_handle, int* running_handles), (multi_handle, running_handles))
TESSERA_LAZY_FUNCTION(Curl, CURLMcode, curl_multi_poll,
                      (CURLM * multi_handle, struct curl_waitfd extra_fds[],
                       unsigned int extra_nfds, int timeout_ms, int* ret),
                      (multi_handle, extra_fds, extra_nfds, timeout_ms, ret))
TESSERA_LAZY_FUNCTION(Curl, CURLMcode, curl_multi_remove_handle,
                      (CURLM * multi_handle, CURL* curl_handle), (multi_handle, curl_handle))
TESSERA_LAZY_FUNCTION(Curl, const char*, curl_multi_strerror, (CURLMcode code), (code))
TESSERA_LAZY_FUNCTION(Curl, struct curl_slist*, curl_slist_append,
                      (struct curl_slist * list, const char* data), (list, data))
TESSERA_LAZY_FUNCTION(Curl, void, curl_slist_free_all, (struct curl_slist * list), (list))

// The two calls that take one argument of the option's type: the option's number says which
// type it is (curl.h's CURLOPTTYPE_ ranges), so the argument is passed on as what it is.
extern "C" CURLcode(curl_easy_setopt)(CURL* curl, CURLoption option, ...) {
    static const auto real =
        reinterpret_cast<CURLcode (*)(CURL*, CURLoption, ...)>(Curl().Require("curl_easy_setopt"));
    va_list args;
    va_start(args, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = real(curl, option, va_arg(args, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        result = real(curl, option, va_arg(args, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        result = real(curl, option, va_arg(args, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        result = real(curl, option, va_arg(args, curl_off_t));
    else
        result = real(curl, option, va_arg(args, void*));
    va_end(args);
    return result;
}

// Every query writes its answer through the one pointer it is given.
extern "C" CURLcode(curl_easy_getinfo)(CURL* curl, CURLINFO info, ...) {
    static const auto real =
        reinterpret_cast<CURLcode (*)(CURL*, CURLINFO, ...)>(Curl().Require("curl_easy_getinfo"));
    va_list args;
    va_start(args, info);
    void* answer = va_arg(args, void*);
    va_end(args);
    return real(curl, info, answer);
}
