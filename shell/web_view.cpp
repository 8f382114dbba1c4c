#include "web_view.h"

#include "app_scheme.h"
#include "owned.h"
#include "system_opener.h"
#include "web_policy.h"
#include "webkit_versions.h"

namespace toquelin {
namespace {

WebKitNavigationAction* navigationOf(WebKitPolicyDecision* decision) {
  return webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
}

const char* uriOf(WebKitNavigationAction* action) {
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  return uri ? uri : "";
}

void apply(NavigationVerdict verdict, WebKitPolicyDecision* decision, const char* uri) {
  switch (verdict) {
    case NavigationVerdict::Allow:
      webkit_policy_decision_use(decision);
      return;
    case NavigationVerdict::OpenExternally:
      webkit_policy_decision_ignore(decision);
      openWithSystem(uri);
      return;
    case NavigationVerdict::Refuse:
      webkit_policy_decision_ignore(decision);
      return;
  }
}

// A script's link.click() or dispatched click event is a link click too, but without the
// user's gesture (checked with WebKitGTK 2.50).
bool isLinkClick(WebKitNavigationAction* action) {
  return webkit_navigation_action_get_navigation_type(action) ==
         WEBKIT_NAVIGATION_TYPE_LINK_CLICKED;
}

void decideNavigationAction(WebKitPolicyDecision* decision) {
  WebKitNavigationAction* action = navigationOf(decision);
  const NavigationRequest request{
      .uri = uriOf(action),
      .linkClicked = isLinkClick(action),
      .userGesture = webkit_navigation_action_is_user_gesture(action) != FALSE,
  };
  apply(decideNavigation(request), decision, uriOf(action));
}

// Everything a link diversion needs comes with the request: the address, the user's
// gesture, the button and the keys (checked with WebKitGTK 2.50, in the main page and in
// the help frame, for plain, Ctrl-, Shift-, Alt- and middle-clicks).
void decideNewWindowAction(WebKitPolicyDecision* decision) {
  WebKitNavigationAction* action = navigationOf(decision);
  const guint modifiers = webkit_navigation_action_get_modifiers(action);
  const NewWindowRequest request{
      .uri = uriOf(action),
      .linkClicked = isLinkClick(action),
      .userGesture = webkit_navigation_action_is_user_gesture(action) != FALSE,
      .button = webkit_navigation_action_get_mouse_button(action),
      .altOrMeta = (modifiers & (GDK_MOD1_MASK | GDK_META_MASK)) != 0,
  };
  apply(decideNewWindow(request), decision, uriOf(action));
}

gboolean onDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                        WebKitPolicyDecisionType type, gpointer) {
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
      decideNavigationAction(decision);
      break;
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      decideNewWindowAction(decision);
      break;
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE: {
      // What the view cannot show would become a download, which writes to disk.
      WebKitURIResponse* response =
          webkit_response_policy_decision_get_response(WEBKIT_RESPONSE_POLICY_DECISION(decision));
      const char* mimeType = webkit_uri_response_get_mime_type(response);
      if (mimeType && webkit_web_view_can_show_mime_type(view, mimeType)) {
        webkit_policy_decision_use(decision);
      } else {
        webkit_policy_decision_ignore(decision);
      }
      break;
    }
    default:
      webkit_policy_decision_ignore(decision);
      break;
  }
  return TRUE;
}

gboolean onPermissionRequest(WebKitWebView* view, WebKitPermissionRequest* request, gpointer) {
  bool allowed = false;
  if (WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(request)) {
    auto* media = WEBKIT_USER_MEDIA_PERMISSION_REQUEST(request);
    const CaptureRequest capture{
        .audio = webkit_user_media_permission_is_for_audio_device(media) != FALSE,
        .video = webkit_user_media_permission_is_for_video_device(media) != FALSE,
        .display = webkit_user_media_permission_is_for_display_device(media) != FALSE,
    };
    const char* pageUri = webkit_web_view_get_uri(view);
    allowed = allowsCapture(capture, pageUri ? pageUri : "");
  }
  if (allowed) {
    webkit_permission_request_allow(request);
  } else {
    webkit_permission_request_deny(request);
  }
  return TRUE;
}

// Reached only if a new-window request was let through: no page ever gets a window.
GtkWidget* refuseNewView(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

gboolean suppressContextMenu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*,
                             gpointer) {
  return TRUE;
}

void cancelDownload(WebKitWebContext*, WebKitDownload* download, gpointer) {
  webkit_download_cancel(download);
}

Owned<WebKitSettings> createSettings() {
  Owned<WebKitSettings> owned(webkit_settings_new());
  WebKitSettings* settings = owned.get();
  decodeLargeImagesInPlace(settings);
  // The page is one flat screen with a few small animations: painting it without GL
  // compositing starts faster and leaves the GL stack out of memory.
  webkit_settings_set_hardware_acceleration_policy(settings,
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_enable_media_stream(settings, TRUE);
  webkit_settings_set_enable_webaudio(settings, TRUE);
  // Game sounds and tones start from timers, not only from clicks.
  webkit_settings_set_media_playback_requires_user_gesture(settings, FALSE);
  return owned;
}

}  // namespace

Owned<WebKitWebContext> createAppContext() {
  Owned<WebKitWebContext> context(webkit_web_context_new_ephemeral());
  registerAppScheme(context.get());
  g_signal_connect(context.get(), "download-started", G_CALLBACK(cancelDownload), nullptr);
  return context;
}

WebKitWebView* createAppView(WebKitWebContext* context, bool controlledByAutomation) {
  const Owned<WebKitSettings> settings = createSettings();
  Owned<WebKitWebsitePolicies> policies(
      webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr));
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                            "settings", settings.get(), "website-policies",
                                            policies.get(), "is-controlled-by-automation",
                                            controlledByAutomation ? TRUE : FALSE, nullptr));
  g_signal_connect(view, "decide-policy", G_CALLBACK(onDecidePolicy), nullptr);
  g_signal_connect(view, "permission-request", G_CALLBACK(onPermissionRequest), nullptr);
  g_signal_connect(view, "create", G_CALLBACK(refuseNewView), nullptr);
  g_signal_connect(view, "context-menu", G_CALLBACK(suppressContextMenu), nullptr);
  return view;
}

}  // namespace toquelin
