#!/usr/bin/env bash
# Installs what is missing, builds and tests. With --sanitize the tests run under the address and undefined-behaviour
# sanitizers, and then under the thread sanitizer.
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"

case "${1:-}" in
  "") presets=(release) ;;
  --sanitize) presets=(debug tsan) ;;
  *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
esac

install_packages
cd "$root"
# Lists the tests of the last run that failed only because the leak checker itself crashed, and none if any failed
# otherwise. That crash is a fault of the checker's runtime, seen now and then on a busy machine, not a finding.
checker_crashes() {
  awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3; crashed = 0 }
       /LeakSanitizer has encountered a fatal error/ { crashed = 1 }
       /^Test Failed\./ { if (crashed) names = names " " name; else other = 1 }
       END { if (!other) print names }' "build/$1/Testing/Temporary/LastTest.log"
}

for preset in "${presets[@]}"; do
  build "$preset"
  ctest --preset "$preset" --parallel "$(nproc)" && continue
  crashed=$(checker_crashes "$preset")
  [ -n "$crashed" ] || exit 1
  echo "The leak checker crashed in:$crashed. Running them again."
  ctest --preset "$preset" --rerun-failed
done
