# shellcheck shell=bash
# Sourced by the package checks, with the package folder as $1: deb is the
# one Debian package in it (the script ends, failing, unless there is
# exactly one), and unpack_package ROOT extracts it into ROOT.
debs=("$1"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "FAIL: expected one package in $1, found: ${debs[*]}" >&2
  exit 1
fi
deb=${debs[0]}

unpack_package() {
  dpkg-deb -x "$deb" "$1"
}
