#include "system_opener.h"

#include <gio/gio.h>

#include <iostream>

#include "addresses.h"
#include "diagnostics.h"
#include "owned.h"
#include "texts.h"

namespace toquelin {
namespace {

void reportLaunch(GObject*, GAsyncResult* result, gpointer addressCopy) {
  // Takes over the copy made by openWithSystem, so it is freed whether the launch succeeded or
  // not.
  const Owned<char> address(static_cast<char*>(addressCopy));
  GError* rawError = nullptr;
  if (!g_app_info_launch_default_for_uri_finish(result, &rawError)) {
    const Owned<GError> error(rawError);
    writeLine(std::cerr, std::string("Impossible d'ouvrir l'adresse ") + address.get() + " : " +
                             error->message);
  }
}

// The program started gets the desktop's language list back, not the one that chose the
// shell's own language.
Owned<GAppLaunchContext> desktopLaunchContext() {
  Owned<GAppLaunchContext> context(g_app_launch_context_new());
  if (const auto& list = desktopLanguageList()) {
    g_app_launch_context_setenv(context.get(), "LANGUAGE", list->c_str());
  } else {
    g_app_launch_context_unsetenv(context.get(), "LANGUAGE");
  }
  return context;
}

}  // namespace

void openWithSystem(const std::string& address) {
  // Checked here too: this is the last step before another program gets the address.
  if (!isOpenableExternalAddress(address)) {
    writeLine(std::cerr, "Adresse refusée : " + address.substr(0, MAX_ADDRESS_LENGTH));
    return;
  }
  g_app_info_launch_default_for_uri_async(address.c_str(), desktopLaunchContext().get(), nullptr,
                                          reportLaunch, g_strdup(address.c_str()));
}

}  // namespace toquelin
