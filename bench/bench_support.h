#pragma once
// What the benches that show windows share: the offscreen platform when there is no display, and
// the processor time they report beside the wall clock.
#include <sys/resource.h>
#include <time.h>

#include <cstdlib>

namespace bench {

// Called before the application is made: without a display the windows are drawn offscreen.
inline void offscreenWithoutDisplay() {
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// The processor time of the calling thread, which load on the machine does not inflate.
inline double threadCpuMs() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The processor time of the whole process (every thread, user and system).
inline double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace bench
