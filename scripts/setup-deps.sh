#!/usr/bin/env bash
# Installs the Debian packages a command needs, only those that are missing:
#
#   scripts/setup-deps.sh game   building and running the game and the balance tool (play.sh)
#   scripts/setup-deps.sh web    building the game for the browser and testing it there (web.sh):
#                                Emscripten, Chromium, and what building the libraries from
#                                Debian's source packages needs; with a deb-src entry for the
#                                mirror the binary packages come from, for `apt-get source`
#   scripts/setup-deps.sh test   game and web, plus what the test command runs (test.sh); the default
#
# Safe to run again and again: it prints nothing when everything is already there.
set -euo pipefail

game=(
  build-essential cmake ninja-build pkg-config
  libsqlite3-dev nlohmann-json3-dev libboost-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev libtinygltf-dev
  xvfb xauth
)
# The browser build: Emscripten and Node (its own dependency), headless Chromium for the test, the
# tools that unpack and make the libraries' sources (dpkg-source, tclsh for SQLite's amalgamation,
# a host compiler for its generators), and the header-only libraries taken from the host (Boost,
# nlohmann-json, tinygltf and the stb image loader it uses).
web=(
  build-essential cmake ninja-build dpkg-dev tcl gzip
  emscripten chromium
  libboost-dev nlohmann-json3-dev libtinygltf-dev libstb-dev
)
# The test libraries, the formatter, and what the Python tools' tests and checks import or call
# (Debian's own python3, not whatever python3 comes first on PATH); the JDK for the host bridge's
# tests against a real Java VM.
test=(
  "${game[@]}" "${web[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev openjdk-17-jdk-headless
  clang-format git
  python3 python3-numpy python3-scipy python3-pil vorbis-tools
)

case "${1:-test}" in
game) packages=("${game[@]}") ;;
web) packages=("${web[@]}") ;;
test) packages=("${test[@]}") ;;
*)
  echo "usage: $0 [game|web|test]" >&2
  exit 2
  ;;
esac

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive

# The browser build's libraries are built from Debian's source packages: apt needs a deb-src entry
# for the same mirror and suites as the binary packages (written once, next to their entry).
if [ "${1:-test}" != game ] && ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then
  src_list=/etc/apt/sources.list.d/roadlet-deb-src.sources
  echo "Adding the source packages of the binary packages' mirror to apt ($src_list)"
  entries=$(
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -e "$f" ] && [ "$f" != "$src_list" ] && sed -n '/^Types:.*\bdeb\b/,/^$/p' "$f"
    done
  )
  if [ -n "$entries" ]; then
    printf '%s\n' "$entries" | sed 's/^Types:.*/Types: deb-src/' | "${sudo_cmd[@]}" tee "$src_list" >/dev/null
  else
    src_list=/etc/apt/sources.list.d/roadlet-deb-src.list
    grep -h '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | sed 's/^deb /deb-src /' |
      "${sudo_cmd[@]}" tee "$src_list" >/dev/null
  fi
  "${sudo_cmd[@]}" apt-get update -qq
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
