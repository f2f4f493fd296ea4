#!/bin/bash
# The mine files' type: shared-mime-info reads the package file, gives .map files
# the type, and the launcher opens that type.
# Usage: mime_type.sh SOURCE APPID
set -u
src=$1 appid=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/mime/packages"
cp "$src/packaging/$appid.mime.xml" "$tmp/mime/packages/$appid.xml"
XDG_DATA_HOME="$tmp" XDG_DATA_DIRS="$tmp" update-mime-database "$tmp/mime" 2>"$tmp/err" || { cat "$tmp/err"; echo "FAIL: update-mime-database refused it"; exit 1; }
[ -s "$tmp/err" ] && { cat "$tmp/err"; echo "FAIL: update-mime-database warned"; exit 1; }
grep -q '^40:application/x-grutalha-mine:\*\.map$' "$tmp/mime/globs2" || { cat "$tmp/mime/globs2"; echo "FAIL: .map is not the mine type"; exit 1; }
grep -q '^MimeType=application/x-grutalha-mine;$' "$src/packaging/$appid.desktop" || { echo "FAIL: the launcher does not open mines"; exit 1; }
grep -q '^Exec=grutalha %f$' "$src/packaging/$appid.desktop" || { echo "FAIL: the launcher does not pass the file"; exit 1; }
echo "ok"
