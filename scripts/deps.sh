#!/usr/bin/env bash
# Installs the Debian packages the project needs, or says which apt-get line
# to run when we are not root. Sourced by the other scripts.
PINWHEEL_PACKAGES=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-mixer-dev libcairo2-dev libpango1.0-dev
  fonts-sil-andika fonts-dejavu-core nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  festival festvox-us-slt-hts flite espeak-ng lame
  desktop-file-utils appstream lintian dpkg-dev file)

pinwheel_missing_packages() {
  local missing=()
  for p in "${PINWHEEL_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]}"
}

pinwheel_install_deps() {
  local missing
  missing=$(pinwheel_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" = 0 ]; then
    echo "Installing: $missing"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null
  else
    echo "Missing packages. Run:"
    echo "  sudo apt-get install -y $missing"
    return 1
  fi
}

pinwheel_build() {
  local dir=${PINWHEEL_BUILD_DIR:-build}
  # At most 8 compilers at once: each can take a gigabyte of memory.
  local jobs
  jobs=$(nproc 2>/dev/null || echo 2)
  [ "$jobs" -gt 8 ] && jobs=8
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null && ninja -C "$dir" -j "$jobs"
}
