#!/usr/bin/env bash
# Builds the Debian package of a build folder into a scratch folder and checks, without
# installing it, that it holds every program and desktop file in its place and that its
# Depends line names the package of every shared library its programs load directly.
set -uo pipefail
build=${1:?usage: check_debian_package.sh BUILD_DIR APP_ID}
app_id=${2:?usage: check_debian_package.sh BUILD_DIR APP_ID}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; exit 1; }
grep -i 'warning' "$scratch/cpack.log" && fail "cpack warned"
deb=$(find "$scratch" -maxdepth 1 -name '*.deb')
[ -n "$deb" ] || { fail "no .deb made"; exit 1; }

files=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
expected=(
  /usr/bin/quvolo /usr/bin/quvolo-cli /usr/bin/tovana-demo /usr/libexec/quvolo/lumora-updater
  "/usr/share/applications/$app_id.desktop" "/usr/share/metainfo/$app_id.metainfo.xml"
  "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$files" || fail "missing $path"
done
for program in /usr/bin/quvolo /usr/bin/quvolo-cli /usr/bin/tovana-demo /usr/libexec/quvolo/lumora-updater; do
  dpkg-deb -c "$deb" | grep -E "^-rwxr-xr-x .* \.$program\$" >/dev/null || fail "$program is not executable"
done

# The menu entry must start a program of the package, found on the PATH.
dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/applications/$app_id.desktop" >"$scratch/entry"
exec_command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$scratch/entry")
grep -qxF "/usr/bin/$exec_command" <<<"$files" || fail "the menu entry starts '$exec_command'"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
[ "$(dpkg-deb -f "$deb" Package)" = quvolo ] || fail "package name"
# True when a package of that name is among the alternatives of Depends.
named() { tr ',|' '\n\n' <<<"$depends" | awk '{print $1}' | grep -qxF "$1"; }
for runtime in libqt6webenginecore6-bin qt6-translations-l10n fonts-wqy-microhei; do
  named "$runtime" || fail "Depends lacks $runtime"
done

# The package of every library a packaged program names as NEEDED must be in Depends.
dpkg-deb -x "$deb" "$scratch/root"
owner_of() {
  local path
  path=$(readlink -f "$1")
  dpkg -S "$path" 2>/dev/null || dpkg -S "${path#/usr}" 2>/dev/null
}
for program in "${expected[@]:0:4}"; do
  binary="$scratch/root$program"
  for library in $(objdump -p "$binary" | awk '/NEEDED/ {print $2}'); do
    resolved=$(ldd "$binary" | awk -v lib="$library" '$1 == lib {print $3}
      $1 ~ "/" lib "$" {print $1}')
    [ -n "$resolved" ] || { fail "$program: $library not found"; continue; }
    package=$(owner_of "$resolved" | head -n1 | cut -d: -f1)
    [ -n "$package" ] || { fail "$program: no package owns $resolved"; continue; }
    named "$package" || fail "$program needs $library from $package, not in Depends"
  done
done
exit $status
