#include "page_language.h"

#include <string>

#include "owned.h"
#include "webkit_versions.h"

namespace toquelin {
namespace {

std::string settingScript(Language language) {
  return "window.toquelinLanguage = '" + std::string(codeOf(language)) + "';";
}

}  // namespace

void givePageLanguage(WebKitWebView* view, Language language) {
  WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(view);
  // The only user script of the view: the previous language's goes.
  webkit_user_content_manager_remove_all_scripts(manager);
  // Run before any script of the page; the help frame inside it needs no language of its own.
  const Owned<WebKitUserScript> script(
      webkit_user_script_new(settingScript(language).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
  webkit_user_content_manager_add_script(manager, script.get());
}

void switchPageLanguage(WebKitWebView* view, Language language) {
  givePageLanguage(view, language);
  const std::string code(codeOf(language));
  runInPage(view, settingScript(language) +
                      " window.dispatchEvent(new CustomEvent('toquelin-language', { detail: '" +
                      code + "' }));");
}

}  // namespace toquelin
