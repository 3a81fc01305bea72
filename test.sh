#!/usr/bin/env bash
# ./test.sh   installs what is missing, builds the suite with sanitizers and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
export QT_QPA_PLATFORM=offscreen
# Qt and the font configuration keep a few allocations for the life of the process; leaks are not
# what these runs look for (the build runs the test executables too, to list their tests).
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOMBRELLE_SANITIZE=ON -DOMBRELLE_TESTS=ON >/dev/null
cmake --build build-test --parallel
ctest --test-dir build-test --output-on-failure --parallel "$(nproc)"
