#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks and prints every ratio beside its target.
# Options go to the program, as in: ./bench.sh --gtest_filter='*Bound*'
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"

install_packages
build release zarn-bench >&2
"$root/build/release/bin/zarn-bench" --gtest_brief=1 "$@"
