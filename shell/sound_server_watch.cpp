/*
 * Keeps one libpulse context on the GLib main loop and tries again about a second after a failure
 * or a loss. libpulse reports state changes to onStateChanged(), which lets the tracker decide
 * what the page must hear, then passes the outcome to listeners and waiting callers through
 * settle(). whenConnected() answers at once from a live context, or queues its caller and hurries
 * the next attempt. The callbacks hold the address of the one Connection, so it must not move or
 * die while they can fire.
 */
#include "sound_server_watch.h"

#include <iostream>
#include <utility>
#include <vector>

#include "diagnostics.h"
#include "pulse_owned.h"
#include "sound_server.h"
#include "webkit_versions.h"

namespace toquelin {
namespace {

// Between attempts while no server answers: one connection attempt, which fails at once.
constexpr guint RETRY_SECONDS = 1;

}  // namespace

struct SoundServerWatch::Connection {
  explicit Connection(WebKitWebView* page) : view(page) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  WebKitWebView* view;
  // Declared before the context so that it is destroyed after it: the context works through this
  // loop's API.
  Owned<pa_glib_mainloop> mainloop{pa_glib_mainloop_new(nullptr)};
  Owned<pa_context> context;
  bool connected = false;
  bool connecting = false;
  guint retrySource = 0;
  gulong loadHandler = 0;
  SoundServerTracker tracker;
  std::vector<UseConnection> waiting;
  std::vector<UseConnection> listeners;

  ~Connection() {
    // The timer and the load handler both hold a pointer to this object, and would call into freed
    // memory if they outlived it.
    if (retrySource != 0) g_source_remove(retrySource);
    if (loadHandler != 0) g_signal_handler_disconnect(view, loadHandler);
  }

  void tellPage(SoundServerState state) { runInPage(view, soundServerEventScript(state)); }

  void pass(const std::optional<SoundServerChange>& change) {
    if (!change) return;
    if (change->diagnostic) writeLine(std::cout, *change->diagnostic);
    tellPage(change->state);
  }

  // Each one waiting, and every listener, learns how the attempt ended.
  void settle(pa_context* outcome) {
    for (const UseConnection& listener : listeners) listener(outcome);
    // The queue is emptied before the calls, so a `use` that asks again joins a fresh queue
    // instead of changing the one being walked.
    for (const UseConnection& use : std::exchange(waiting, {})) use(outcome);
  }

  void connect();
  void onStateChanged();
  void failed(ConnectionFailure failure);

  void retryLater() {
    if (retrySource == 0) retrySource = g_timeout_add_seconds(RETRY_SECONDS, onRetry, this);
  }

  static gboolean onRetry(gpointer self) {
    auto* connection = static_cast<Connection*>(self);
    // Cleared first: connect() can fail at once, and retryLater() would then take the old id for a
    // pending timer and set none.
    connection->retrySource = 0;
    connection->connect();
    return G_SOURCE_REMOVE;
  }
};

void SoundServerWatch::Connection::connect() {
  const Owned<pa_proplist> properties(pa_proplist_new());
  pa_proplist_sets(properties.get(), PA_PROP_APPLICATION_NAME, "Toquelin");
  pa_proplist_sets(properties.get(), PA_PROP_APPLICATION_ID, "fr.toquelin.Toquelin");
  // The previous context, failed, goes now: not from inside its own callback.
  context.reset(pa_context_new_with_proplist(pa_glib_mainloop_get_api(mainloop.get()), "Toquelin",
                                             properties.get()));
  pa_context_set_state_callback(
      context.get(),
      [](pa_context*, void* self) { static_cast<Connection*>(self)->onStateChanged(); }, this);
  connecting = true;
  // Never starts a server of its own: only one that runs is watched.
  if (pa_context_connect(context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
    failed(connectionFailureOf(pa_context_errno(context.get())));
  }
}

void SoundServerWatch::Connection::failed(ConnectionFailure failure) {
  connecting = false;
  pass(tracker.onConnectionFailed(failure));
  settle(nullptr);
  retryLater();
}

void SoundServerWatch::Connection::onStateChanged() {
  switch (pa_context_get_state(context.get())) {
    case PA_CONTEXT_READY:
      connecting = false;
      // Set before settle(), so a callback that calls whenConnected() is served at once.
      connected = true;
      pass(tracker.onConnected());
      settle(context.get());
      return;
    case PA_CONTEXT_FAILED:
      // The same libpulse state means two things here: the end of a working connection, or an
      // attempt that never got through.
      if (connected) {
        connected = false;
        pass(tracker.onConnectionLost());
        settle(nullptr);
        retryLater();
      } else {
        failed(connectionFailureOf(pa_context_errno(context.get())));
      }
      return;
    default:
      return;
  }
}

SoundServerWatch::SoundServerWatch(WebKitWebView* view)
    : connection_(std::make_unique<Connection>(view)) {
  // A page just loaded (at launch, or afresh after its web process ended) starts knowing
  // nothing of the server.
  connection_->loadHandler = g_signal_connect(
      view, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer self) {
        auto* connection = static_cast<Connection*>(self);
        if (event != WEBKIT_LOAD_FINISHED) return;
        if (const auto state = connection->tracker.onPageLoaded()) connection->tellPage(*state);
      }),
      connection_.get());
  connection_->connect();
}

SoundServerWatch::~SoundServerWatch() = default;

void SoundServerWatch::whenConnected(UseConnection use) {
  Connection& connection = *connection_;
  if (connection.connected) {
    use(connection.context.get());
    return;
  }
  connection.waiting.push_back(std::move(use));
  if (connection.connecting) return;
  // Left running, the timer would call connect() later and replace the context made now, even a
  // working one.
  if (connection.retrySource != 0) {
    g_source_remove(connection.retrySource);
    connection.retrySource = 0;
  }
  connection.connect();
}

void SoundServerWatch::onChange(UseConnection listener) {
  // A connection already up is not announced to the new listener: its first call comes with the
  // next outcome.
  connection_->listeners.push_back(std::move(listener));
}

bool SoundServerWatch::serverLost() const {
  return connection_->tracker.state() == SoundServerState::Lost;
}

}  // namespace toquelin
