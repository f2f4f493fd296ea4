#!/bin/bash
# Installs the build into a temporary DESTDIR and checks the installed tree:
#   tree  the programs, the data (the same bytes as data/ and the built pack, and
#         nothing a test run left in build/run), launcher, icons at the size their
#         folder names, metainfo, manual pages, copyright; nothing else.
#   run   the installed game, started from an empty working folder with HOME a
#         temporary folder and SDL's dummy video and audio drivers, reaches its
#         frame loop and ends with exit code 0 on SIGTERM; it wrote nothing into
#         the install tree or the working folder, and its files are in the XDG
#         folders under HOME.
#   window  the installed game on a virtual X server shows the miner icon from
#         its data folder, and its window class is the launcher's StartupWMClass
#         (how a desktop ties the window to the launcher and its icon).
# Usage: installed_tree.sh tree|run|window BUILD SOURCE PREFIX BINDIR DATADIR DEBIAN(ON/OFF) APPID
set -u
mode=$1 build=$2 src=$3 prefix=$4 bindir=$5 datadir=$6 debian=$7 appid=$8
if [ "$mode" = window ]; then
    for t in xvfb-run xdotool xprop; do
        command -v $t >/dev/null || { echo "no $t: skipped"; exit 77; }
    done
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dest=$tmp/dest
root=$dest$prefix
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

DESTDIR=$dest "${CMAKE:-cmake}" --install "$build" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; echo "cmake --install failed"; exit 1; }

