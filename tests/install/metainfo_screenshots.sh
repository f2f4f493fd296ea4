#!/bin/bash
# Every screenshot the metainfo names is a picture in the repository, of the size
# the metainfo gives.
# Usage: metainfo_screenshots.sh SOURCE APPID
set -u
src=$1 appid=$2
meta=$src/packaging/$appid.metainfo.xml
base=https://raw.githubusercontent.com/grutalha/grutalha/main/
n=0 fails=0
while read -r w h url; do
  n=$((n + 1))
  case "$url" in
    "$base"*) path=${url#"$base"} ;;
    *) echo "FAIL: $url is not a file of the repository"; fails=$((fails + 1)); continue ;;
  esac
  if [ ! -f "$src/$path" ]; then echo "FAIL: $path does not exist"; fails=$((fails + 1)); continue; fi
  file "$src/$path" | grep -q "PNG image data, $w x $h," ||
    { echo "FAIL: $path is not a $w x $h PNG: $(file -b "$src/$path")"; fails=$((fails + 1)); continue; }
  echo "$path: ok"
done < <(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">\([^<]*\)</image>.*|\1 \2 \3|p' "$meta")
[ $n -gt 0 ] || { echo "FAIL: no screenshot found in $meta"; exit 1; }
exit $((fails > 0))
