#include "work_area.h"

#include <gtk/gtk.h>

namespace toquelin {
namespace {

GdkMonitor* monitorUnderPointer(GdkDisplay* display) {
  GdkSeat* seat = gdk_display_get_default_seat(display);
  GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
  if (!pointer) return nullptr;
  int x = 0;
  int y = 0;
  gdk_device_get_position(pointer, nullptr, &x, &y);
  return gdk_display_get_monitor_at_point(display, x, y);
}

}  // namespace

Size workAreaForNewWindow() {
  GdkDisplay* display = gdk_display_get_default();
  if (!display) return {0, 0};
  GdkMonitor* monitor = monitorUnderPointer(display);
  if (!monitor) monitor = gdk_display_get_primary_monitor(display);
  if (!monitor) return {0, 0};
  GdkRectangle area{};
  gdk_monitor_get_workarea(monitor, &area);
  return {area.width, area.height};
}

}  // namespace toquelin
