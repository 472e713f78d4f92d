#!/bin/sh
# Installs, with apt-get, whatever the build (and with "test", the tests) need
# and this Debian machine lacks. Runs as root, or through sudo.
set -eu

packages="g++ cmake make pkg-config libfltk1.3-dev libpng-dev"
if [ "${1:-}" = "test" ]; then
    packages="$packages googletest libgtest-dev libbenchmark-dev libpng-dev xvfb xauth xdotool xclip x11-utils"
fi

missing=""
for package in $packages; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    case "$status" in
        *" installed") ;;
        *) missing="$missing $package" ;;
    esac
done
[ -z "$missing" ] && exit 0

as_root=""
[ "$(id -u)" -eq 0 ] || as_root="sudo"
echo "Installing:$missing"
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
