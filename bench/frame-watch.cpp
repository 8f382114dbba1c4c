// Watches the X screen while a program starts, and tells when its first complete frame
// appeared: the first capture that looks like the settled screen.
//
//   frame-watch   (DISPLAY set; prints "ready", captures until a line or EOF on stdin, then
//                  prints one JSON line with CLOCK_MONOTONIC times in nanoseconds)
//
// Captures the whole root window through shared memory every CAPTURE_INTERVAL, keeping only
// the rows that changed since the previous capture. The last capture is the settled screen.
// A capture is complete when at most COMPLETE_TOLERANCE of the pixels that the program
// changed (settled screen against the screen before the launch) still differ from the
// settled screen: a blinking caret or an antialiasing difference does not count.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int CAPTURE_INTERVAL_MS = 10;
constexpr double COMPLETE_TOLERANCE = 0.01;
// Per channel, out of 255: differences under this are rounding, not content.
constexpr int CHANNEL_TOLERANCE = 8;

struct ChangedRow {
  int y;
  std::vector<uint32_t> pixels;
};

struct Capture {
  int64_t ns;
  std::vector<ChangedRow> rows;  // against the previous capture
};

int64_t monotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool pixelsDiffer(uint32_t a, uint32_t b) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int delta = static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
    if (std::abs(delta) > CHANNEL_TOLERANCE) return true;
  }
  return false;
}

long differingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  long count = 0;
  for (size_t i = 0; i < a.size(); ++i) count += pixelsDiffer(a[i], b[i]) ? 1 : 0;
  return count;
}

bool stopAsked() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, 0) > 0;
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display || !XShmQueryExtension(display)) {
    std::fprintf(stderr, "frame-watch: no X display with MIT-SHM\n");
    return 1;
  }
  const int screen = DefaultScreen(display);
  const Window root = RootWindow(display, screen);
  const int width = DisplayWidth(display, screen);
  const int height = DisplayHeight(display, screen);
  XShmSegmentInfo segment{};
  XImage* image =
      XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen),
                      ZPixmap, nullptr, &segment, width, height);
  if (!image || image->bits_per_pixel != 32) {
    std::fprintf(stderr, "frame-watch: needs a 24-bit screen\n");
    return 1;
  }
  segment.shmid = shmget(IPC_PRIVATE, image->bytes_per_line * height, IPC_CREAT | 0600);
  segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
  segment.readOnly = False;
  XShmAttach(display, &segment);
  shmctl(segment.shmid, IPC_RMID, nullptr);  // freed once both sides detach

  const size_t pixelCount = static_cast<size_t>(width) * height;
  std::vector<uint32_t> current(pixelCount);
  auto grab = [&] {
    XShmGetImage(display, root, image, 0, 0, AllPlanes);
    for (int y = 0; y < height; ++y) {
      std::memcpy(&current[static_cast<size_t>(y) * width], image->data + y * image->bytes_per_line,
                  width * sizeof(uint32_t));
    }
  };
  grab();
  const std::vector<uint32_t> before = current;
  std::vector<uint32_t> previous = current;
  std::vector<Capture> captures;
  std::printf("ready\n");
  std::fflush(stdout);

  while (!stopAsked()) {
    const int64_t ns = monotonicNs();
    grab();
    Capture capture{ns, {}};
    for (int y = 0; y < height; ++y) {
      const size_t start = static_cast<size_t>(y) * width;
      if (std::memcmp(&current[start], &previous[start], width * sizeof(uint32_t)) == 0) continue;
      capture.rows.push_back({y, {current.begin() + start, current.begin() + start + width}});
    }
    if (!capture.rows.empty()) {
      captures.push_back(std::move(capture));
      previous = current;
    }
    usleep(CAPTURE_INTERVAL_MS * 1000);
  }

  const std::vector<uint32_t>& settled = current;
  const long programPixels = differingPixels(before, settled);
  const long allowed = static_cast<long>(programPixels * COMPLETE_TOLERANCE);
  std::vector<uint32_t> replay = before;
  int64_t firstChange = -1;
  int64_t firstComplete = -1;
  int incomplete = 0;  // captures showing something of the program, but not all of it
  for (const Capture& capture : captures) {
    for (const ChangedRow& row : capture.rows) {
      std::copy(row.pixels.begin(), row.pixels.end(),
                replay.begin() + static_cast<ptrdiff_t>(row.y) * width);
    }
    if (firstChange < 0) firstChange = capture.ns;
    if (differingPixels(replay, settled) <= allowed) {
      firstComplete = capture.ns;
      break;
    }
    ++incomplete;
  }
  std::printf(
      "{\"firstChangeNs\":%lld,\"firstCompleteNs\":%lld,\"incompleteCaptures\":%d,"
      "\"programPixels\":%ld}\n",
      static_cast<long long>(firstChange), static_cast<long long>(firstComplete), incomplete,
      programPixels);
  XShmDetach(display, &segment);
  shmdt(segment.shmaddr);
  XCloseDisplay(display);
  return 0;
}
