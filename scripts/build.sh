#!/usr/bin/env bash
# Configures and builds one build tree.
#   scripts/build.sh release   -> build/release  (optimised, the programs to run)
#   scripts/build.sh test      -> build/test     (ASan + UBSan, -O1 -g, -Werror, tests)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-release}
build="$root/build/$kind"

export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/brimlow-ccache}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
# Paths relative to the checkout, so clones and worktrees elsewhere share the cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

case "$kind" in
  release) flags=(-DCMAKE_BUILD_TYPE=Release -DBRIMLOW_TESTS=OFF) ;;
  test) flags=(-DCMAKE_BUILD_TYPE=Debug -DBRIMLOW_SANITIZE=ON -DBRIMLOW_TESTS=ON
               -DBRIMLOW_WERROR=ON "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" "-DCMAKE_C_FLAGS_DEBUG=-O1 -g") ;;
  *) echo "usage: $0 release|test" >&2; exit 2 ;;
esac

cmake -S "$root" -B "$build" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
