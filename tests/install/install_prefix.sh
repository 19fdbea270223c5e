#!/bin/sh
# Installs the build into a fresh prefix and runs the installed command-line tool from elsewhere: it
# must find the data under <prefix>/share/lumivo, as the installed window does.
set -eu
prefix=$(mktemp -d "${TMPDIR:-/tmp}/lumivo-prefix-XXXXXX")
trap 'rm -rf "$prefix"' EXIT

"$LUMIVO_CMAKE" --install "$LUMIVO_BUILD" --prefix "$prefix" >/dev/null
test ! -e "$prefix/bin/data" || { echo "data installed beside the program"; exit 1; }
test -s "$prefix/share/lumivo/data/namedata.db" || { echo "no data file under share/lumivo"; exit 1; }

cd "$prefix"
out=$("$prefix/bin/lumivo-cli" score 张 伟) || { echo "lumivo-cli failed: $out"; exit 1; }
echo "$out"
echo "$out" | grep -q '^评分=[0-9]' || { echo "no score in the output"; exit 1; }
