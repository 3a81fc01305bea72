/*
 * Gives Qt's offscreen platform a 1280 x 1024 screen by writing a JSON screen configuration to a
 * temporary file and naming it in QT_QPA_PLATFORM, with plain "offscreen" whenever the file cannot
 * be made or fully written.
 */
#include "offscreen_screen.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace ombrelle::testing {

void useLargeOffscreenScreen() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && std::string(platform) != "offscreen") return;
  char path[] = "/tmp/ombrelle-screen-XXXXXX.json";
  // The 5 keeps the ".json" suffix while the six X's before it are replaced with a unique name.
  const int fd = ::mkstemps(path, 5);
  if (fd < 0) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return;
  }
  const std::string json =
      R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false, "screens": [{"name": "ombrelle",)"
      R"( "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  const bool written = ::write(fd, json.data(), json.size()) == static_cast<ssize_t>(json.size());
  ::close(fd);
  // Static because the atexit lambda cannot capture, and the path must last until exit for the
  // file's removal.
  static std::string kept;
  kept = path;
  std::atexit([] { std::remove(kept.c_str()); });
  ::setenv("QT_QPA_PLATFORM", written ? ("offscreen:configfile=" + kept).c_str() : "offscreen", 1);
}

}  // namespace ombrelle::testing
