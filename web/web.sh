#!/usr/bin/env bash
# The browser build, run by ./dev web (which installs the Debian packages first).
#   web/web.sh build     SDL2 and Bullet from Debian's sources (once), then the game to build-web/
#   web/web.sh serve     build, then serve build-web/ on 127.0.0.1 (PORT, default 8080) for play
#   web/web.sh test      build, then play it in Debian's chromium headless and check it
#   web/web.sh bench     build, then time the page's start and frames against the desktop build
# test and bench also build the desktop game (build/brontor), which they compare the page with.
set -euo pipefail
cd "$(dirname "$0")/.."

out=build-web
jobs="${BRONTOR_JOBS:-$(nproc 2>/dev/null || echo 2)}"
# Debian's emscripten runs its JavaScript tools with a node that does not look in Debian's own
# module folder, where their libraries (acorn) are.
export NODE_PATH=/usr/share/nodejs
# Emscripten's libraries (libc, libc++, GL, OpenAL) are Debian's prebuilt cache, used read-only
# as Debian's configuration says; a cache of one's own would have to be built, and unfrozen.
unset EM_CACHE EM_FROZEN_CACHE
# Compiles skip emscripten's Python driver, which starts anew for each one (web/compile-direct).
direct=(-DCMAKE_C_COMPILER_LAUNCHER="$PWD/web/compile-direct;$PWD/$out/compile-direct"
        -DCMAKE_CXX_COMPILER_LAUNCHER="$PWD/web/compile-direct;$PWD/$out/compile-direct")

build() {
  # What emscripten's driver compiles with is asked afresh each build (web/compile-direct).
  rm -rf "$out/compile-direct"
  web/deps.sh "$out"
  # Libraries rebuilt by another recipe may link otherwise: the configure asks pkg-config afresh.
  if [ -f "$out/CMakeCache.txt" ] && [ -n "$(find "$out/deps" -maxdepth 1 -name '*.stamp' -newer "$out/CMakeCache.txt")" ]; then
    rm "$out/CMakeCache.txt"
  fi
  emcmake cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRONTOR_TESTS=OFF -DBRONTOR_BENCH=OFF \
    -DBRONTOR_WEB_DEPS="$PWD/$out/deps/prefix" "${direct[@]}" >"$out/configure.log" || { cat "$out/configure.log"; exit 1; }
  cmake --build "$out" -j "$jobs"
  echo "web: $out/brontor.html"
}

# The test's driver, pinned in web/test/package-lock.json.
test_modules() {
  if [ ! -d web/test/node_modules/puppeteer-core ] || [ web/test/package-lock.json -nt web/test/node_modules ]; then
    (cd web/test && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

desktop_game() {
  cmake --preset dev >/dev/null
  cmake --build build --target brontor -j "$jobs"
}

cmd="${1:-build}"
shift || true
case "$cmd" in
  build) build ;;
  serve)
    build
    exec node web/serve.mjs "$out" "${PORT:-8080}"
    ;;
  test)
    build
    test_modules
    # The test compares the page's save file with the desktop game's.
    desktop_game
    node --test web/test/browser_test.mjs
    ;;
  bench)
    build
    test_modules
    desktop_game
    # The llvmpipe browser and the desktop game need a display.
    xvfb-run -a -s "-screen 0 1600x1800x24" node web/test/page_bench.mjs "$@"
    ;;
  *)
    sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
