#!/bin/bash
# New players whose desktops speak Brazilian Portuguese, German, Spanish, French
# and Italian: each first start writes config.grt with that pack, and the first
# menu is drawn from it (the Portuguese one is photographed).
# Usage: xvfb_first_language.sh GAME RUNDIR [SHOT_COPY]
set -u
game=$1
rundir=$2
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb/xdotool: skipped"; exit 77; }
inner=$(mktemp)
base=$(mktemp -d)
trap 'rm -rf "$inner" "$base"' EXIT
# Locale, then the pack's name as config.grt stores it (Latin-1, printf escapes).
casos=("pt_BR.UTF-8 Portugu\\xeas" "de_DE.UTF-8 Deutsch" "es_ES.UTF-8 Espa\\xf1ol" "fr_FR.UTF-8 Fran\\xe7ais"
       "it_IT.UTF-8 Italiano")
cat >"$inner" <<'INNER'
set -u
cd "$2"
home=$3 locale=$4 foto=$5
env -u LC_ALL -u LC_MESSAGES LANG="$locale" HOME="$home" XDG_CONFIG_HOME= XDG_DATA_HOME= GRUTALHA_USER_DIR= \
  SDL_AUDIODRIVER=dummy "$1" >"$home/out.txt" 2>&1 &
pid=$!
wid=$(timeout 40 xdotool search --sync --name '^Grutalha$' | head -1)
[ -n "$wid" ] || { echo "the window never appeared"; kill -9 $pid; exit 1; }
for _ in $(seq 200); do [ -s "$home/.config/grutalha/config.grt" ] && break; sleep 0.1; done
if [ "$foto" = 1 ]; then
  # The menu is on screen once the window answers a key: the shot shows it.
  for _ in $(seq 100); do
    xdotool key F12
    ls "$home/.local/share/grutalha/screenshots/"*.png >/dev/null 2>&1 && break
    sleep 0.2
  done
fi
kill -TERM $pid; wait $pid
INNER
falhas=0
for caso in "${casos[@]}"; do
  read -r locale pacote <<<"$caso"
  home=$base/$locale
  mkdir -p "$home"
  foto=0; [ "$locale" = pt_BR.UTF-8 ] && foto=1
  xvfb-run -a -s "-screen 0 1024x768x24" bash "$inner" "$game" "$rundir" "$home" "$locale" "$foto" ||
    { cat "$home/out.txt"; exit 1; }
  config=$home/.config/grutalha/config.grt
  printf "64\r\n1\r\n$pacote\r\n" | cmp -s - "$config" ||
    { echo "FAIL: config.grt is not the first start of $locale:"; od -c "$config"; falhas=1; }
done
shot=$(ls "$base/pt_BR.UTF-8/.local/share/grutalha/screenshots/"*.png 2>/dev/null | head -1)
[ -n "$shot" ] || { echo "FAIL: no screenshot of the first menu"; exit 1; }
[ -n "${3:-}" ] && cp "$shot" "$3"
[ $falhas = 0 ] && echo ok
exit $falhas
