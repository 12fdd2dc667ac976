#!/usr/bin/env bash
# Builds the browser build's two libraries, SDL2 and Bullet, with emscripten from Debian's own
# source packages (the same versions the desktop build links), and installs them into
# build-web/deps/prefix. Everything is cached in build-web/deps: a second run only checks stamps.
#   web/deps.sh BUILD_DIR
set -euo pipefail

build_dir="$(realpath -m "${1:?usage: web/deps.sh BUILD_DIR}")"
deps="$build_dir/deps"
prefix="$deps/prefix"
mkdir -p "$deps/src" "$prefix"
jobs="${BRONTOR_JOBS:-$(nproc 2>/dev/null || echo 2)}"

# The source package and version behind an installed -dev package, so both builds agree.
source_of() {
  dpkg-query -W -f='${source:Package}=${source:Version}' "$1"
}

# A private apt set-up holding one deb-src line for the archive that serves the binary
# packages, so the machine's own apt configuration is left alone.
apt_dir="$deps/apt"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/none"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "Debug::NoLocking=1"
          -o "APT::Sandbox::User=$(id -un)")
prepare_apt() {
  [ -f "$apt_dir/updated" ] && return 0
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/none"
  # "500 http://deb.debian.org/debian bookworm/main amd64 Packages" -> uri, suite, component.
  local line uri suite comp
  line="$(apt-cache policy libsdl2-dev | awk '$2 ~ /^(https?|file):/ && $3 ~ /\// {print $2, $3; exit}')"
  [ -n "$line" ] || { echo "web: cannot tell which archive serves libsdl2-dev" >&2; exit 1; }
  uri="${line%% *}"
  suite="${line#* }"
  comp="${suite#*/}"
  suite="${suite%%/*}"
  echo "deb-src $uri $suite $comp" >"$apt_dir/sources.list"
  apt-get "${apt_opts[@]}" update -qq
  touch "$apt_dir/updated"
}

# Unpacks a source package once; prints the folder it went to.
fetch_source() {
  local spec="$1" name="${1%%=*}" version="${1#*=}"
  local upstream="${version#*:}"
  upstream="${upstream%-*}"
  local dir="$deps/src/$name-$upstream"
  if [ ! -f "$dir/.unpacked" ]; then
    prepare_apt
    rm -rf "$dir"
    (cd "$deps/src" && apt-get "${apt_opts[@]}" source -qq "$spec" >&2)
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

# Builds and installs a CMake project unless the stamp says this exact build is installed.
build_cmake() {
  local name="$1" src="$2" stamp_text="$3"
  shift 3
  local stamp="$deps/$name.stamp"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$stamp_text" ]; then return 0; fi
  echo "web: building $name for the browser (once; cached in $deps)" >&2
  # Another recipe's build folder is of no use to this one.
  rm -rf "$deps/build-$name"
  # Compiles skip emscripten's Python driver, as the game's do (web/compile-direct).
  local direct="$(cd "$(dirname "$0")" && pwd)/compile-direct;$build_dir/compile-direct"
  emcmake cmake -S "$src" -B "$deps/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER_LAUNCHER="$direct" -DCMAKE_CXX_COMPILER_LAUNCHER="$direct" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"$deps/$name.configure.log" 2>&1 ||
    { tail -30 "$deps/$name.configure.log" >&2; exit 1; }
  cmake --build "$deps/build-$name" -j "$jobs" >"$deps/$name.build.log" 2>&1 ||
    { tail -30 "$deps/$name.build.log" >&2; exit 1; }
  cmake --install "$deps/build-$name" >>"$deps/$name.build.log" 2>&1
  echo "$stamp_text" >"$stamp"
}

sdl_spec="$(source_of libsdl2-dev)"
sdl_src="$(fetch_source "$sdl_spec")"
# SDL's premade configuration for emscripten and only the parts the game uses (web/sdl2): no
# configure step, which in SDL's own build takes most of the browser build's time.
here="$(cd "$(dirname "$0")" && pwd)"
sdl_recipe="$(cat "$here/sdl2/CMakeLists.txt" "$here/sdl2/config/SDL_config.h" | md5sum | cut -c1-12)"
build_cmake sdl2 "$here/sdl2" "$sdl_spec premade $sdl_recipe" -DSDL2_SOURCE_DIR="$sdl_src"

bullet_spec="$(source_of libbullet-dev)"
bullet_src="$(fetch_source "$bullet_spec")"
# Only the three libraries the game links, each from Bullet's own one-file source (web/bullet).
bullet_text="$bullet_spec premade $(md5sum <"$here/bullet/CMakeLists.txt" | cut -c1-12)"
if [ "$(cat "$deps/bullet.stamp" 2>/dev/null)" != "$bullet_text" ]; then
  # An older recipe installed more of Bullet; none of it may be linked by mistake.
  rm -rf "$prefix/include/bullet" "$prefix/lib/cmake/bullet" "$prefix"/lib/libBullet*.a "$prefix"/lib/libLinearMath.a
fi
build_cmake bullet "$here/bullet" "$bullet_text" -DBULLET_SOURCE_DIR="$bullet_src"

# stb is header-only upstream; Debian ships its compiled code for the host only, so the browser
# build compiles the parts the game uses from the same headers.
stb_stamp="$deps/stb.stamp"
stb_text="$(dpkg-query -W -f='${Version}' libstb-dev) truetype rect_pack image image_write"
if [ ! -f "$stb_stamp" ] || [ "$(cat "$stb_stamp")" != "$stb_text" ]; then
  mkdir -p "$deps/build-stb" "$prefix/lib/pkgconfig"
  printf '%s\n' '#define STB_TRUETYPE_IMPLEMENTATION' '#define STB_RECT_PACK_IMPLEMENTATION' \
    '#define STB_IMAGE_IMPLEMENTATION' '#define STB_IMAGE_WRITE_IMPLEMENTATION' '#include <stb/stb_rect_pack.h>' \
    '#include <stb/stb_truetype.h>' '#include <stb/stb_image.h>' '#include <stb/stb_image_write.h>' \
    >"$deps/build-stb/stb.c"
  ln -sfn /usr/include/stb "$prefix/include/stb"
  emcc -O2 -c -I"$prefix/include" "$deps/build-stb/stb.c" -o "$deps/build-stb/stb.o"
  rm -f "$prefix/lib/libstb.a"
  emar rcs "$prefix/lib/libstb.a" "$deps/build-stb/stb.o"
  printf '%s\n' "prefix=$prefix" 'Name: stb' 'Description: stb compiled for the browser' 'Version: 0.0' \
    'Libs: -L${prefix}/lib -lstb' 'Cflags: -I${prefix}/include/stb' >"$prefix/lib/pkgconfig/stb.pc"
  echo "$stb_text" >"$stb_stamp"
fi

# OpenAL is emscripten's own, over WebAudio.
printf '%s\n' 'Name: openal' 'Description: emscripten OpenAL over WebAudio' 'Version: 1.1' 'Libs: -lopenal' \
  'Cflags:' >"$prefix/lib/pkgconfig/openal.pc"
