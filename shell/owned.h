// One owning pointer for every GLib, GObject and WebKit reference the shell holds, so no
// reference is ever released by hand: Owned<T> calls T's own release function, and a type
// that has none here (a boxed or plain C structure) does not compile.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>

namespace toquelin {

// Defined only for the types the shell owns, each with its release function.
template <typename T>
struct Release;

// The GObject classes the shell owns. C gives no way to tell a GObject from another
// structure at compile time, so each class is named: g_object_unref on anything else would
// corrupt memory.
template <typename T>
inline constexpr bool IS_OWNED_GOBJECT = false;
template <>
inline constexpr bool IS_OWNED_GOBJECT<GAppLaunchContext> = true;
template <>
inline constexpr bool IS_OWNED_GOBJECT<GdkPixbuf> = true;
template <>
inline constexpr bool IS_OWNED_GOBJECT<GFile> = true;
template <>
inline constexpr bool IS_OWNED_GOBJECT<GFileInfo> = true;
template <>
inline constexpr bool IS_OWNED_GOBJECT<GFileInputStream> = true;
template <>
inline constexpr bool IS_OWNED_GOBJECT<GInputStream> = true;
template <>
inline constexpr bool IS_OWNED_GOBJECT<GMenu> = true;
template <>
inline constexpr bool IS_OWNED_GOBJECT<GMenuItem> = true;
template <>
inline constexpr bool IS_OWNED_GOBJECT<GSimpleAction> = true;
template <>
inline constexpr bool IS_OWNED_GOBJECT<GtkApplication> = true;
template <>
inline constexpr bool IS_OWNED_GOBJECT<GtkFileChooserNative> = true;
template <>
inline constexpr bool IS_OWNED_GOBJECT<GtkWidget> = true;  // a widget outside any window
template <>
inline constexpr bool IS_OWNED_GOBJECT<JSCContext> = true;
template <>
inline constexpr bool IS_OWNED_GOBJECT<JSCValue> = true;
template <>
inline constexpr bool IS_OWNED_GOBJECT<WebKitSettings> = true;
template <>
inline constexpr bool IS_OWNED_GOBJECT<WebKitURISchemeResponse> = true;
template <>
inline constexpr bool IS_OWNED_GOBJECT<WebKitWebContext> = true;
template <>
inline constexpr bool IS_OWNED_GOBJECT<WebKitWebsitePolicies> = true;

template <typename T>
requires IS_OWNED_GOBJECT<T>
struct Release<T> {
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
struct Release<GChecksum> {
  void operator()(GChecksum* checksum) const { g_checksum_free(checksum); }
};

template <>
struct Release<GBytes> {
  void operator()(GBytes* bytes) const { g_bytes_unref(bytes); }
};

template <>
struct Release<GDateTime> {
  void operator()(GDateTime* time) const { g_date_time_unref(time); }
};

template <>
struct Release<WebKitApplicationInfo> {
  void operator()(WebKitApplicationInfo* info) const { webkit_application_info_unref(info); }
};

template <>
struct Release<WebKitUserScript> {
  void operator()(WebKitUserScript* script) const { webkit_user_script_unref(script); }
};

template <typename T>
concept Releasable = requires(T* object) {
  Release<T>{}(object);
};

template <Releasable T>
using Owned = std::unique_ptr<T, Release<T>>;

}  // namespace toquelin
