#!/usr/bin/env bash
# ./run.sh PROGRAM   installs what is missing, builds the suite and starts PROGRAM (e.g. Enzyme).
set -euo pipefail
cd "$(dirname "$0")"
program=${1:?usage: ./run.sh PROGRAM   (Enzyme, Urea, Quorvel, ...)}
./setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMBRELLE_TESTS=OFF >/dev/null
cmake --build build --parallel
exe=$(find build -type f -name "$program" -perm -u+x | head -n 1)
if [ -z "$exe" ]; then
  echo "No program called $program was built." >&2
  exit 1
fi
exec "$exe"
