#!/bin/sh
# Builds the Debian package from this build and checks its name, its contents, its declared
# dependencies, and that the programs it holds run from where it puts them.
set -eu
command -v dpkg-deb >/dev/null 2>&1 || { echo "dpkg-deb is missing: skipped"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/lumivo-deb-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

"$LUMIVO_CPACK" --config "$LUMIVO_BUILD/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
deb="$work/lumivo_${LUMIVO_VERSION}_amd64.deb"
test -f "$deb" || { ls "$work"; fail "no $deb"; }

dpkg-deb -c "$deb" | awk '{ print $6 }' >"$work/contents"
for file in ./usr/bin/lumivo ./usr/bin/lumivo-cli ./usr/share/lumivo/data/namedata.db \
    ./usr/share/lumivo/Help/用户手册.html ./usr/share/applications/lumivo.desktop \
    ./usr/share/icons/hicolor/scalable/apps/lumivo.svg; do
    grep -qxF "$file" "$work/contents" || fail "the package lacks $file"
done
# Nothing of the build's tests or tools, and nothing outside /usr.
if grep -v -e '^\./$' -e '^\./usr/' "$work/contents"; then fail "files outside /usr"; fi
if grep -e test -e bench -e fixture -e build-namedata "$work/contents"; then fail "build files in the package"; fi

test "$(dpkg-deb -f "$deb" Package)" = lumivo || fail "wrong package name"
test "$(dpkg-deb -f "$deb" Architecture)" = amd64 || fail "wrong architecture"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libqt6printsupport6 libqt6svg6 \
    qt6-qpa-plugins libsqlite3-0 libcurl4 espeak-ng fonts-noto-cjk xdg-utils; do
    echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qxF "$package" ||
        fail "the package does not depend on $package"
done

# Unpacked as dpkg would lay it out, the command-line tool finds its data under /usr/share/lumivo.
dpkg-deb -x "$deb" "$work/root"
out=$("$work/root/usr/bin/lumivo-cli" score 张 伟) || fail "the packaged lumivo-cli failed: $out"
echo "$out" | grep -q '^评分=[0-9]' || fail "no score from the packaged lumivo-cli"
