// How big a window opens on a screen that may be too small for it (a small screen, or a
// high-density one scaled 2×): the page keeps its layout and is zoomed down to fit.
#pragma once

#include <string>
#include <string_view>

namespace toquelin {

// In the toolkit's logical pixels.
struct Size {
  int width;
  int height;

  bool operator==(const Size&) const = default;
};

// What a window adds around its view on screen: the menu bar, measured, and room for the
// window manager's title bar and borders, which are not known before the window is shown.
inline constexpr Size FRAME_ALLOWANCE{8, 40};

// Below this the page would be unreadable; the window then overflows the screen instead.
inline constexpr double MIN_ZOOM = 0.5;

struct WindowFit {
  Size view;    // the web view's size
  double zoom;  // the page's zoom level: the page is laid out at view / zoom

  bool operator==(const WindowFit&) const = default;
};

// A view for a page of `page` pixels, in a window that adds `frame` around it, on a screen
// whose work area is `workArea` (empty when unknown). Where the window fits, the view is
// the page at zoom 1; where not, it is the largest that fits, at a zoom in hundredths, so
// that a page of whole hundreds of pixels keeps its exact layout.
WindowFit fitWindow(Size page, Size frame, Size workArea);

// The line that says why the window `label` is smaller than its page, as fitted on
// `workArea`.
std::string fitDiagnostic(std::string_view label, const WindowFit& fit, Size workArea);

// A resizable window's first size: `wanted`, cut down to what the work area leaves.
Size fitResizableWindow(Size wanted, Size frame, Size workArea);

}  // namespace toquelin
