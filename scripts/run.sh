#!/usr/bin/env bash
# Builds the optimised tree and runs the newest runnable program on the bundled sample data.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" release
tree="$root/build/release/install-tree"
if [[ -x "$tree/bin/Fastenra" ]]; then
  # Without a project of the caller's own, the sample project opens.
  if [[ $# -eq 0 && -f "$tree/samples/Sample.prx" ]]; then
    set -- "$tree/samples/Sample.prx"
  fi
  exec "$tree/bin/Fastenra" "$@"
fi
echo "Fastenra is not built yet; the newest runnable piece is the object-list tool."
tool="$tree/bin/unilist-tool"
if [[ -x "$tool" ]]; then
  for db in "$tree/share/Brimlow Shared/data/"*.db; do
    [[ -e "$db" ]] || continue
    echo "== $db"; ("$tool" dump "$db" | head -n 40) || true
  done
  exit 0
fi
echo "No runnable program yet: the build contains the libraries and their tests only."
