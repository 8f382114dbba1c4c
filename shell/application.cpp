#include "application.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <iostream>
#include <string>

#include "accessible_names.h"
#include "addresses.h"
#include "asset_store.h"
#include "diagnostics.h"
#include "menu_bar.h"
#include "menu_handler.h"
#include "owned.h"
#include "page_language.h"
#include "recovering_page.h"
#include "session_files.h"
#include "show_when_loaded.h"
#include "sound_server_clients.h"
#include "texts.h"
#include "web_view.h"
#include "window_fit.h"
#include "window_icons.h"
#include "window_texts.h"
#include "work_area.h"

namespace toquelin {
namespace {

constexpr const char* APPLICATION_ID = "fr.toquelin.Toquelin";
// The page gets the full 1200 × 700; the menu bar sits above it, as on systems whose
// menu lies outside the window's client area.
constexpr int MAIN_VIEW_WIDTH = 1200;
constexpr int MAIN_VIEW_HEIGHT = 700;
constexpr int HELP_VIEW_WIDTH = 900;
constexpr int HELP_VIEW_HEIGHT = 700;
// What a screen reader calls the main window's menu bar: the same word in both languages.
constexpr const char* MENU_BAR_NAME = "Menu";
// WebKitWebDriver's "browserName" capability must name this.
constexpr const char* AUTOMATION_NAME = "toquelin";

// The height of the menu bar the main window shows above its view, measured on one made
// from the same menu: the window makes its own only once realized, too late to choose its
// size by.
int menuBarHeight(GMenuModel* menu) {
  // No container adopts this bar, so its floating reference is sunk into one held here and
  // released on return.
  const Owned<GtkWidget> bar(GTK_WIDGET(g_object_ref_sink(gtk_menu_bar_new_from_model(menu))));
  // GTK reports a height of 0 for a hidden widget, so the bar is marked visible before it is
  // measured.
  gtk_widget_show_all(bar.get());
  int height = 0;
  gtk_widget_get_preferred_height(bar.get(), nullptr, &height);
  return height;
}

class Shell final : public MenuHost {
 public:
  Shell(GtkApplication* application, const LaunchOptions& options)
      : application_(application), options_(options), language_(options.language) {}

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
  Language language() const override { return language_; }
  void switchLanguage(Language language) override;

 private:
  void createMainWindow();
  bool setUpMenu();
  void fitMainWindowToScreen();
  void enableAutomation();

  static void onMenuAction(GSimpleAction*, GVariant* parameter, gpointer self);
  static void onLanguageChosen(GSimpleAction*, GVariant* value, gpointer self);
  static void onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session,
                                  gpointer self);
  static WebKitWebView* onCreateAutomatedView(WebKitAutomationSession*, gpointer self);
  static void onViewClosed(WebKitWebView*, gpointer self);
  static void onHelpWindowDestroyed(GtkWidget*, gpointer self);

