#!/bin/bash
# The version the game reports is the project's, and the metainfo's newest
# release, the Debian changelog's newest entry and both manual pages name it.
# Usage: versions_agree.sh VERSION GAME SOURCE APPID
set -u
version=$1 game=$2 src=$3 appid=$4
fails=0
check() { # what found
    if [ "$2" = "$version" ]; then echo "$1: $2"; else echo "FAIL: $1 says '$2', the project is $version"; fails=$((fails + 1)); fi
}
check "grutalha --version" "$("$game" --version 2>&1 | sed -n 's/^grutalha //p' | head -1)"
check "metainfo, newest release" "$(grep -o '<release version="[^"]*"' "$src/packaging/$appid.metainfo.xml" | head -1 | cut -d'"' -f2)"
check "Debian changelog" "$(sed -n '1s/^grutalha (\([^-)]*\).*/\1/p' "$src/packaging/changelog")"
for m in grutalha grutalha-mines; do
    check "$m.6" "$(sed -n 's/^\.TH .* "grutalha \([^"]*\)".*/\1/p' "$src/packaging/man/$m.6")"
done
exit $((fails > 0))
