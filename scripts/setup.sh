#!/usr/bin/env bash
# Installs every system package the project needs (Debian); safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  juce-modules-source-data
  libgtest-dev libgmock-dev libbenchmark-dev
  libsndfile1-dev
  libcairo2-dev libfontconfig-dev libx11-dev libxext-dev libxtst-dev xvfb x11-apps
  zenity xdg-utils
  fonts-liberation2 fonts-comic-neue
  clang libclang-rt-14-dev clang-format-14
  locales
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
