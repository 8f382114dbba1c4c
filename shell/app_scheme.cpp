/*
 * Answers WebKit's requests on the app's scheme from the asset store. Registration ties one
 * handler to the context; the handler turns away foreign addresses, gets status, body and header
 * values from respondToRequest, and finishes the request once, with either an error or a full
 * response. The body is handed over by move, so everything derived from its text is computed
 * first.
 */
#include "app_scheme.h"

#include <iostream>
#include <string>

#include "addresses.h"
#include "asset_response.h"
#include "content_policy.h"
#include "diagnostics.h"
#include "owned.h"
#include "webkit_versions.h"

namespace toquelin {
namespace {

void failRequest(WebKitURISchemeRequest* request, const std::string& diagnostic) {
  writeLine(std::cerr, diagnostic);
  Owned<GError> error(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, diagnostic.c_str()));
  webkit_uri_scheme_request_finish_error(request, error.get());
}

// A missing header becomes "", which lacks the "bytes=" prefix and so asks for the whole file.
std::string rangeHeaderOf(WebKitURISchemeRequest* request) {
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
  const char* range = headers ? soup_message_headers_get_one(headers, "Range") : nullptr;
  return range ? range : "";
}

// Compares only the start, because the type goes on with "; charset=utf-8".
bool isPage(const AssetResponse& answer) { return answer.contentType.starts_with("text/html"); }

// The string is moved to the heap before its data pointer is taken, since moving a short string
// changes that address. The GBytes then owns it: the stream may still be reading after the handler
// returns, and the string is deleted with the last reference.
Owned<GBytes> bytesOf(std::string&& body) {
  auto* kept = new std::string(std::move(body));
  return Owned<GBytes>(g_bytes_new_with_free_func(
      kept->data(), kept->size(), [](gpointer text) { delete static_cast<std::string*>(text); },
      kept));
}

void serveRequest(WebKitURISchemeRequest* request, gpointer) {
  const std::string uri = webkit_uri_scheme_request_get_uri(request);
  if (!isAppUri(uri)) {
    failRequest(request, "Adresse inconnue de l'application : " + uri);
    return;
  }
  const char* path = webkit_uri_scheme_request_get_path(request);
  AssetResponse answer = respondToRequest(path ? path : "", rangeHeaderOf(request));
  // An absent asset fails the load, as a missing file does; other failures (a damaged
  // entry, a range outside the file) are answered with their status.
  if (answer.status == 404) {
    failRequest(request, answer.diagnostic);
    return;
  }
  if (!answer.diagnostic.empty()) writeLine(std::cerr, answer.diagnostic);
  // A page's policy allows the inline elements it holds; any other answer allows none, so
  // that nothing served in part or in error runs as a page.
  const bool wholePage = answer.status == 200 && isPage(answer);
  const std::string policy = contentSecurityPolicy(wholePage ? answer.body : std::string_view());

  // Must be read before the next line moves the body away.
  const gint64 length = static_cast<gint64>(answer.body.size());
  const Owned<GBytes> bytes = bytesOf(std::move(answer.body));
  Owned<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
  Owned<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(stream.get(), length));
  webkit_uri_scheme_response_set_status(response.get(), static_cast<guint>(answer.status), nullptr);
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Accept-Ranges", "bytes");
  soup_message_headers_append(headers, "Content-Security-Policy", policy.c_str());
  if (!answer.contentRange.empty()) {
    soup_message_headers_append(headers, "Content-Range", answer.contentRange.c_str());
  }
  if (!answer.contentType.empty()) {
    soup_message_headers_append(headers, "Content-Type", answer.contentType.c_str());
    webkit_uri_scheme_response_set_content_type(response.get(), answer.contentType.c_str());
  }
  // The response takes ownership of `headers`, so they are not released here.
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace

void registerAppScheme(WebKitWebContext* context) {
  // A string_view promises no terminating null, which the C calls below need.
  const std::string scheme(APP_SCHEME);
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), serveRequest, nullptr, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  allowFetchesWithinScheme(security, scheme.c_str());
}

}  // namespace toquelin
