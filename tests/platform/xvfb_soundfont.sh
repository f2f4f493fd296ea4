#!/bin/bash
# Hostile soundfonts in the real window. One declaring a gigabyte of samples in
# a small sparse file is refused with one line and the game starts with the
# next soundfont; one that FluidSynth takes minutes to load (65,535 presets)
# does not hold up the end: SIGTERM while it loads ends the game at once, not
# when the loading is done.
# Usage: xvfb_soundfont.sh GAME RUNDIR
set -u
game=$1
rundir=$2
for c in xvfb-run xdotool python3; do command -v $c >/dev/null || { echo "no $c: skipped"; exit 77; }; done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work" <<'PY'
import struct, sys
d = sys.argv[1]
def ch(i, b): return i + struct.pack('<I', len(b)) + b + (b'\0' if len(b) & 1 else b'')
# A gigabyte of samples declared, the file sparse.
with open(d + '/huge.sf2', 'wb') as f:
    f.write(b'RIFF' + struct.pack('<I', 0xFFFFFFF0) + b'sfbk' + b'LIST' + struct.pack('<I', 0x40000010) + b'sdta'
            + b'smpl' + struct.pack('<I', 0x40000000))
    f.truncate((1 << 30) + 64)
# A sound soundfont of 65,535 empty presets: small, and slow to load.
n = 65535
phdr = b''.join(struct.pack('<20sHHHIII', b'P%d' % i, i % 128, (i // 128) % 128, i, 0, 0, 0) for i in range(n))
phdr += struct.pack('<20sHHHIII', b'EOP', 0, 0, n, 0, 0, 0)
pdta = (b'pdta' + ch(b'phdr', phdr) + ch(b'pbag', b'\0' * 4 * (n + 1)) + ch(b'pmod', b'\0' * 10)
        + ch(b'pgen', b'\0' * 4) + ch(b'inst', struct.pack('<20sH', b'EOI', 0)) + ch(b'ibag', b'\0' * 4)
        + ch(b'imod', b'\0' * 10) + ch(b'igen', b'\0' * 4) + ch(b'shdr', struct.pack('<20sIIIIIBbHH', b'EOS', *[0] * 9)))
body = (b'sfbk' + ch(b'LIST', b'INFO' + ch(b'ifil', struct.pack('<HH', 2, 1))) + ch(b'LIST', b'sdta' + ch(b'smpl', b'\0' * 92))
        + ch(b'LIST', pdta))
open(d + '/slow.sf2', 'wb').write(ch(b'RIFF', body))
PY
cat >"$work/inner.sh" <<'INNER'
set -u
game=$1 rundir=$2 work=$3
cd "$rundir"
fail=0
for sf in huge slow; do
  HOME="$work/home" XDG_CONFIG_HOME= XDG_DATA_HOME= GRUTALHA_USER_DIR= SDL_AUDIODRIVER=dummy \
    "$game" --soundfont "$work/$sf.sf2" 2>"$work/$sf.err" &
  pid=$!
  if ! timeout 40 xdotool search --sync --name '^Grutalha$' >/dev/null; then
    echo "$sf: the window never appeared"; cat "$work/$sf.err"; kill -9 $pid; exit 1
  fi
  kill -TERM $pid
  for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then echo "$sf: still running 10 s after SIGTERM"; kill -9 $pid; fail=1; fi
  wait $pid
  rc=$?
  [ $rc = 0 ] || { echo "$sf: exit code $rc"; cat "$work/$sf.err"; fail=1; }
done
line="grutalha: the soundfont $work/huge.sf2 is refused: sample data of more than 256 MB (1024 MB so far)"
grep -qxF "$line" "$work/huge.err" || { echo "no refusal line; stderr was:"; cat "$work/huge.err"; fail=1; }
grep -q "no soundfont could be read" "$work/huge.err" && { echo "the next soundfont was not taken"; fail=1; }
[ $fail = 0 ] && echo "the huge soundfont refused, the slow one no hold on the end"
exit $fail
INNER
xvfb-run -a -s "-screen 0 800x600x24" bash "$work/inner.sh" "$game" "$rundir" "$work"
