#!/usr/bin/env bash
# Installs the Debian packages Courbix needs to build, test and run, only those
# that are missing, so a second run costs nothing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config dpkg-dev file
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev
  libgtest-dev libgmock-dev
  libasmjit-dev
  xvfb xauth x11-utils x11-apps xdotool poppler-utils
  fonts-dejavu-core
  # The libFuzzer targets: make test builds them (scripts/fuzz.sh build),
  # make fuzz runs them.
  clang-14 libclang-rt-14-dev
)
if [ "${1:-}" = "--bench" ]; then
  packages+=(libbenchmark-dev libmuparser-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installation des paquets manquants : ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
