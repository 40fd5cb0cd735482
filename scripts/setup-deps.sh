#!/usr/bin/env bash
# Installs the Debian packages a command needs, only those that are missing:
#
#   scripts/setup-deps.sh game   building and running the game and the balance tool (play.sh)
#   scripts/setup-deps.sh test   that, plus what the test command runs (test.sh); the default
#
# Safe to run again and again: it prints nothing when everything is already there.
set -euo pipefail

game=(
  build-essential cmake ninja-build pkg-config
  libsqlite3-dev nlohmann-json3-dev libboost-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev libtinygltf-dev libsodium-dev
  xvfb xauth
)
# The test libraries, the formatter, and what the Python tools' tests and checks import or call
# (Debian's own python3, not whatever python3 comes first on PATH); the JDK for the host bridge's
# tests against a real Java VM; xinetd for its built-in DAYTIME service, which the network clock's
# tests start on a loopback port.
test=(
  "${game[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev openjdk-17-jdk-headless xinetd
  clang-format git
  python3 python3-numpy python3-scipy python3-pil vorbis-tools
)

case "${1:-test}" in
game) packages=("${game[@]}") ;;
test) packages=("${test[@]}") ;;
*)
  echo "usage: $0 [game|test]" >&2
  exit 2
  ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
