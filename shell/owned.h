// One owning pointer for every GLib, GObject and WebKit reference the shell holds, so no
// reference is ever released by hand: Owned<T> calls T's own release function.
#pragma once

#include <glib-object.h>
#include <webkit2/webkit2.h>

#include <memory>

namespace toquelin {

// GObjects and everything derived from them.
template <typename T>
struct Release {
  void operator()(T* object) const { g_object_unref(object); }
};

// Strings and memory from g_* functions.
template <>
struct Release<char> {
  void operator()(char* memory) const { g_free(memory); }
};

// A list's cells only: the list lends its items, which have owners of their own.
template <>
struct Release<GList> {
  void operator()(GList* list) const { g_list_free(list); }
};

template <>
struct Release<GError> {
  void operator()(GError* error) const { g_error_free(error); }
};

template <>
struct Release<GBytes> {
  void operator()(GBytes* bytes) const { g_bytes_unref(bytes); }
};

template <>
struct Release<WebKitApplicationInfo> {
  void operator()(WebKitApplicationInfo* info) const { webkit_application_info_unref(info); }
};

#if WEBKIT_CHECK_VERSION(2, 42, 0)
template <>
struct Release<WebKitFeatureList> {
  void operator()(WebKitFeatureList* features) const { webkit_feature_list_unref(features); }
};
#endif

template <typename T>
using Owned = std::unique_ptr<T, Release<T>>;

}  // namespace toquelin
