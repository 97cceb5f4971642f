#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the checkers need; only what is missing.
# Usage: tools/deps.sh build|test|bench
set -euo pipefail

build_pkgs=(cmake ninja-build g++ qt6-base-dev libqt6network6 libsqlite3-dev zlib1g-dev libsodium-dev pkg-config libxcb1-dev
            libsecret-1-dev # the remembered remote backup password
            qt6-l10n-tools
            # the desktop's own file dialogs, where its platform theme or portal offers them
            qt6-gtk-platformtheme qt6-xdgdesktopportal-platformtheme)
test_pkgs=(libgtest-dev clang libclang-rt-14-dev python3 openssl python3-dbfread python3-dbf python3-xlrd python3-stdnum
           libxml2-utils libreoffice-calc-nogui libreoffice-writer-nogui poppler-utils desktop-file-utils shared-mime-info
           gnome-keyring dbus # the desktop store's test, in a session of its own
           gnumeric) # gnumeric: ssconvert --recalc of the Annex 2 and social-aid workbooks
bench_pkgs=(pigz python3-xlwt) # what the benchmarks compare against; never needed by the tests

want=("${build_pkgs[@]}")
[ "${1:-build}" = test ] && want+=("${test_pkgs[@]}")
[ "${1:-build}" = bench ] && want+=("${bench_pkgs[@]}")

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
