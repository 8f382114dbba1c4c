#include "webkit_versions.h"

#include <iostream>
#include <memory>

#include "diagnostics.h"
#include "owned.h"

namespace toquelin {

#if WEBKIT_CHECK_VERSION(2, 42, 0)
template <>
struct Release<WebKitFeatureList> {
  void operator()(WebKitFeatureList* features) const { webkit_feature_list_unref(features); }
};
#endif

#if WEBKIT_CHECK_VERSION(2, 40, 0)
template <>
struct Release<WebKitScriptMessageReply> {
  void operator()(WebKitScriptMessageReply* reply) const {
    webkit_script_message_reply_unref(reply);
  }
};

namespace {

// One message's way back to the page: its promise and the script context its value came
// from, in which the answer is made.
struct PendingAnswer {
  Owned<WebKitScriptMessageReply> reply;
  Owned<JSCContext> context;
  AnswerForm form;
};

// A handler of the page's messages, and the form its answers take.
struct MessageHandler {
  AnswerForm form;
  PageMessageHandler handle;
};

void answer(PendingAnswer& pending, std::string_view json) {
  if (!pending.reply) return;
  const std::string text(json);
  const Owned<JSCValue> value(pending.form == AnswerForm::Value
                                  ? jsc_value_new_from_json(pending.context.get(), text.c_str())
                                  : jsc_value_new_string(pending.context.get(), text.c_str()));
  if (value) {
    webkit_script_message_reply_return_value(pending.reply.get(), value.get());
  } else {
    webkit_script_message_reply_return_error_message(pending.reply.get(), "réponse illisible");
  }
  pending.reply.reset();
  pending.context.reset();
}

// The message's JSON text: a string's own text, or the JSON WebKit writes of any other value
// (none for undefined and functions, which the handler sees as an empty text).
std::string messageText(JSCValue* value) {
  const Owned<char> text(jsc_value_is_string(value) ? jsc_value_to_string(value)
                                                    : jsc_value_to_json(value, 0));
  return text ? text.get() : "";
}

gboolean onMessageWithReply(WebKitUserContentManager*, JSCValue* value,
                            WebKitScriptMessageReply* reply, gpointer data) {
  const auto& handler = *static_cast<MessageHandler*>(data);
  auto pending = std::make_shared<PendingAnswer>();
  pending->reply.reset(webkit_script_message_reply_ref(reply));
  pending->context.reset(JSC_CONTEXT(g_object_ref(jsc_value_get_context(value))));
  pending->form = handler.form;
  handler.handle(messageText(value), [pending](std::string_view json) { answer(*pending, json); });
  return TRUE;
}

}  // namespace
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

bool handlePageMessages([[maybe_unused]] WebKitWebView* view, [[maybe_unused]] const char* name,
                        [[maybe_unused]] AnswerForm form,
                        [[maybe_unused]] PageMessageHandler handler) {
#if WEBKIT_CHECK_VERSION(2, 40, 0)
  // Messages answered through a promise came with 2.40; before, a page could only post.
  WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(view);
  const std::string signal = std::string("script-message-with-reply-received::") + name;
  g_signal_connect_data(
      manager, signal.c_str(), G_CALLBACK(onMessageWithReply),
      new MessageHandler{form, std::move(handler)},
      +[](gpointer data, GClosure*) { delete static_cast<MessageHandler*>(data); },
      GConnectFlags{});
  return webkit_user_content_manager_register_script_message_handler_with_reply(manager, name,
                                                                                nullptr) != FALSE;
#else
  return false;
#endif
}

}  // namespace toquelin
