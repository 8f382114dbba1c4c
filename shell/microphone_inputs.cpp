/*
 * Follows the sound server's connection and sends the page a new list of inputs when it differs
 * from the last one sent. A connection subscribes to source and server events; the connection and
 * each such event start a query in two steps, first the server's default source, then its sources
 * one by one. The end of the second reply turns what was gathered into the page's list. The
 * callbacks share one Lister through a raw pointer, so it must keep its address while they can
 * run.
 */
#include "microphone_inputs.h"

#include <pulse/introspect.h>
#include <pulse/subscribe.h>

#include <optional>
#include <string>
#include <vector>

#include "pulse_owned.h"
#include "sound_inputs.h"
#include "webkit_versions.h"

namespace toquelin {

struct MicrophoneInputs::Lister {
  explicit Lister(WebKitWebView* page) : view(page) {}

  WebKitWebView* view;
  // Borrowed, never released here; null while there is no connection.
  pa_context* context = nullptr;
  Owned<pa_operation> subscription;
  Owned<pa_operation> serverInfo;
  Owned<pa_operation> sourceInfo;
  std::string defaultSource;
  std::vector<SoundSource> sources;
  std::optional<std::vector<ListedInput>> told;  // what the page was last told
  gulong loadHandler = 0;

  void tell(const std::vector<ListedInput>& inputs) {
    // An empty optional equals no list, so the first list goes out even when it has no inputs.
    if (told == inputs) return;
    told = inputs;
    runInPage(view, inputsEventScript(inputs));
  }

  void onConnection(pa_context* connected) {
    // These operations belong to the former connection: letting go of them cancels those still
    // running, so no late reply mixes with the new one's.
    subscription.reset();
    serverInfo.reset();
    sourceInfo.reset();
    context = connected;
    if (!context) {
      tell({});
      return;
    }
    pa_context_set_subscribe_callback(
        context,
        [](pa_context*, pa_subscription_event_type_t, uint32_t, void* self) {
          static_cast<Lister*>(self)->list();
        },
        this);
    const auto mask = static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SOURCE |
                                                          PA_SUBSCRIPTION_MASK_SERVER);
    subscription.reset(pa_context_subscribe(context, mask, nullptr, nullptr));
    list();
  }

  // The server's default, then its sources; a change while a listing runs starts it again.
  void list() {
    // Dropped before the default is asked for again, so an older listing cannot end in between and
    // tell the page outdated inputs.
    sourceInfo.reset();
    serverInfo.reset(pa_context_get_server_info(
        context,
        [](pa_context*, const pa_server_info* info, void* self) {
          auto* lister = static_cast<Lister*>(self);
          // A failed query gives a null info; the default is then empty and the sources are listed
          // all the same.
          lister->defaultSource =
              info && info->default_source_name ? info->default_source_name : "";
          lister->listSources();
        },
        this));
  }

  void listSources() {
    sources.clear();
    sourceInfo.reset(pa_context_get_source_info_list(
        context,
        [](pa_context*, const pa_source_info* source, int last, void* self) {
          auto* lister = static_cast<Lister*>(self);
          // libpulse passes 0 with each source, a positive value at the end and a negative one on
          // failure, after which the page keeps its former list.
          if (last == 0 && source) {
            lister->sources.push_back({source->name, source->description ? source->description : "",
                                       source->monitor_of_sink != PA_INVALID_INDEX});
          } else if (last > 0) {
            lister->tell(listedInputs(lister->sources, lister->defaultSource));
          }
        },
        this));
  }
};

MicrophoneInputs::MicrophoneInputs(WebKitWebView* view, SoundServerWatch& server)
    : lister_(std::make_unique<Lister>(view)) {
  Lister* lister = lister_.get();
  server.onChange([lister](pa_context* context) { lister->onConnection(context); });
  // A page just loaded knows nothing of the inputs yet.
  lister->loadHandler = g_signal_connect(
      view, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer self) {
        auto* lister = static_cast<Lister*>(self);
        // With nothing told yet there is nothing to repeat: the first listing will reach the page
        // through tell().
        if (event != WEBKIT_LOAD_FINISHED || !lister->told) return;
        runInPage(lister->view, inputsEventScript(*lister->told));
      }),
      lister);
}

MicrophoneInputs::~MicrophoneInputs() {
  g_signal_handler_disconnect(lister_->view, lister_->loadHandler);
  if (lister_->context) pa_context_set_subscribe_callback(lister_->context, nullptr, nullptr);
}

}  // namespace toquelin
