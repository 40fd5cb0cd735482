#!/usr/bin/env bash
# Builds the libraries the browser build links, for WebAssembly, from Debian's own source packages,
# into a cache folder outside the clone, and prints that folder (its include/ and lib/) on the last
# line of stdout. Everything else goes to stderr.
#
#   scripts/web/deps.sh            build what is missing, print the folder
#   scripts/web/deps.sh --key      print the cache key only (fetches missing sources)
#
# The folder is ${XDG_CACHE_HOME:-~/.cache}/roadlet-web/<key>, where the key hashes the source
# packages' versions, the Emscripten version and this recipe, so only a new machine (or a new
# version of any of them) builds them again. Sources come from `apt-get source` (a deb-src entry for
# the same mirror as the binary packages; scripts/setup-deps.sh web writes it), unpacked into
# ${cache}/roadlet-web/sources while the libraries build and removed afterwards (a stamp per
# package keeps the version for the key); nothing is downloaded from anywhere else, and no
# Emscripten port is used. Header-only libraries (Boost, nlohmann-json, tinygltf, stb) are the host's Debian headers,
# linked into the folder one by one, so the host's C library headers stay out of sight.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
recipe="$here/deps.sh"
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/roadlet-web"
sources="$cache_root/sources"
jobs=${ROADLET_JOBS:-$(nproc 2>/dev/null || echo 2)}
# emcc finds acorn and its other Node modules here (Debian's layout).
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

say() { echo "web deps: $*" >&2; }

# Source package name, and the folder name dpkg-source gives it (without the version).
packages=(zlib libpng1.6 freetype libogg libvorbis libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer sqlite3 box2d)

# The versions apt knows of a source package, newest first.
source_versions() {
  apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -u -r -V
}

