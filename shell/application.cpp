#include "application.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <array>
#include <iostream>
#include <string>

#include "addresses.h"
#include "asset_store.h"
#include "diagnostics.h"
#include "menu_handler.h"
#include "owned.h"
#include "recovering_page.h"
#include "session_export.h"
#include "show_when_loaded.h"
#include "sound_server_clients.h"
#include "web_view.h"
#include "window_fit.h"
#include "window_icons.h"
#include "work_area.h"

namespace toquelin {
namespace {

constexpr const char* APPLICATION_ID = "fr.toquelin.Toquelin";
constexpr const char* MAIN_TITLE = "Toquelin";
constexpr const char* HELP_TITLE = "Guide d'utilisation - Toquelin";
// The page gets the full 1200 × 700; the menu bar sits above it, as on systems whose
// menu lies outside the window's client area.
constexpr int MAIN_VIEW_WIDTH = 1200;
constexpr int MAIN_VIEW_HEIGHT = 700;
constexpr int HELP_VIEW_WIDTH = 900;
constexpr int HELP_VIEW_HEIGHT = 700;
constexpr const char* MENU_ACTION = "menu";
// In the window's place when its page keeps ending (see page_recovery.h).
constexpr const char* MAIN_CRASH_TITLE = "La page de Toquelin s'est arrêtée";
constexpr const char* MAIN_CRASH_TEXT =
    "Elle s'est de nouveau arrêtée juste après avoir été rechargée. Rechargez-la pour "
    "réessayer, ou quittez Toquelin.";
constexpr const char* HELP_CRASH_TITLE = "Le guide d'utilisation s'est arrêté";
constexpr const char* HELP_CRASH_TEXT =
    "Il s'est de nouveau arrêté juste après avoir été rechargé. Rechargez-le pour réessayer, "
    "ou fermez cette fenêtre.";
// WebKitWebDriver's "browserName" capability must name this.
constexpr const char* AUTOMATION_NAME = "toquelin";

// The height of the menu bar the main window shows above its view, measured on one made
// from the same menu: the window makes its own only once realized, too late to choose its
// size by.
int menuBarHeight(GMenuModel* menu) {
  const Owned<GtkWidget> bar(GTK_WIDGET(g_object_ref_sink(gtk_menu_bar_new_from_model(menu))));
  gtk_widget_show_all(bar.get());
  int height = 0;
  gtk_widget_get_preferred_height(bar.get(), nullptr, &height);
  return height;
}

class Shell final : public MenuHost {
 public:
  Shell(GtkApplication* application, const LaunchOptions& options)
      : application_(application), options_(options) {}

  void start();
  int exitStatus() const { return exitStatus_; }

  bool helpWindowExists() const override { return helpWindow_ != nullptr; }
  // A help window still waiting for its page is presented when it is shown.
  void presentHelpWindow() override {
    if (gtk_widget_get_visible(helpWindow_)) gtk_window_present(GTK_WINDOW(helpWindow_));
  }
  std::string createHelpWindow() override;
  void quit(int status) override {
    exitStatus_ = status;
    g_application_quit(G_APPLICATION(application_));
  }

 private:
  void createMainWindow();
  bool setUpMenu();
  void fitMainWindowToScreen();
  void enableAutomation();

  static void onMenuAction(GSimpleAction*, GVariant* parameter, gpointer self);
  static void onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session,
                                  gpointer self);
  static WebKitWebView* onCreateAutomatedView(WebKitAutomationSession*, gpointer self);
  static void onViewClosed(WebKitWebView*, gpointer self);
  static void onHelpWindowDestroyed(GtkWidget*, gpointer self);

