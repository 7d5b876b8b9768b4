#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the medium need.
# As root it installs what is missing; otherwise it prints the apt-get line.
set -euo pipefail
packages=(cmake make g++ pkg-config libncurses-dev libgtest-dev googletest
  libbenchmark-dev tmux bodr cups libcups2-dev lhasa jlha-utils clang libclang-rt-dev)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing Debian packages. Please run as root:"
  echo "  apt-get install ${missing[*]}"
  exit 1
fi
