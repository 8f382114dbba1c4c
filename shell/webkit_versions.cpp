#include "webkit_versions.h"

#include <iostream>

#include "diagnostics.h"
#include "owned.h"

namespace toquelin {

#if WEBKIT_CHECK_VERSION(2, 42, 0)
template <>
struct Release<WebKitFeatureList> {
  void operator()(WebKitFeatureList* features) const { webkit_feature_list_unref(features); }
};
#endif

void decodeLargeImagesInPlace([[maybe_unused]] WebKitSettings* settings) {
#if WEBKIT_CHECK_VERSION(2, 42, 0)
  // 2.50 decodes large pictures off the main thread and then does not always repaint them
  // (the neck stayed blank); the switch is a feature, and features came with 2.42.
  const Owned<WebKitFeatureList> features(webkit_settings_get_all_features());
  for (gsize i = 0; i < webkit_feature_list_get_length(features.get()); ++i) {
    WebKitFeature* feature = webkit_feature_list_get(features.get(), i);
    if (g_strcmp0(webkit_feature_get_identifier(feature), "LargeImageAsyncDecoding") == 0) {
      webkit_settings_set_feature_enabled(settings, feature, FALSE);
    }
  }
#endif
}

void runInPage(WebKitWebView* view, const std::string& script) {
  const auto finished = [](GObject* source, GAsyncResult* result, gpointer) {
    GError* error = nullptr;
#if WEBKIT_CHECK_VERSION(2, 40, 0)
    const Owned<JSCValue> value(
        webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error));
#else
    // Replaced by evaluate_javascript in 2.40, which also deprecated it.
    if (WebKitJavascriptResult* value =
            webkit_web_view_run_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error)) {
      webkit_javascript_result_unref(value);
    }
#endif
    const Owned<GError> failure(error);
    if (failure) writeLine(std::cerr, std::string("Erreur script de page : ") + failure->message);
  };
#if WEBKIT_CHECK_VERSION(2, 40, 0)
  webkit_web_view_evaluate_javascript(view, script.c_str(), -1, nullptr, nullptr, nullptr, finished,
                                      nullptr);
#else
  webkit_web_view_run_javascript(view, script.c_str(), nullptr, finished, nullptr);
#endif
}

void allowFetchesWithinScheme(WebKitSecurityManager* security, const char* scheme) {
  // From 2.46 on, a custom scheme not registered as CORS-enabled fails such fetches silently.
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme);
}

}  // namespace toquelin