  GtkApplication* application_;
  LaunchOptions options_;
  Owned<WebKitWebContext> context_;
  GtkWidget* mainWindow_ = nullptr;
  WebKitWebView* mainView_ = nullptr;
  GtkWidget* helpWindow_ = nullptr;  // cleared when the user closes it
  int exitStatus_ = 0;
};

void Shell::start() {
  context_ = createAppContext();
  if (options_.automation) enableAutomation();
  setDefaultWindowIcons();
  createMainWindow();
  if (!setUpMenu()) {
    quit(1);
    return;
  }
  fitMainWindowToScreen();
  showWhenLoaded(mainWindow_, mainView_, "main");
}

void Shell::createMainWindow() {
  mainWindow_ = gtk_application_window_new(application_);
  GtkWindow* window = GTK_WINDOW(mainWindow_);
  gtk_window_set_title(window, MAIN_TITLE);
  gtk_window_set_role(window, "main");
  gtk_window_set_resizable(window, FALSE);
  gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  mainView_ = createAppView(context_.get(), options_.automation);
  offerSessionExport(window, mainView_);
  gtk_widget_set_size_request(GTK_WIDGET(mainView_), MAIN_VIEW_WIDTH, MAIN_VIEW_HEIGHT);
  addRecoveringPage(mainWindow_, mainView_, "main", appUri(MAIN_PAGE_PATH),
                    {MAIN_CRASH_TITLE, MAIN_CRASH_TEXT, "_Quitter", [this] { quit(0); }});
  if (options_.automation) g_signal_connect(mainView_, "close", G_CALLBACK(onViewClosed), this);
#ifdef TOQUELIN_REPORT_PAGE_LOAD
  // Only in the benchmark's build: marks the moment the start-up time is measured to.
  g_signal_connect(mainView_, "load-changed",
                   G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event) {
                     if (event == WEBKIT_LOAD_FINISHED)
                       writeLine(std::cerr, "Page principale chargée");
                   }),
                   nullptr);
#endif
  connectToSoundServer(mainView_);
  webkit_web_view_load_uri(mainView_, appUri(MAIN_PAGE_PATH).c_str());
}

// Returns false, after a line on standard error, when the menu cannot be built.
bool Shell::setUpMenu() {
  writeLine(std::cout, MENU_BUILD_STARTED);
  Owned<GMenu> items(g_menu_new());
  for (const MenuItem& item : MENU_ITEMS) {
    const std::string accelerator(item.accelerator);
    guint key = 0;
    GdkModifierType modifiers{};
    gtk_accelerator_parse(accelerator.c_str(), &key, &modifiers);
    if (key == 0) {
      writeLine(std::cerr, "Erreur création du menu : raccourci invalide " + accelerator);
      return false;
    }
    Owned<GMenuItem> entry(g_menu_item_new(std::string(item.text).c_str(), nullptr));
    g_menu_item_set_action_and_target_value(entry.get(),
                                            (std::string("app.") + MENU_ACTION).c_str(),
                                            g_variant_new_string(std::string(item.id).c_str()));
    g_menu_append_item(items.get(), entry.get());
  }
  Owned<GMenu> menuBar(g_menu_new());
  g_menu_append_submenu(menuBar.get(), std::string(MENU_TITLE).c_str(), G_MENU_MODEL(items.get()));
  writeLine(std::cout, MENU_BUILD_SUCCEEDED);

  Owned<GSimpleAction> action(g_simple_action_new(MENU_ACTION, G_VARIANT_TYPE_STRING));
  g_signal_connect(action.get(), "activate", G_CALLBACK(onMenuAction), this);
  g_action_map_add_action(G_ACTION_MAP(application_), G_ACTION(action.get()));
  gtk_application_set_menubar(application_, G_MENU_MODEL(menuBar.get()));
  for (const MenuItem& item : MENU_ITEMS) {
    const std::string detailedAction =
        std::string("app.") + MENU_ACTION + "::" + std::string(item.id);
    const std::string accelerator(item.accelerator);
    const std::array<const char*, 2> accelerators = {accelerator.c_str(), nullptr};
    gtk_application_set_accels_for_action(application_, detailedAction.c_str(),
                                          accelerators.data());
  }
  return true;
}

