#!/bin/bash
# `make run` (and `make install`) installs only what the game and its build need: none of the test,
# benchmark, fuzz or packaging tools, which `make test`, `make bench` and
# `make deb` install. Read from the commands make would run (make -n).
# Usage: run_packages.sh SOURCE
set -u
src=$1
tools="libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-utils openbox desktop-file-utils appstream
       clang libclang-rt-14-dev fluid-soundfont-gm dpkg-dev fakeroot lintian"
# The package names in the install step of a target (the words of its `for p in ...` list).
lista() { make -n -s --no-print-directory -C "$src" BUILD=/nonexistent-build "$1" 2>/dev/null |
          grep -o 'for p in [^;]*;' | sed 's/^for p in //; s/;$//' | tr ' ' '\n' | sort -u; }
fails=0
for alvo in run install; do
  pkgs=$(lista $alvo)
  [ -n "$pkgs" ] || { echo "FAIL: no package list read from make -n $alvo"; exit 1; }
  grep -qx libsdl2-dev <<<"$pkgs" || { echo "FAIL: make $alvo does not install libsdl2-dev"; fails=1; }
  for t in $tools; do
    if grep -qx "$t" <<<"$pkgs"; then echo "FAIL: make $alvo installs $t"; fails=1; fi
  done
done
run=$(lista run)
declare -A donos=([test]="libgtest-dev xvfb clang appstream" [bench]="libbenchmark-dev fluid-soundfont-gm"
                  [deb]="lintian fakeroot")
for alvo in test bench deb; do
  pkgs=$(lista "$alvo")
  for t in ${donos[$alvo]}; do
    grep -qx "$t" <<<"$pkgs" || { echo "FAIL: make $alvo does not install $t"; fails=1; }
  done
done
[ $fails = 0 ] && echo "make run installs $(wc -l <<<"$run") packages by name, no test tool"
exit $fails
