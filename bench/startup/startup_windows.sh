#!/usr/bin/env bash
# Tolmira.exe against the calculator's own template run by an empty dialog procedure (what its
# native controls cost Wine, whatever the program does) and the bare Win32 dialog built beside it
# (one label), all under Wine on one virtual X display: the time from process start to the first
# window mapped, and the peak resident memory then with its private part; the median of RUNS runs
# each, taking turns (ABBA). And the size of each executable, and the time the bit-rate table
# takes to open against its own template filled by a bare procedure.
#   startup_windows.sh WINDOWS_BUILD PROBE [RUNS]
set -euo pipefail
build=$1
probe=$2
runs=${3:-21}

# shellcheck source=medians.sh
source "$(dirname "${BASH_SOURCE[0]}")/medians.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# window_probe starts one program: a script that becomes Wine running the executable.
for name in tolmira bare template; do
  exe=$build/win32/Tolmira.exe
  [ "$name" = bare ] && exe=$build/bench/bare_dialog_win32.exe
  [ "$name" = template ] && exe=$build/bench/template_dialog_win32.exe
  printf '#!/bin/sh\nexec wine "%s"\n' "$exe" >"$work/$name"
  chmod +x "$work/$name"
done
# One Wine server for the whole run: otherwise every other start pays for a new server and
# desktop, and strict turns would hand all of those to one of the two programs.
wineserver --kill 2>/dev/null || true
wineserver --wait 2>/dev/null || true
wineserver --persistent
wineboot --init >/dev/null 2>&1 || true
trap 'wineserver --kill; rm -rf "$work"' EXIT
for _ in 1 2 3; do
  "$probe" "$work/tolmira" 60 >/dev/null
  "$probe" "$work/bare" 60 >/dev/null
  "$probe" "$work/template" 60 >/dev/null
done
# Turns in the order ABBA, so that whatever alternates from one start to the next falls on both.
for i in $(seq "$runs"); do
  if [ $((i % 2)) -eq 1 ]; then order="bare tolmira template"; else order="template tolmira bare"; fi
  for name in $order; do "$probe" "$work/$name" 60 >>"$work/$name.times"; done
done

bare_s=$(median_of "$work/bare.times" 1)
template_s=$(median_of "$work/template.times" 1)
ours_s=$(median_of "$work/tolmira.times" 1)
bare_kib=$(median_of "$work/bare.times" 2)
template_kib=$(median_of "$work/template.times" 2)
ours_kib=$(median_of "$work/tolmira.times" 2)
bare_private=$(median_of "$work/bare.times" 4)
template_private=$(median_of "$work/template.times" 4)
ours_private=$(median_of "$work/tolmira.times" 4)
ours_size=$(stat -c %s "$build/win32/Tolmira.exe")
cli_size=$(stat -c %s "$build/cli/tolmira-cli.exe")
# Start-up and peak memory are judged against the calculator's own template under an empty
# procedure (its native controls and the CJK font's pages are Wine's cost, not the program's),
# private memory against the bare dialog; the other ratios are printed for reference.
awk -v bs="$bare_s" -v ts="$template_s" -v os="$ours_s" -v bk="$bare_kib" -v tk="$template_kib" -v ok="$ours_kib" \
    -v runs="$runs" -v bp="$bare_private" -v tp="$template_private" -v op="$ours_private" -v gs="$ours_size" \
    -v cs="$cli_size" 'BEGIN {
  rt = os / ts; rm = ok / tk; rp = op / bp; limit = 2 * 1024 * 1024
  printf "Tolmira.exe start-up to window shown (median of %d): %.1f ms, its own template under an empty dialog procedure %.1f ms, ratio %.3f x  goal <= 1.05 x  %s\n", runs, os * 1000, ts * 1000, rt, rt <= 1.05 ? "met" : "MISSED"
  printf "  against the bare Win32 dialog (for reference): %.1f ms, ratio %.3f x\n", bs * 1000, os / bs
  printf "peak resident memory then: %d KiB, its own template %d KiB, ratio %.3f x  goal <= 1.05 x  %s\n", ok, tk, rm, rm <= 1.05 ? "met" : "MISSED"
  printf "  against the bare Win32 dialog (for reference): %d KiB, ratio %.3f x\n", bk, ok / bk
  printf "private memory, apart from shared files such as the font: %d KiB, bare Win32 dialog %d KiB, ratio %.3f x  goal <= 1.10 x  %s\n", op, bp, rp, rp <= 1.10 ? "met" : "MISSED"
  printf "  against its own template (for reference): %d KiB, ratio %.3f x\n", tp, op / tp
  printf "Tolmira.exe %d bytes, tolmira-cli.exe %d bytes  goal <= 2 MB each  %s\n", gs, cs, (gs <= limit && cs <= limit) ? "met" : "MISSED"
}'
# Opening the table against opening the About box, inside the calculator's own window.
wine "$build/bench/table_open_win32.exe" "$runs"