// On a screen too small for it, a small one or a dense one scaled 2×, the window opens
// smaller and its page is zoomed to match, so that all of it shows.
void Shell::fitMainWindowToScreen() {
  const Size frame{FRAME_ALLOWANCE.width, menuBarHeight(gtk_application_get_menubar(application_)) +
                                              FRAME_ALLOWANCE.height};
  const Size workArea = workAreaForNewWindow();
  const WindowFit fit = fitWindow({MAIN_VIEW_WIDTH, MAIN_VIEW_HEIGHT}, frame, workArea);
  if (fit.zoom == 1.0) return;
  gtk_widget_set_size_request(GTK_WIDGET(mainView_), fit.view.width, fit.view.height);
  webkit_web_view_set_zoom_level(mainView_, fit.zoom);
  writeLine(std::cout, fitDiagnostic("main", fit, workArea));
}

std::string Shell::createHelpWindow() {
  // A window without its document would only show an error page.
  if (!hasAsset(HELP_PAGE_PATH)) {
    return "Ressource absente du magasin : " + std::string(HELP_PAGE_PATH);
  }

  helpWindow_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(helpWindow_);
  gtk_window_set_application(window, application_);
  gtk_window_set_title(window, HELP_TITLE);
  gtk_window_set_role(window, "help");
  const Size size = fitResizableWindow({HELP_VIEW_WIDTH, HELP_VIEW_HEIGHT}, FRAME_ALLOWANCE,
                                       workAreaForNewWindow());
  gtk_window_set_default_size(window, size.width, size.height);
  gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  g_signal_connect(helpWindow_, "destroy", G_CALLBACK(onHelpWindowDestroyed), this);
  WebKitWebView* view = createAppView(context_.get(), false);
  addRecoveringPage(
      helpWindow_, view, "help", appUri(HELP_PAGE_PATH),
      {HELP_CRASH_TITLE, HELP_CRASH_TEXT, "_Fermer", [this] { gtk_widget_destroy(helpWindow_); }});
  webkit_web_view_load_uri(view, appUri(HELP_PAGE_PATH).c_str());
  showWhenLoaded(helpWindow_, view, "help");
  return {};
}

void Shell::enableAutomation() {
  webkit_web_context_set_automation_allowed(context_.get(), TRUE);
  g_signal_connect(context_.get(), "automation-started", G_CALLBACK(onAutomationStarted), this);
}

void Shell::onMenuAction(GSimpleAction*, GVariant* parameter, gpointer self) {
  handleMenu(g_variant_get_string(parameter, nullptr), std::cout, *static_cast<Shell*>(self));
}

void Shell::onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session,
                                gpointer self) {
  const Owned<WebKitApplicationInfo> info(webkit_application_info_new());
  webkit_application_info_set_name(info.get(), AUTOMATION_NAME);
  webkit_application_info_set_version(info.get(), TOQUELIN_VERSION_MAJOR, TOQUELIN_VERSION_MINOR,
                                      TOQUELIN_VERSION_PATCH);
  webkit_automation_session_set_application_info(session, info.get());
  g_signal_connect(session, "create-web-view", G_CALLBACK(onCreateAutomatedView), self);
}

WebKitWebView* Shell::onCreateAutomatedView(WebKitAutomationSession*, gpointer self) {
  return static_cast<Shell*>(self)->mainView_;
}

void Shell::onViewClosed(WebKitWebView*, gpointer self) { static_cast<Shell*>(self)->quit(0); }

void Shell::onHelpWindowDestroyed(GtkWidget*, gpointer self) {
  static_cast<Shell*>(self)->helpWindow_ = nullptr;
}

}  // namespace

int runApplication(const LaunchOptions& options) {
  g_set_prgname("toquelin");
  g_set_application_name(MAIN_TITLE);
  Owned<GtkApplication> application(gtk_application_new(APPLICATION_ID, G_APPLICATION_NON_UNIQUE));
  Shell shell(application.get(), options);
  g_signal_connect_swapped(application.get(), "activate",
                           G_CALLBACK(+[](Shell* self) { self->start(); }), &shell);
  const int loopStatus = g_application_run(G_APPLICATION(application.get()), 0, nullptr);
  if (shell.exitStatus() != 0) return shell.exitStatus();
  if (loopStatus != 0) {
    writeLine(std::cerr, "La boucle d'événements s'est terminée en erreur (statut " +
                             std::to_string(loopStatus) + ")");
  }
  return loopStatus;
}

}  // namespace toquelin
