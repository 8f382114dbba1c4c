// The libpulse objects the shell owns, held by the owning pointer of owned.h.
#pragma once

#include <pulse/context.h>
#include <pulse/glib-mainloop.h>
#include <pulse/operation.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/subscribe.h>

#include "owned.h"

namespace toquelin {

template <>
struct Release<pa_glib_mainloop> {
  void operator()(pa_glib_mainloop* mainloop) const { pa_glib_mainloop_free(mainloop); }
};

template <>
struct Release<pa_context> {
  void operator()(pa_context* context) const {
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_set_subscribe_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
  }
};

template <>
struct Release<pa_proplist> {
  void operator()(pa_proplist* properties) const { pa_proplist_free(properties); }
};

// A stream let go of stops recording and calls back no more. One the server is still
// making cannot be disconnected yet (libpulse refuses), and dropped as it is it would stay
// on the server, recording, until the connection ends: it is disconnected once made, and
// its last reference dropped once it has ended.
template <>
struct Release<pa_stream> {
  void operator()(pa_stream* stream) const {
    pa_stream_set_read_callback(stream, nullptr, nullptr);
    if (pa_stream_get_state(stream) == PA_STREAM_CREATING) {
      pa_stream_set_state_callback(stream, endOnceMade, nullptr);
      return;
    }
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) pa_stream_disconnect(stream);
    pa_stream_unref(stream);
  }

  static void endOnceMade(pa_stream* stream, void*) {
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_READY) {
      pa_stream_disconnect(stream);
    } else if (!PA_STREAM_IS_GOOD(state)) {
      pa_stream_set_state_callback(stream, nullptr, nullptr);
      pa_stream_unref(stream);
    }
  }
};

// An operation let go of before its end never calls back.
template <>
struct Release<pa_operation> {
  void operator()(pa_operation* operation) const {
    if (pa_operation_get_state(operation) == PA_OPERATION_RUNNING) pa_operation_cancel(operation);
    pa_operation_unref(operation);
  }
};

}  // namespace toquelin
