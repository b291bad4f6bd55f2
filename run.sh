#!/usr/bin/env bash
# ./run.sh [GAME_DIR] [host options]
# Installs what is missing, builds, packs and plays a game; the sample unless another is named.
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"

install_packages play
build release zarn-host zarn-pack zarn-sample-server
bin=$root/build/release/bin

if [ $# -eq 0 ] || [[ $1 == -* ]]; then
  exec "$root/sample/play.sh" "$bin" "$@"
fi

package=$root/build/$(basename "$(realpath "$1")").zip
"$bin/zarn-pack" "$1" "$package"
exec "$bin/zarn-host" "$package" "${@:2}"