if [ "$mode" = tree ]; then
    # What must be there, and nothing more.
    {
        echo "$bindir/grutalha"
        echo "$bindir/grutalha-mines"
        echo "$datadir/minas.bin"
        (cd "$src/data" && ls res/*.bmp res/*.png lang/* minas/*.map minas.par) | sed "s|^|$datadir/|"
        (cd "$src/data/mines" && ls [0-9][0-9][0-9]-*.tape) | sed "s|^|$datadir/fitas/|"
        echo "share/applications/$appid.desktop"
        echo "share/metainfo/$appid.metainfo.xml"
        echo "share/mime/packages/$appid.xml"
        for n in 16 32 48 64 128 256; do echo "share/icons/hicolor/${n}x$n/apps/$appid.png"; done
        echo "share/icons/hicolor/scalable/apps/$appid.svg"
        echo "share/man/man6/grutalha.6.gz"
        echo "share/man/man6/grutalha-mines.6.gz"
        echo "share/doc/grutalha/copyright"
        [ "$debian" = ON ] && echo "share/doc/grutalha/changelog.Debian.gz"
    } | sort >"$tmp/expected"
    (cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | sort >"$tmp/installed"
    if ! diff -u "$tmp/expected" "$tmp/installed" >"$tmp/diff"; then
        fail "installed files differ from the expected list (- missing, + extra):"
        grep '^[-+][^-+]' "$tmp/diff"
    fi

    for p in grutalha grutalha-mines; do
        [ -x "$root/$bindir/$p" ] || fail "$bindir/$p is not executable"
    done
    # The data is the sources' own, and the pack the one the build made.
    while read -r f; do
        [ -f "$root/$datadir/$f" ] && ! cmp -s "$src/data/$f" "$root/$datadir/$f" && fail "$datadir/$f differs from data/$f"
    done < <(cd "$src/data" && ls res/*.bmp res/*.png lang/* minas/*.map)
    cmp -s "$build/run/minas.bin" "$root/$datadir/minas.bin" || fail "$datadir/minas.bin is not the built pack"

    # Each PNG icon is the size its folder says (width and height at bytes 16..23).
    for n in 16 32 48 64 128 256; do
        f=$root/share/icons/hicolor/${n}x$n/apps/$appid.png
        [ -f "$f" ] || continue
        size=$(od -An -tu1 -j16 -N8 "$f" | awk '{print $3*256+$4 "x" $7*256+$8}')
        [ "$size" = "${n}x$n" ] || fail "the ${n}x$n icon is $size"
    done
    grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/$appid.svg" 2>/dev/null || fail "the scalable icon is no SVG"

    # The launcher starts an installed program and names an installed icon; the
    # metainfo's launchable is that launcher.
    desktop=$root/share/applications/$appid.desktop
    exec_prog=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -n "$exec_prog" ] && [ -x "$root/$bindir/$exec_prog" ] || fail "the launcher's Exec=$exec_prog is not an installed program"
    [ "$(sed -n 's/^Icon=//p' "$desktop")" = "$appid" ] || fail "the launcher's Icon= is not $appid"
    grep -q "<launchable type=\"desktop-id\">$appid.desktop</launchable>" "$root/share/metainfo/$appid.metainfo.xml" ||
        fail "the metainfo does not launch $appid.desktop"

    # The installed metainfo, launcher and icons as software centres read them.
    appstreamcli validate-tree --no-net --pedantic "$root" >"$tmp/tree.log" 2>&1 ||
        { fail "appstreamcli validate-tree:"; cat "$tmp/tree.log"; }

    # Manual pages: whole gzip files without a time stamp, roff inside.
    for m in grutalha grutalha-mines; do
        f=$root/share/man/man6/$m.6.gz
        [ -f "$f" ] || continue
        gzip -t "$f" || fail "$m.6.gz is no sound gzip file"
        [ "$(od -An -tu1 -j4 -N4 "$f" | tr -d ' ')" = 0000 ] || fail "$m.6.gz carries a time stamp"
        zcat "$f" | grep -q '^\.TH ' || fail "$m.6.gz holds no manual page"
    done
elif [ "$mode" = run ]; then
    work=$tmp/work home=$tmp/home
    mkdir -p "$work" "$home"
    # What the install tree looks like before the game runs.
    (cd "$dest" && find . -printf '%p %s %T@ %m\n' | sort) >"$tmp/before"

    cd "$work" || exit 1
    env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u GRUTALHA_DATA_DIR -u GRUTALHA_USER_DIR \
        HOME="$home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        "$root/$bindir/grutalha" >"$tmp/out" 2>"$tmp/err" &
    pid=$!
    # Start-up (folders, pictures, sound, pack, settings) ends in the main menu
    # and the frame loop; the game leaves with exit code 0 only from there, and
    # with 1 when anything is missing.
    sleep 4
    if ! kill -0 $pid 2>/dev/null; then
        wait $pid
        echo "the game ended by itself with exit code $?"; echo "stderr:"; cat "$tmp/err"; exit 1
    fi
    kill -TERM $pid
    for i in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    if kill -0 $pid 2>/dev/null; then kill -9 $pid; fail "still running 10 s after SIGTERM"; fi
    wait $pid
    rc=$?
    echo "exit code $rc"
    [ -s "$tmp/err" ] && { echo "stderr:"; cat "$tmp/err"; }
    [ $rc -eq 0 ] || fail "exit code $rc on SIGTERM, expected 0"

    (cd "$dest" && find . -printf '%p %s %T@ %m\n' | sort) >"$tmp/after"
    diff -u "$tmp/before" "$tmp/after" >"$tmp/diff" || { fail "the game changed the install tree:"; cat "$tmp/diff"; }
    [ -z "$(ls -A "$work")" ] || fail "the game wrote into its working folder: $(ls -A "$work")"

    echo "written under HOME:"; (cd "$home" && find . -mindepth 1 | sort | sed 's/^/  /')
    # The window's settings are kept at the end of every run, beside config.grt.
    [ -f "$home/.config/grutalha/options.ini" ] || fail "no ~/.config/grutalha/options.ini"
    [ -d "$home/.local/share/grutalha/minas" ] || fail "no ~/.local/share/grutalha/minas"
    # The sample custom mines reach the player's folder on a first start.
    for f in "$src"/data/minas/*.map; do
        cmp -s "$f" "$home/.local/share/grutalha/minas/$(basename "$f")" || fail "~/.local/share/grutalha/minas lacks $(basename "$f")"
    done
    # A start and a SIGTERM change no setting and make no score, so the settings
    # and the table need not be there; where they are, they are in their own folder.
    misplaced=$(cd "$home" && find . \( -name config.grt -not -path ./.config/grutalha/config.grt \) -o \
                                      \( -name top10.grt -not -path ./.local/share/grutalha/top10.grt \))
    [ -z "$misplaced" ] || fail "settings or scores in the wrong place: $misplaced"
    # Everything the game wrote is in its two XDG folders (libraries may keep
    # caches in ~/.cache).
    stray=$(cd "$home" && find . -mindepth 1 -not -type d | grep -v -e '^\./\.config/grutalha/' -e '^\./\.local/share/grutalha/' -e '^\./\.cache/')
    [ -z "$stray" ] || fail "files outside the XDG folders: $stray"
elif [ "$mode" = window ]; then
    mkdir -p "$tmp/work" "$tmp/home"
    cat >"$tmp/inner.sh" <<'INNER'
set -u
cd "$2"
HOME="$3" SDL_AUDIODRIVER=dummy "$1" 2>/dev/null &
pid=$!
w=
for i in $(seq 200); do
    w=$(xdotool search --name '^Grutalha$' 2>/dev/null | head -1)
    [ -n "$w" ] && break
    sleep 0.1
done
if [ -z "$w" ]; then echo "the window never appeared"; kill -9 $pid; exit 1; fi
sleep 0.5
xprop -id "$w" _NET_WM_ICON | head -1
xprop -id "$w" WM_CLASS
kill -TERM $pid
wait $pid
INNER
    xvfb-run -a -s "-screen 0 800x600x24" bash "$tmp/inner.sh" "$root/$bindir/grutalha" "$tmp/work" "$tmp/home" >"$tmp/x.log" 2>&1
    cat "$tmp/x.log"
    want=$(od -An -tu1 -j16 -N8 "$root/$datadir/res/icon.png" | awk '{print $3*256+$4 " x " $7*256+$8}')
    grep -q "Icon ($want)" "$tmp/x.log" || fail "the window has no $want icon"
    class=$(sed -n 's/^StartupWMClass=//p' "$root/share/applications/$appid.desktop")
    grep -q "WM_CLASS(STRING) = \"$class\", \"$class\"" "$tmp/x.log" ||
        fail "the window's class is not the launcher's StartupWMClass=$class"
else
    echo "usage: installed_tree.sh tree|run|window BUILD SOURCE PREFIX BINDIR DATADIR DEBIAN APPID"; exit 2
fi

[ $fails -eq 0 ] || { echo "$fails problem(s)"; exit 1; }
echo "ok"
