#!/bin/bash
# Every option `grutalha --help` lists, and every command and option
# `grutalha-mines --help` lists, is in the program's manual page.
# Usage: manuals_cover_help.sh GAME MINETOOL SOURCE
set -u
game=$1 tool=$2 src=$3
fails=0
# A roff page writes "--data" as "\-\-data"; an option must stand as a whole
# word (-h is not the start of --help), a command must start a bold line.
covers() { # page word
    local roff pattern
    roff=$(printf '%s' "$2" | sed 's/-/\\\\-/g')
    case $2 in
        -*) pattern="(?<![a-z\\\\-])$roff(?![a-z\\\\])" ;;
        *) pattern="^\\.BI? (grutalha\\\\-mines )?$2( |\$)" ;;
    esac
    if grep -qP -- "$pattern" "$src/packaging/man/$1.6"; then echo "$1.6: $2"
    else echo "FAIL: $1.6 does not document $2"; fails=$((fails + 1)); fi
}
opts=$("$game" --help | sed -n '/^Options:/,/^$/p' | grep -oE '^ +(-[a-z],)?--[a-z-]+' | tr ',' '\n' | tr -d ' ')
[ -n "$opts" ] || { echo "FAIL: no options read from grutalha --help"; exit 1; }
for o in $opts; do covers grutalha "$o"; done
cmds=$("$tool" --help | grep -oE '^  (-[a-z], )?-?-?[a-z]+' | tr ',' '\n' | tr -d ' ')
[ -n "$cmds" ] || { echo "FAIL: no commands read from grutalha-mines --help"; exit 1; }
for c in $cmds; do covers grutalha-mines "$c"; done
exit $((fails > 0))