# Fetches one version of a source package and unpacks it into $sources/PKG-VERSION; false when the
# mirror lacks one of its files.
unpack_source() {
  local pkg=$1 version=$2
  local work="$sources/.fetch-$pkg" dir="$sources/$pkg-$version"
  rm -rf "$work" "$dir" && mkdir -p "$work"
  say "fetching the source package $pkg $version"
  if ! (cd "$work" && apt-get source -qq --download-only "$pkg=$version" >/dev/null 2>&1); then
    rm -rf "$work"
    return 1
  fi
  (cd "$work" && dpkg-source --no-check -x "$(basename "$(ls "$work"/*.dsc)")" "$dir" >/dev/null)
  rm -rf "$work"
  # dpkg-source leaves a copy of the upstream tarballs beside the tree.
  find "$sources" -maxdepth 1 -type f -name "${pkg}_*" -delete
}

# Prints the version of the source package to build: the newest one fetched before (its stamp
# stays after its unpacked tree is gone: the trees are removed once the libraries are built), else
# the newest one the mirror has complete, fetched now (a version whose files the mirror lacks is
# remembered and not asked for again).
choose_source() {
  local pkg=$1 version stamp
  mkdir -p "$sources"
  mapfile -t versions < <(source_versions "$pkg")
  if [ ${#versions[@]} -eq 0 ]; then
    say "apt knows no source package $pkg: run scripts/setup-deps.sh web (it adds the deb-src entry)"
    return 1
  fi
  for version in "${versions[@]}"; do
    if [ -f "$sources/$pkg=$version.fetched" ]; then
      echo "$version"
      return 0
    fi
  done
  for version in "${versions[@]}"; do
    stamp="$sources/$pkg=$version"
    [ -f "$stamp.unavailable" ] && continue
    if unpack_source "$pkg" "$version"; then
      touch "$stamp.fetched"
      echo "$version"
      return 0
    fi
    say "the mirror does not have every file of $pkg $version; trying an older version"
    touch "$stamp.unavailable"
  done
  say "no version of $pkg could be fetched"
  return 1
}

declare -A src_dir src_version
for pkg in "${packages[@]}"; do
  if ! version=$(choose_source "$pkg"); then
    exit 1
  fi
  src_version[$pkg]=$version
  src_dir[$pkg]="$sources/$pkg-$version"
done

# sed reads to the end: a reader that stops early would end emcc by SIGPIPE, failing the pipe.
emscripten_version=$(emcc --version 2>/dev/null | sed -n 1p)
key=$(
  {
    for pkg in "${packages[@]}"; do echo "$pkg ${src_version[$pkg]}"; done
    echo "$emscripten_version"
    sha256sum "$recipe" | cut -d' ' -f1
  } | sha256sum | cut -c1-16
)
if [ "${1:-}" = "--key" ]; then
  echo "$key"
  exit 0
fi

prefix="$cache_root/$key"
if [ -f "$prefix/done" ]; then
  echo "$prefix"
  exit 0
fi

say "building the browser libraries into $prefix ($jobs jobs)"
started=$SECONDS
for pkg in "${packages[@]}"; do
  if [ ! -d "${src_dir[$pkg]}" ]; then
    unpack_source "$pkg" "${src_version[$pkg]}" || {
      say "the source package $pkg ${src_version[$pkg]} cannot be fetched again"
      exit 1
    }
  fi
done
build="$prefix.building"
rm -rf "$build" "$prefix"
mkdir -p "$build/include" "$build/lib" "$build/obj"
inc="$build/include"
# USE_SDL=0: Emscripten's own SDL 1 headers stay out of sight.
common=(-O2 -w -sUSE_SDL=0)

# compile LIB "FLAGS..." SOURCES...: compiles each source (C or C++) in parallel into objects and
# archives them into lib/libLIB.a.
compile() {
  local lib=$1 flags=$2
  shift 2
  local out="$build/obj/$lib"
  mkdir -p "$out"
  printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c '
    src=$1; out=$2; shift 2
    obj="$out/$(echo "$src" | sed "s|/|_|g").o"
    case "$src" in *.cpp|*.cc) cc=em++ ;; *) cc=emcc ;; esac
    $cc "$@" -c "$src" -o "$obj" || { echo "failed: $src" >&2; exit 255; }
  ' sh {} "$out" "${common[@]}" $flags
  emar rcs "$build/lib/lib$lib.a" "$out"/*.o
  say "  lib$lib.a: $# sources"
}

# ---- zlib
d=${src_dir[zlib]}
cp "$d"/zlib.h "$d"/zconf.h "$inc/"
compile z "-DHAVE_UNISTD_H" "$d"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c

# ---- libpng
d=${src_dir[libpng1.6]}
cp "$d"/scripts/pnglibconf.h.prebuilt "$d"/pnglibconf.h
cp "$d"/png.h "$d"/pngconf.h "$d"/pnglibconf.h "$inc/"
compile png "-I$inc -DPNG_ARM_NEON_OPT=0 -DPNG_INTEL_SSE_OPT=0" \
  "$d"/{png,pngerror,pngget,pngmem,pngpread,pngread,pngrio,pngrtran,pngrutil,pngset,pngtrans,pngwio,pngwrite,pngwtran,pngwutil}.c

# ---- freetype (the zlib above for compressed fonts; no bzip2, png, brotli or harfbuzz)
d=${src_dir[freetype]}
mkdir -p "$inc/freetype2"
cp -r "$d"/include/* "$inc/freetype2/"
compile freetype "-DFT2_BUILD_LIBRARY -DFT_CONFIG_OPTION_SYSTEM_ZLIB -I$d/include -I$inc" \
  "$d"/src/autofit/autofit.c "$d"/src/base/{ftbase,ftbbox,ftbdf,ftbitmap,ftcid,ftdebug,ftfstype,ftgasp,ftglyph,ftgxval,ftinit,ftmm,ftotval,ftpatent,ftpfr,ftstroke,ftsynth,ftsystem,fttype1,ftwinfnt}.c \
  "$d"/src/{bdf/bdf,cff/cff,cid/type1cid,gzip/ftgzip,lzw/ftlzw,pcf/pcf,pfr/pfr,psaux/psaux,pshinter/pshinter,psnames/psnames,raster/raster,sdf/sdf,sfnt/sfnt,smooth/smooth,svg/svg,truetype/truetype,type1/type1,type42/type42,winfonts/winfnt,cache/ftcache}.c

# ---- ogg and vorbis
d=${src_dir[libogg]}
mkdir -p "$inc/ogg"
cp "$d"/include/ogg/ogg.h "$d"/include/ogg/os_types.h "$inc/ogg/"
cat >"$inc/ogg/config_types.h" <<'EOF'
#ifndef __CONFIG_TYPES_H__
#define __CONFIG_TYPES_H__
#include <stdint.h>
typedef int16_t ogg_int16_t;
typedef uint16_t ogg_uint16_t;
typedef int32_t ogg_int32_t;
typedef uint32_t ogg_uint32_t;
typedef int64_t ogg_int64_t;
typedef uint64_t ogg_uint64_t;
#endif
EOF
compile ogg "-I$inc" "$d"/src/framing.c "$d"/src/bitwise.c
d=${src_dir[libvorbis]}
mkdir -p "$inc/vorbis"
cp "$d"/include/vorbis/*.h "$inc/vorbis/"
compile vorbis "-I$inc -I$d/lib" \
  "$d"/lib/{analysis,bitrate,block,codebook,envelope,floor0,floor1,info,lookup,lpc,lsp,mapping0,mdct,psy,registry,res0,sharedbook,smallft,synthesis,vorbisfile,window}.c

# ---- SDL2: the Emscripten video, audio, input and file backends, no threads
d=${src_dir[libsdl2]}/src
mkdir -p "$inc/SDL2"
cp "${src_dir[libsdl2]}"/include/*.h "$inc/SDL2/"
sdl_sources=(
  "$d"/*.c "$d"/atomic/*.c "$d"/audio/*.c "$d"/audio/{disk,dummy,emscripten}/*.c "$d"/cpuinfo/*.c
  "$d"/dynapi/*.c "$d"/events/*.c "$d"/file/*.c "$d"/filesystem/emscripten/*.c "$d"/haptic/*.c
  "$d"/haptic/dummy/*.c "$d"/joystick/*.c "$d"/joystick/emscripten/*.c "$d"/joystick/virtual/*.c
  "$d"/loadso/dlopen/*.c "$d"/locale/*.c "$d"/locale/emscripten/*.c "$d"/main/dummy/*.c "$d"/misc/*.c
  "$d"/misc/emscripten/*.c "$d"/power/*.c "$d"/power/emscripten/*.c "$d"/render/*.c
  "$d"/render/software/*.c "$d"/render/opengles2/*.c "$d"/sensor/*.c "$d"/sensor/dummy/*.c
  "$d"/stdlib/*.c "$d"/thread/*.c "$d"/thread/generic/*.c "$d"/timer/*.c "$d"/timer/unix/*.c
  "$d"/video/*.c "$d"/video/dummy/*.c "$d"/video/emscripten/*.c "$d"/video/yuv2rgb/*.c
)
compile SDL2 "-I$inc/SDL2 -I$d" "${sdl_sources[@]}"

# ---- SDL2_image (PNG through libpng), SDL2_ttf (freetype), SDL2_mixer (WAV, and OGG through vorbis)
d=${src_dir[libsdl2-image]}
cp "$d"/SDL_image.h "$inc/SDL2/"
compile SDL2_image "-I$inc -I$inc/SDL2 -DLOAD_PNG -DSDL_IMAGE_USE_COMMON_BACKEND" \
  "$d"/{IMG,IMG_avif,IMG_bmp,IMG_gif,IMG_jpg,IMG_jxl,IMG_lbm,IMG_pcx,IMG_png,IMG_pnm,IMG_qoi,IMG_svg,IMG_tga,IMG_tif,IMG_webp,IMG_xcf,IMG_xpm,IMG_xv}.c
d=${src_dir[libsdl2-ttf]}
cp "$d"/SDL_ttf.h "$inc/SDL2/"
compile SDL2_ttf "-I$inc/SDL2 -I$inc/freetype2 -DTTF_USE_HARFBUZZ=0" "$d"/SDL_ttf.c
d=${src_dir[libsdl2-mixer]}
cp "$d"/include/SDL_mixer.h "$inc/SDL2/"
compile SDL2_mixer "-I$inc -I$inc/SDL2 -I$d/include -I$d/src -I$d/src/codecs -DMUSIC_WAV -DMUSIC_OGG" \
  "$d"/src/*.c "$d"/src/codecs/{load_aiff,load_voc,mp3utils,music_ogg,music_wav}.c

# ---- SQLite: the amalgamation made from the source tree (by its own Makefile, with tclsh)
d=${src_dir[sqlite3]}
amalgamation="$build/obj/sqlite-amalgamation"
mkdir -p "$amalgamation"
(cd "$amalgamation" && "$d"/configure --disable-tcl >/dev/null 2>&1 && make -s sqlite3.c >/dev/null 2>&1) || {
  say "the SQLite amalgamation could not be made (is tclsh installed?)"
  exit 1
}
cp "$amalgamation"/sqlite3.h "$inc/"
compile sqlite3 "-DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0" "$amalgamation"/sqlite3.c

# ---- Box2D
d=${src_dir[box2d]}
cp -r "$d"/include/box2d "$inc/"
mapfile -t box2d_sources < <(find "$d"/src -name '*.cpp' | sort)
compile box2d "-std=c++17 -I$d/include -I$d/src" "${box2d_sources[@]}"

# ---- header-only libraries from the host's Debian packages
for header in /usr/include/boost /usr/include/nlohmann /usr/include/tiny_gltf.h /usr/include/stb/stb_image.h /usr/include/stb/stb_image_write.h; do
  if [ ! -e "$header" ]; then
    say "$header is missing: run scripts/setup-deps.sh web"
    exit 1
  fi
  ln -s "$header" "$inc/$(basename "$header")"
done
# tinygltf's implementation (the desktop links Debian's shared library): the loader with stb_image
# for embedded pictures and nlohmann-json as its parser, as Debian builds it.
cat >"$build/obj/tinygltf.cpp" <<'EOF'
#define TINYGLTF_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <tiny_gltf.h>
EOF
compile tinygltf "-std=c++17 -fexceptions -I$inc" "$build/obj/tinygltf.cpp"

{
  for pkg in "${packages[@]}"; do echo "$pkg ${src_version[$pkg]}"; done
  echo "$emscripten_version"
} >"$build/versions.txt"
rm -rf "$build/obj"
touch "$build/done"
mv "$build" "$prefix"
# The unpacked sources are of no further use (their stamps keep the versions for the key), nor are
# folders of older recipes or versions.
for pkg in "${packages[@]}"; do
  rm -rf "${src_dir[$pkg]}"
done
for old in "$cache_root"/*; do
  name=$(basename "$old")
  if [ "$old" != "$prefix" ] && [[ "$name" =~ ^[0-9a-f]{16}(\.building)?$ ]]; then
    rm -rf "$old"
  fi
done
say "built in $((SECONDS - started)) s"
echo "$prefix"
