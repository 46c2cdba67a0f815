# shellcheck shell=bash
# Shared by the scripts: moves to the top of the project, installs what is missing, configures and builds.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n fonts-wqy-microhei fonts-dejavu-core
  libjpeg-dev libsdl2-dev libsdl2-mixer-dev libfmt-dev libsimpleini-dev libenet-dev iproute2 nftables
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth openbox xdotool x11-utils
  clang-format clang-tidy shellcheck
)

install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "Packages are installed automatically only on Debian 12. Here, install the equivalents of:" >&2
    echo "  ${packages[*]}" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() {
  cmake --preset "$1" --log-level=WARNING >/dev/null
}

# build <preset> [<target>...]
build() {
  configure "$1"
  cmake --build "build/$1" ${2:+--target "${@:2}"}
}
