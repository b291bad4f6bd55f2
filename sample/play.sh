#!/usr/bin/env bash
# play.sh PROGRAMS_DIR [host options]
# Packs the sample, starts its server and plays. Without a display and without options, it tours the screens.
set -euo pipefail
sample=$(cd "$(dirname "$0")" && pwd)
bin=$1
shift

work=$(mktemp -d)
# However the script ends, the server and the work folder go with it, and the status is the script's own. A Ctrl-C
# reaches all the programs of the terminal's group; the script ends by it once the one it waits for has ended.
leave() {
  local server
  server=$(jobs -p)
  [ -z "$server" ] || kill $server 2>/dev/null || true
  rm -rf "$work"
}
trap leave EXIT
for signal in INT TERM HUP; do
  trap "leave; trap - $signal EXIT; kill -$signal \$\$" $signal
done

"$bin/zarn-pack" "$sample" "$work/game.zip"
mkdir "$work/site"
[ ! -d "$sample/site" ] || cp -r "$sample/site/." "$work/site"

# The next version, for the "Update" screen to find, is the sample with the files of update/ laid over it.
cp -r "$sample" "$work/next"
cp -r "$sample/update/." "$work/next"
"$bin/zarn-pack" "$work/next" "$work/next.zip"
"$sample/../tools/make_update.sh" "$work/site/update" "$work/next.zip" "$work/game.zip"

mkfifo "$work/ports"
"$bin/zarn-sample-server" --http-port 0 --root "$work/site" --rpc-port 0 >"$work/ports" &
exec 3<"$work/ports"
read -r _ http_port <&3
read -r _ rpc_port <&3
export SAMPLE_WEB_ADDRESS=http://127.0.0.1:$http_port SAMPLE_GAME_PORT=$rpc_port

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ $# -eq 0 ]; then
  pictures=$(realpath "$bin/..")/tour
  rm -rf "$pictures"
  SAMPLE_TOUR=1 "$bin/zarn-host" "$work/game.zip" --headless --fixed-time --data "$pictures"
  echo "There is no display, so the sample toured its screens. The pictures are in $pictures"
else
  [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [[ " $* " == *" --headless "* ]] || set -- --headless "$@"
  "$bin/zarn-host" "$work/game.zip" "$@"
fi
