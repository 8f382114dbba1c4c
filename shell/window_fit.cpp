/*
 * Computes window sizes in whole pixels, keeping the zoom as integer hundredths until it is
 * returned. A page with a fixed layout shrinks by one factor in both directions, while a resizable
 * window is simply cut down. An unknown work area leaves either size as asked.
 */
#include "window_fit.h"

#include <algorithm>

namespace toquelin {
namespace {

constexpr int HUNDREDTHS = 100;
constexpr int MIN_ZOOM_HUNDREDTHS = static_cast<int>(MIN_ZOOM * HUNDREDTHS);

bool isKnown(Size area) { return area.width > 0 && area.height > 0; }

// `length` zoomed by `hundredths`, rounded up: the page laid out at view / zoom never comes
// out smaller than itself.
int zoomed(int length, int hundredths) {
  return (length * hundredths + HUNDREDTHS - 1) / HUNDREDTHS;
}

}  // namespace

WindowFit fitWindow(Size page, Size frame, Size workArea) {
  const Size room{workArea.width - frame.width, workArea.height - frame.height};
  if (!isKnown(workArea) || (page.width <= room.width && page.height <= room.height)) {
    return {page, 1.0};
  }
  // Both divisions round down, so above the minimum zoom the view still fits after zoomed() rounds
  // up. A 1200 × 800 page with 1016 × 560 of room gives min(84, 70) = 70, a view of 840 × 560.
  const int hundredths = std::max(
      MIN_ZOOM_HUNDREDTHS,
      std::min(HUNDREDTHS * room.width / page.width, HUNDREDTHS * room.height / page.height));
  return {{zoomed(page.width, hundredths), zoomed(page.height, hundredths)},
          static_cast<double>(hundredths) / HUNDREDTHS};
}

std::string fitDiagnostic(std::string_view label, const WindowFit& fit, Size workArea) {
  const auto size = [](Size s) {
    return std::to_string(s.width) + " × " + std::to_string(s.height);
  };
  // The 0.5 rounds to nearest: 0.57 * 100 comes out just under 57 and would truncate to 56.
  const int hundredths = static_cast<int>(fit.zoom * HUNDREDTHS + 0.5);
  const std::string zoom = std::to_string(hundredths / HUNDREDTHS) + "," +
                           std::to_string(hundredths % HUNDREDTHS / 10) +
                           std::to_string(hundredths % 10);
  return "Fenêtre " + std::string(label) + " réduite à " + size(fit.view) + " (zoom " + zoom +
         ") pour tenir dans l'espace de travail de " + size(workArea);
}

Size fitResizableWindow(Size wanted, Size frame, Size workArea) {
  if (!isKnown(workArea)) return wanted;
  // std::clamp requires `wanted` to be at least 1 each way.
  return {std::clamp(workArea.width - frame.width, 1, wanted.width),
          std::clamp(workArea.height - frame.height, 1, wanted.height)};
}

}  // namespace toquelin