  GtkApplication* application_;
  LaunchOptions options_;
  Owned<WebKitWebContext> context_;
  Owned<GMenu> menuBar_;
  GtkWidget* mainWindow_ = nullptr;
  WebKitWebView* mainView_ = nullptr;
  GtkWidget* helpWindow_ = nullptr;  // cleared when the user closes it
  WebKitWebView* helpView_ = nullptr;
  GSimpleAction* languageAction_ = nullptr;  // the application's
  Language language_;
  int exitStatus_ = 0;
};

void Shell::start() {
  context_ = createAppContext();
  if (options_.automation) enableAutomation();
  setDefaultWindowIcons();
  createMainWindow();
  // On failure the main window has been made but not shown, and the program ends with status 1.
  if (!setUpMenu()) {
    quit(1);
    return;
  }
  // Needs the menu bar model that setUpMenu has just installed, and comes before the window is
  // shown so that it opens at its final size.
  fitMainWindowToScreen();
  showWhenLoaded(mainWindow_, mainView_, "main");
}

void Shell::createMainWindow() {
  mainWindow_ = gtk_application_window_new(application_);
  GtkWindow* window = GTK_WINDOW(mainWindow_);
  gtk_window_set_title(window, _(MAIN_TITLE));
  gtk_window_set_role(window, "main");
  gtk_window_set_resizable(window, FALSE);
  gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  nameMenuBar(mainWindow_, MENU_BAR_NAME);
  mainView_ = createAppView(context_.get(), options_.automation);
  offerSessionFiles(window, mainView_);
  gtk_widget_set_size_request(GTK_WIDGET(mainView_), MAIN_VIEW_WIDTH, MAIN_VIEW_HEIGHT);
  addRecoveringPage(
      mainWindow_, mainView_, "main", [] { return appUri(MAIN_PAGE_PATH); }, MAIN_RECOVERY,
      [this] { quit(0); });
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
  givePageLanguage(mainView_, language_);
  webkit_web_view_load_uri(mainView_, appUri(MAIN_PAGE_PATH).c_str());
}

// Returns false, after a line on standard error, when the menu cannot be built.
bool Shell::setUpMenu() {
  writeLine(std::cout, MENU_BUILD_STARTED);
  if (!menuAcceleratorsAreValid()) return false;
  menuBar_.reset(g_menu_new());
  fillMenuBar(menuBar_.get());
  writeLine(std::cout, MENU_BUILD_SUCCEEDED);

  Owned<GSimpleAction> action(g_simple_action_new(MENU_ACTION, G_VARIANT_TYPE_STRING));
  g_signal_connect(action.get(), "activate", G_CALLBACK(onMenuAction), this);
  g_action_map_add_action(G_ACTION_MAP(application_), G_ACTION(action.get()));
  // Its state checks the radio item of the language shown; choosing an item asks to change it.
  Owned<GSimpleAction> languages(
      g_simple_action_new_stateful(LANGUAGE_ACTION, G_VARIANT_TYPE_STRING,
                                   g_variant_new_string(std::string(codeOf(language_)).c_str())));
  g_signal_connect(languages.get(), "change-state", G_CALLBACK(onLanguageChosen), this);
  g_action_map_add_action(G_ACTION_MAP(application_), G_ACTION(languages.get()));
  languageAction_ = languages.get();
  gtk_application_set_menubar(application_, G_MENU_MODEL(menuBar_.get()));
  setMenuAccelerators(application_);
  return true;
}

void Shell::switchLanguage(Language language) {
  language_ = language;
  useLanguage(language);
  g_simple_action_set_state(languageAction_,
                            g_variant_new_string(std::string(codeOf(language)).c_str()));
  // As high as before: the window keeps its size.
  fillMenuBar(menuBar_.get());
  gtk_window_set_title(GTK_WINDOW(mainWindow_), _(MAIN_TITLE));
  retranslateRecoveringPage(mainWindow_);
  switchPageLanguage(mainView_, language);
  if (helpWindow_ == nullptr) return;
  gtk_window_set_title(GTK_WINDOW(helpWindow_), _(HELP_TITLE));
  retranslateRecoveringPage(helpWindow_);
  webkit_web_view_load_uri(helpView_, appUri(helpPagePath(language)).c_str());
}

// On a screen too small for it, a small one or a dense one scaled 2×, the window opens
// smaller and its page is zoomed to match, so that all of it shows.
void Shell::fitMainWindowToScreen() {
  // The menu bar takes height from the same window as the view, so it is counted with the frame.
  const Size frame{FRAME_ALLOWANCE.width, menuBarHeight(gtk_application_get_menubar(application_)) +
                                              FRAME_ALLOWANCE.height};
  const Size workArea = workAreaForNewWindow();
  const WindowFit fit = fitWindow({MAIN_VIEW_WIDTH, MAIN_VIEW_HEIGHT}, frame, workArea);
  // At full size, the size request made in createMainWindow stands.
  if (fit.zoom == 1.0) return;
  gtk_widget_set_size_request(GTK_WIDGET(mainView_), fit.view.width, fit.view.height);
  webkit_web_view_set_zoom_level(mainView_, fit.zoom);
  writeLine(std::cout, fitDiagnostic("main", fit, workArea));
}

std::string Shell::createHelpWindow() {
  // A window without its document would only show an error page.
  const std::string_view helpPage = helpPagePath(language_);
  if (!hasAsset(helpPage)) return "Ressource absente du magasin : " + std::string(helpPage);

  helpWindow_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(helpWindow_);
  gtk_window_set_application(window, application_);
  gtk_window_set_title(window, _(HELP_TITLE));
  gtk_window_set_role(window, "help");
  const Size size = fitResizableWindow({HELP_VIEW_WIDTH, HELP_VIEW_HEIGHT}, FRAME_ALLOWANCE,
                                       workAreaForNewWindow());
  gtk_window_set_default_size(window, size.width, size.height);
  gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  g_signal_connect(helpWindow_, "destroy", G_CALLBACK(onHelpWindowDestroyed), this);
  helpView_ = createAppView(context_.get(), false);
  addRecoveringPage(
      helpWindow_, helpView_, "help", [this] { return appUri(helpPagePath(language_)); },
      HELP_RECOVERY, [this] { gtk_widget_destroy(helpWindow_); });
  webkit_web_view_load_uri(helpView_, appUri(helpPage).c_str());
  showWhenLoaded(helpWindow_, helpView_, "help");
  return {};
}

void Shell::enableAutomation() {
  webkit_web_context_set_automation_allowed(context_.get(), TRUE);
  g_signal_connect(context_.get(), "automation-started", G_CALLBACK(onAutomationStarted), this);
}

void Shell::onMenuAction(GSimpleAction*, GVariant* parameter, gpointer self) {
  // The action's declared type guarantees that the parameter is a string.
  handleMenu(g_variant_get_string(parameter, nullptr), std::cout, *static_cast<Shell*>(self));
}

void Shell::onLanguageChosen(GSimpleAction*, GVariant* value, gpointer self) {
  handleLanguageChoice(g_variant_get_string(value, nullptr), std::cout, *static_cast<Shell*>(self));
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

// Hands the session the main view, created with the automation flag, instead of making a new one,
// so that the driver works on the real window.
WebKitWebView* Shell::onCreateAutomatedView(WebKitAutomationSession*, gpointer self) {
  return static_cast<Shell*>(self)->mainView_;
}

void Shell::onViewClosed(WebKitWebView*, gpointer self) { static_cast<Shell*>(self)->quit(0); }

void Shell::onHelpWindowDestroyed(GtkWidget*, gpointer self) {
  static_cast<Shell*>(self)->helpWindow_ = nullptr;
  static_cast<Shell*>(self)->helpView_ = nullptr;
}

}  // namespace

int runApplication(const LaunchOptions& options) {
  g_set_prgname("toquelin");
  g_set_application_name(MAIN_TITLE);
  // Non-unique: each launch runs its own instance instead of activating one already running.
  Owned<GtkApplication> application(gtk_application_new(APPLICATION_ID, G_APPLICATION_NON_UNIQUE));
  Shell shell(application.get(), options);
  // Swapped so that the Shell arrives as the first argument.
  g_signal_connect_swapped(application.get(), "activate",
                           G_CALLBACK(+[](Shell* self) { self->start(); }), &shell);
  // No arguments are passed on: the options are already in `options`, so GLib goes straight to
  // activation.
  const int loopStatus = g_application_run(G_APPLICATION(application.get()), 0, nullptr);
  // The Shell's status comes first: after a failed menu the loop itself can end with 0, and the
  // process must still return 1.
  if (shell.exitStatus() != 0) return shell.exitStatus();
  if (loopStatus != 0) {
    writeLine(std::cerr, "La boucle d'événements s'est terminée en erreur (statut " +
                             std::to_string(loopStatus) + ")");
  }
  return loopStatus;
}

}  // namespace toquelin
