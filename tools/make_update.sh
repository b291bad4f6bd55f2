#!/usr/bin/env bash
# make_update.sh OUT_DIR NEW.zip [INSTALLED.zip...]
# Publishes the package NEW.zip as an update of each package that players have installed: see docs/hot_update.md.
set -euo pipefail
export LC_ALL=C

fail() { echo "make_update.sh: $*" >&2 && exit 1; }
version_of() {
  unzip -p "$1" assets/manifest.txt | sed -n '1s/^[^=]*=\([0-9]*\)\s*$/\1/p' | grep . || fail "$1 has no version"
}
hash_of() { md5sum <"$1" | cut -c-32; }
describe() { echo "$2|$(hash_of "$1")|$(stat -c %s "$1")"; }

[ $# -ge 2 ] || fail "give OUT_DIR NEW.zip [INSTALLED.zip...]"
out=$1 new=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
version=$(version_of "$new")
unzip -q "$new" -d "$work/new"

# The manifest comes last and at a stroke, so that a live server never names an archive that it lacks.
publish() {
  mkdir -p "$out/$1"
  { head -3 "$work/new/assets/manifest.txt" | grep -v '|' && cat; } >"$out/$1/manifest.new"
  mv "$out/$1/manifest.new" "$out/$1/manifest.txt"
}

for installed in "$@"; do
  base=$(version_of "$installed")
  [ "$base" -lt "$version" ] || fail "$new needs a higher version than $base in its assets/manifest.txt"
  rm -rf "$work/old" "$work/changed" "$work/archive.zip"
  unzip -q "$installed" -d "$work/old"
  diff -rq -x assets -x settings.json "$work/old" "$work/new" >&2 || fail "an update can change only assets and bundles"

  mkdir "$work/changed"
  (cd "$work/new/assets" && find . -type f ! -path ./manifest.txt -printf '%P\n' | sort | while IFS= read -r path; do
    [[ $path != *[\|=\\]* ]] || fail "a manifest cannot list $path"
    cmp -s -- "$path" "$work/old/assets/$path" && continue
    cp --parents -- "$path" "$work/changed"
    describe "./$path" "$path"
  done) >"$work/list"
  [ -s "$work/list" ] || fail "$new changes nothing in $installed"

  # Fixed dates and a fixed order give the same archive again, so publishing twice spoils no download under way.
  find "$work/changed" -exec touch -t 200001010000 {} +
  (cd "$work/changed" && find . -mindepth 1 | sort | zip -qX -nw ../archive.zip -@)
  archive=$(hash_of "$work/archive.zip").zip
  describe "$work/archive.zip" "$archive" >>"$work/list"
  install -D -m 644 "$work/archive.zip" "$out/$base/$archive"
  publish "$base" <"$work/list"
done

# Those who install the new package itself learn that it is the latest.
publish "$version" </dev/null
