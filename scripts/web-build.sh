#!/usr/bin/env bash
# Builds the game for phone browsers: build/web/{index.html,velmora.js,velmora.wasm,velmora.data}.
# Installs emscripten (and chromium, for checking the page) from Debian, builds the C
# libraries the engine needs from Debian source packages into build/web-deps/prefix
# (cached: a library is rebuilt only when its stamp file is missing), then configures and
# builds the game with emcmake. Serve the folder with: python3 -m http.server -d build/web
#   --check   then plays the page in headless Chromium as a touch phone (needs npm once,
#             for puppeteer-core) and saves build/web/check-start.png and check-tap.png
set -euo pipefail

CHECK=0
for arg in "$@"; do
  case "$arg" in
    --check) CHECK=1 ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
  esac
done

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DEPS="$ROOT/build/web-deps"
PREFIX="$DEPS/prefix"
OUT="$ROOT/build/web"
JOBS="${JOBS:-6}"

log() { printf 'web-build: %s\n' "$*"; }

# --- host tools -------------------------------------------------------------------------
SUDO=""
[[ $(id -u) -eq 0 ]] || SUDO="sudo"
need=()
for pkg in emscripten chromium python3 cmake make dpkg-dev nodejs; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || need+=("$pkg")
done
if ((${#need[@]})); then
  log "installing ${need[*]}"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${need[@]}"
fi
# Debian's emscripten runs its JS optimiser with Debian's acorn.
export NODE_PATH=/usr/share/nodejs

# --- library sources from Debian ----------------------------------------------------------
# A private apt configuration, so fetching sources leaves the system's lists alone.
SRC="$DEPS/src"
APT="$DEPS/apt"
mkdir -p "$SRC" "$APT/lists/partial" "$PREFIX"
fetch_sources() {
  local missing=()
  for pkg in "$@"; do
    compgen -G "$SRC/${pkg}_*.dsc" >/dev/null || missing+=("$pkg")
  done
  ((${#missing[@]})) || return 0
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    >"$APT/sources.list"
  local opts=(-o Dir::Etc::sourcelist="$APT/sources.list" -o Dir::Etc::sourceparts=- -o Dir::State::Lists="$APT/lists")
  if [[ ! -s "$APT/updated" ]]; then
    apt-get "${opts[@]}" update
    date >"$APT/updated"
  fi
  log "fetching sources: ${missing[*]}"
  (cd "$SRC" && apt-get "${opts[@]}" source --download-only "${missing[@]}")
}

# unpack PKG -> prints the unpacked folder
unpack() {
  local pkg="$1" dsc
  dsc="$(ls "$SRC/${pkg}"_*.dsc | head -n1)"
  local dir="$DEPS/unpacked/$pkg"
  if [[ ! -d "$dir" ]]; then
    mkdir -p "$DEPS/unpacked"
    # Debian's patches are applied too: the library is the one Debian ships.
    dpkg-source --no-check -x "$dsc" "$dir" >/dev/null
  fi
  echo "$dir"
}

# cmake_lib NAME PKG [cmake options...]: configure, build and install one library.
cmake_lib() {
  local name="$1" pkg="$2"
  shift 2
  local stamp="$PREFIX/.stamp-$name"
  [[ -f "$stamp" ]] && return 0
  local src
  src="$(unpack "$pkg")"
  log "building $name"
  local bld="$DEPS/build/$name"
  rm -rf "$bld"
  mkdir -p "$DEPS/build"
  emcmake cmake -S "$src" -B "$bld" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POLICY_DEFAULT_CMP0077=NEW "$@" >"$bld.configure.log" 2>&1 ||
    { tail -n 40 "$bld.configure.log"; exit 1; }
  emmake make -C "$bld" -j"$JOBS" install >"$bld.build.log" 2>&1 || { tail -n 40 "$bld.build.log"; exit 1; }
  touch "$stamp"
}

fetch_sources zlib libpng1.6 libjpeg-turbo freetype libsdl2 libsdl2-ttf libsdl2-mixer nlohmann-json3 icu

# zlib's CMake file wants Windows resources that Debian's tarball leaves out; its own
# configure script needs nothing else.
if [[ ! -f "$PREFIX/.stamp-zlib" ]]; then
  log "building zlib"
  src="$(unpack zlib)"
  (cd "$src" && emconfigure ./configure --static --prefix="$PREFIX" && emmake make -j"$JOBS" install) \
    >"$DEPS/zlib.build.log" 2>&1 || { tail -n 40 "$DEPS/zlib.build.log"; exit 1; }
  touch "$PREFIX/.stamp-zlib"
fi
cmake_lib png libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$PREFIX" -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include"
# No SIMD: its assembly is for native CPUs. The library folder is given in full: this
# package puts a relative one under the current folder. The type sizes are given because
# CMake cannot read them from a wasm test object (it reads nonsense such as 9).
cmake_lib jpeg libjpeg-turbo -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=ON \
  -DWITH_JAVA=OFF -DCMAKE_INSTALL_LIBDIR="$PREFIX/lib" -DHAVE_SIZE_T=1 -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=1 -DUNSIGNED_LONG=4
# With the zlib above: without it FreeType compiles in a copy of its own whose symbols
# clash with libpng's zlib at link time.
cmake_lib freetype freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON \
  -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DZLIB_ROOT="$PREFIX" -DZLIB_LIBRARY="$PREFIX/lib/libz.a" \
  -DZLIB_INCLUDE_DIR="$PREFIX/include"
cmake_lib sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_lib sdl2_ttf libsdl2-ttf -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF
# WAV is built in; Ogg through the bundled stb_vorbis, so no codec library is needed.
cmake_lib sdl2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF
# Static-only installs of these two name their target ...-static; the engine links the
# plain name, as the desktop's shared libraries provide it (SDL2's own file already does).
for lib in SDL2_ttf SDL2_mixer; do
  config="$PREFIX/lib/cmake/$lib/${lib}Config.cmake"
  grep -q "web-build.sh" "$config" || cat >>"$config" <<EOF2
# Added by scripts/web-build.sh: the plain target name for this static-only build.
if(TARGET $lib::$lib-static AND NOT TARGET $lib::$lib)
  add_library($lib::$lib INTERFACE IMPORTED)
  set_target_properties($lib::$lib PROPERTIES INTERFACE_LINK_LIBRARIES $lib::$lib-static)
endif()
EOF2
done
# ICU: only its common library (upper-casing texts), compiled file by file. Its own build
# would first need a native build of its data tools, and its data (about 30 MB) stays out:
# the stub data library stands in, and case mapping works from tables built into the code.
if [[ ! -f "$PREFIX/.stamp-icu" ]]; then
  log "building icu (common library)"
  src="$(unpack icu)/source"
  obj="$DEPS/build/icu"
  rm -rf "$obj"
  mkdir -p "$obj" "$PREFIX/include/unicode" "$PREFIX/lib"
  export ICU_SRC="$src" ICU_OBJ="$obj"
  ls "$src"/common/*.cpp "$src"/stubdata/stubdata.cpp | xargs -P "$JOBS" -I{} sh -c \
    'em++ -std=c++17 -O2 -DU_COMMON_IMPLEMENTATION -DU_STATIC_IMPLEMENTATION -DU_ENABLE_DYLOAD=0 \
       -I"$ICU_SRC/common" -c "$1" -o "$ICU_OBJ/$(basename "$1" .cpp).o"' _ {} \
    >"$DEPS/icu.build.log" 2>&1 || { tail -n 40 "$DEPS/icu.build.log"; exit 1; }
  rm -f "$PREFIX/lib/libicuuc.a"
  emar rcs "$PREFIX/lib/libicuuc.a" "$obj"/*.o
  cp "$src"/common/unicode/*.h "$PREFIX/include/unicode/"
  touch "$PREFIX/.stamp-icu"
fi
cmake_lib nlohmann_json nlohmann-json3 -DJSON_BuildTests=OFF -DJSON_Install=ON

# --- the game -----------------------------------------------------------------------------
log "configuring the game"
emcmake cmake -S "$ROOT" -B "$OUT" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PROJECT_INCLUDE="$ROOT/cmake/web.cmake" -DVELMORA_WEB_DEPS="$PREFIX" \
  -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF >"$OUT.configure.log" 2>&1 ||
  { tail -n 40 "$OUT.configure.log"; exit 1; }
log "building the game"
emmake cmake --build "$OUT" --target velmora_web velmora_web_checks -j"$JOBS"
# Node 18+ has fetch(), which this emscripten's loader would try on a file path.
node --no-experimental-fetch "$OUT/app/velmora_web/velmora_web_checks.js"
log "done: $(cd "$OUT" && ls -l --block-size=K velmora.js velmora.wasm velmora.data | awk '{print $9 " " $5}' | paste -sd' ')"
log "serve it with: python3 -m http.server -d $OUT 8000   then open http://localhost:8000/"

if ((CHECK)); then
  NODE_DIR="$DEPS/node"
  if [[ ! -d "$NODE_DIR/node_modules/puppeteer-core" ]]; then
    command -v npm >/dev/null || $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y npm
    log "installing puppeteer-core (drives the system's chromium; downloads no browser)"
    mkdir -p "$NODE_DIR"
    npm install --prefix "$NODE_DIR" --no-audit --no-fund --no-save puppeteer-core@24
  fi
  log "checking the page in headless chromium"
  node "$ROOT/app/velmora_web/check_page.js" "$OUT" "$NODE_DIR/node_modules"
fi
