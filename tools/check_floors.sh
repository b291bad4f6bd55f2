#!/usr/bin/env bash
# Fails when a file of src/ includes from a floor that is not below its own. The floors, and what each stands on,
# are read from the zarn_floor lines of src/CMakeLists.txt, so that the build and this check cannot disagree.
set -euo pipefail
src=$(cd "$(dirname "$0")/../src" && pwd)

declare -A folder_of stands_on reach
floors=()
# One line per floor: its name, its folder and the floors it links to. A call may run over several lines.
while read -r name folder links; do
  floors+=("$name")
  folder_of[$name]=$folder/
  stands_on[$name]=$links
done < <(awk '
  /^zarn_floor\(/ { call = "" }
  /^zarn_floor\(/, /\)/ { call = call " " $0 }
  /^zarn_floor\(/, /\)/ { if ($0 ~ /\)/) {
      gsub(/zarn_floor\(|\)/, "", call)
      n = split(call, words)
      line = words[1] " " words[2]
      for (i = 3; i <= n; ++i) if (words[i] !~ /^(lib::|PUBLIC$|PRIVATE$|INTERFACE$)/) line = line " " words[i]
      print line
  } }' "$src/CMakeLists.txt")
[ ${#floors[@]} -gt 0 ] || { echo "src/CMakeLists.txt names no floors" >&2; exit 1; }

# Every floor that one stands on, directly or through another.
reach_of() {
  local floor=$1 below found=" "
  for below in ${stands_on[$floor]}; do
    [ -n "${reach[$below]+set}" ] || reach_of "$below"
    found+="$below ${reach[$below]} "
  done
  reach[$floor]=$found
}
for floor in "${floors[@]}"; do [ -n "${reach[$floor]+set}" ] || reach_of "$floor"; done

# Each include, against a table of the floors: name, folder, and all that it stands on.
table=$(mktemp)
trap 'rm -f "$table"' EXIT
for floor in "${floors[@]}"; do echo "$floor ${folder_of[$floor]} ${reach[$floor]}"; done >"$table"
(cd "$src" && grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' .) |
  awk -v table="$table" '
    BEGIN {
      while ((getline row < table) > 0) {
        n = split(row, words)
        floor[++floors] = words[1]
        folder[words[1]] = words[2]
        for (i = 3; i <= n; ++i) below[words[1], words[i]] = 1
      }
    }
    # The floor of a path rooted at src/: the one with the longest folder that holds it; empty for none.
    function floor_of(path,   i, best) {
      best = ""
      for (i = 1; i <= floors; ++i) {
        if (index(path, folder[floor[i]]) == 1 && (best == "" || length(folder[floor[i]]) > length(folder[best])))
          best = floor[i]
      }
      return best
    }
    {
      file = substr($0, 3)
      file = substr(file, 1, index(file, ":") - 1)
      rest = substr($0, length(file) + 4)
      number = substr(rest, 1, index(rest, ":") - 1)
      included = rest
      sub(/^[^"]*"/, "", included)
      sub(/".*/, "", included)
      own = floor_of(file)
      theirs = floor_of(included)
      if (own == "" || theirs == "" || own == theirs || (own, theirs) in below) next
      printf "src/%s:%s: #include \"%s\": floor %s (src/%s) includes from floor %s (src/%s), which is not below it\n",
             file, number, included, own, folder[own], theirs, folder[theirs] > "/dev/stderr"
      ++faults
    }
    END {
      if (faults) { printf "%d includes break the order of the floors\n", faults > "/dev/stderr"; exit 1 }
    }'
