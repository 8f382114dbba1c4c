/*
 * Passes addresses posted by an injected script to the system's opener. Installation puts the
 * script and its message handler in one separate script world; from then on each message reaches
 * the signal callback, which checks the view's page and the message's type before it opens
 * anything.
 */
#include "link_diversion.h"

#include <iostream>
#include <string>

#include "addresses.h"
#include "diagnostics.h"
#include "link_diversion_script.h"
#include "owned.h"
#include "system_opener.h"

namespace toquelin {
namespace {

constexpr const char* SCRIPT_WORLD = "toquelin-links";
constexpr const char* HANDLER_NAME = "openAddress";

void onOpenAddress(WebKitUserContentManager*, WebKitJavascriptResult* message,
                   gpointer viewPointer) {
  auto* view = static_cast<WebKitWebView*>(viewPointer);
  const char* pageUri = webkit_web_view_get_uri(view);
  // The address tested is the view's own, not that of the frame that posted; it is null before a
  // first load.
  if (!pageUri || !isAppUri(pageUri)) {
    writeLine(std::cerr, "Demande d'ouverture ignorée : la page n'est pas celle de l'application");
    return;
  }
  JSCValue* value = webkit_javascript_result_get_js_value(message);
  if (!jsc_value_is_string(value)) return;
  const Owned<char> address(jsc_value_to_string(value));
  openWithSystem(address.get());
}

}  // namespace

void installLinkDiversion(WebKitWebView* view) {
  WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(view);
  const Owned<WebKitUserScript> script(webkit_user_script_new_for_world(
      LINK_DIVERSION_SCRIPT, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, SCRIPT_WORLD, nullptr, nullptr));
  webkit_user_content_manager_add_script(manager, script.get());
  // Connected before the registration, so no message can arrive with nobody listening.
  g_signal_connect_object(manager,
                          (std::string("script-message-received::") + HANDLER_NAME).c_str(),
                          G_CALLBACK(onOpenAddress), view, GConnectFlags{});
  webkit_user_content_manager_register_script_message_handler_in_world(manager, HANDLER_NAME,
                                                                       SCRIPT_WORLD);
}

}  // namespace toquelin
