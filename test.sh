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
for preset in "${presets[@]}"; do
  build "$preset"
  ctest --preset "$preset" --parallel "$(nproc)"
done
