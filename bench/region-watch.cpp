// Watches one rectangle of the X screen and tells when what it shows changes.
//
//   region-watch X Y WIDTH HEIGHT   (DISPLAY set; prints "ready", then one line per change,
//                                    "AFTER_NS BEFORE_NS": the change reached the screen after
//                                    the first time and before the second, both CLOCK_MONOTONIC
//                                    nanoseconds; stops at a line or EOF on stdin)
//
// Captures the rectangle through shared memory every CAPTURE_INTERVAL. A change came after the
// start of the last capture that does not show it and before the end of the first that does.
// A small rectangle costs the X server little, so the watch hardly slows what it watches.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int CAPTURE_INTERVAL_US = 2000;

int64_t monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

bool stopAsked() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, 0) > 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: region-watch X Y WIDTH HEIGHT\n");
    return 2;
  }
  const int x = std::atoi(argv[1]);
  const int y = std::atoi(argv[2]);
  const int width = std::atoi(argv[3]);
  const int height = std::atoi(argv[4]);
  Display* display = XOpenDisplay(nullptr);
  if (!display || !XShmQueryExtension(display)) {
    std::fprintf(stderr, "region-watch: no X display with MIT-SHM\n");
    return 1;
  }
  const int screen = DefaultScreen(display);
  if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > DisplayWidth(display, screen) ||
      y + height > DisplayHeight(display, screen)) {
    std::fprintf(stderr, "region-watch: the rectangle is not on the screen\n");
    return 2;
  }
  XShmSegmentInfo segment{};
  XImage* image =
      XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen),
                      ZPixmap, nullptr, &segment, width, height);
  if (!image || image->bits_per_pixel != 32) {
    std::fprintf(stderr, "region-watch: needs a 24-bit screen\n");
    return 1;
  }
  const size_t bytes = static_cast<size_t>(image->bytes_per_line) * height;
  segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
  segment.readOnly = False;
  XShmAttach(display, &segment);
  shmctl(segment.shmid, IPC_RMID, nullptr);  // freed once both sides detach

  const Window root = RootWindow(display, screen);
  int64_t previousStart = monotonicNs();
  XShmGetImage(display, root, image, x, y, AllPlanes);
  std::vector<char> previous(image->data, image->data + bytes);
  std::printf("ready\n");
  std::fflush(stdout);
  while (!stopAsked()) {
    usleep(CAPTURE_INTERVAL_US);
    const int64_t start = monotonicNs();
    XShmGetImage(display, root, image, x, y, AllPlanes);
    const int64_t end = monotonicNs();
    if (std::memcmp(image->data, previous.data(), bytes) != 0) {
      std::printf("%lld %lld\n", static_cast<long long>(previousStart),
                  static_cast<long long>(end));
      std::fflush(stdout);
      std::memcpy(previous.data(), image->data, bytes);
    }
    previousStart = start;
  }
  XShmDetach(display, &segment);
  shmdt(segment.shmaddr);
  XCloseDisplay(display);
  return 0;
}
