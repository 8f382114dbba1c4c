#include "window_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace toquelin {
namespace {

constexpr Size PAGE{1200, 700};
// The menu bar (27) and the allowance for the window manager's frame.
constexpr Size MAIN_FRAME{FRAME_ALLOWANCE.width, 27 + FRAME_ALLOWANCE.height};

struct Case {
  const char* screen;
  Size workArea;  // logical pixels: the screen's over its scale, less any panel
  WindowFit fit;
};

TEST(FitWindow, KeepsThePageWhereItFitsAndZoomsItDownWhereNot) {
  const std::vector<Case> cases = {
      {"1920 × 1080 at scale 1", {1920, 1080}, {PAGE, 1.0}},
      {"3840 × 2160 at scale 2", {1920, 1080}, {PAGE, 1.0}},
      {"1366 × 768 at scale 1", {1366, 768}, {PAGE, 1.0}},
      {"the window and its frame exactly", {1208, 767}, {PAGE, 1.0}},
      {"one pixel short", {1208, 766}, {{1188, 693}, 0.99}},
      {"1366 × 768 under a 27-pixel panel", {1366, 741}, {{1152, 672}, 0.96}},
      {"1920 × 1080 at scale 2", {960, 540}, {{804, 469}, 0.67}},
      {"2560 × 1440 at scale 2", {1280, 720}, {{1116, 651}, 0.93}},
      {"narrow and tall", {1000, 1000}, {{984, 574}, 0.82}},
      {"too small to read the page", {320, 240}, {{600, 350}, MIN_ZOOM}},
      {"work area unknown", {0, 0}, {PAGE, 1.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    EXPECT_EQ(fitWindow(PAGE, MAIN_FRAME, c.workArea), c.fit);
  }
}

// Whatever the screen, down to where the zoom reaches its floor, a fitted window stays on it, and
// its page is laid out at no less than its own size, so it never scrolls.
TEST(FitWindow, FittedWindowsStayOnTheScreenAndTheirPagesNeverShrink) {
  for (const Size page : {PAGE, Size{1201, 701}, Size{900, 700}}) {
    for (int width = 700; width <= 4000; width += 37) {
      for (int height = 450; height <= 2400; height += 29) {
        const WindowFit fit = fitWindow(page, MAIN_FRAME, {width, height});
        SCOPED_TRACE(testing::Message()
                     << page.width << "×" << page.height << " on " << width << "×" << height);
        EXPECT_LE(fit.view.width + MAIN_FRAME.width, width);
        EXPECT_LE(fit.view.height + MAIN_FRAME.height, height);
        EXPECT_GE(fit.view.width / fit.zoom, page.width - 1e-9);
        EXPECT_GE(fit.view.height / fit.zoom, page.height - 1e-9);
        EXPECT_LE(fit.zoom, 1.0);
        EXPECT_GE(fit.zoom, MIN_ZOOM);
      }
    }
  }
}

TEST(FitWindow, SaysWhyTheWindowIsSmallerThanItsPage) {
  EXPECT_EQ(fitDiagnostic("main", {{804, 469}, 0.67}, {960, 540}),
            "Fenêtre main réduite à 804 × 469 (zoom 0,67) pour tenir dans l'espace de travail "
            "de 960 × 540");
  EXPECT_EQ(fitDiagnostic("main", {{600, 350}, 0.5}, {320, 240}),
            "Fenêtre main réduite à 600 × 350 (zoom 0,50) pour tenir dans l'espace de travail "
            "de 320 × 240");
}

TEST(FitResizableWindow, CutsTheWantedSizeDownToTheWorkArea) {
  constexpr Size HELP{900, 700};
  EXPECT_EQ(fitResizableWindow(HELP, FRAME_ALLOWANCE, {1920, 1080}), HELP);
  EXPECT_EQ(fitResizableWindow(HELP, FRAME_ALLOWANCE, {960, 540}), (Size{900, 500}));
  EXPECT_EQ(fitResizableWindow(HELP, FRAME_ALLOWANCE, {683, 384}), (Size{675, 344}));
  EXPECT_EQ(fitResizableWindow(HELP, FRAME_ALLOWANCE, {0, 0}), HELP);
}

}  // namespace
}  // namespace toquelin
