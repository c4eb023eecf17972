#!/usr/bin/env bash
# Time from process start to the first window mapped, and peak resident memory then, for the
# calculator and for the bare Qt dialog built beside it; the median of RUNS runs each,
# alternating, all on one virtual X display.
#   startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$1
runs=${2:-11}
probe="$build/bench/window_probe"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() {
  local program=$1 out=$2
  : >"$out"
  for _ in $(seq "$runs"); do "$probe" "$program" >>"$out"; done
}

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
# One warm-up each, so that both start from the same page cache.
"$probe" "$build/ui/Tolmira" >/dev/null
"$probe" "$build/bench/bare_dialog" >/dev/null
measure "$build/bench/bare_dialog" "$results/bare"
measure "$build/ui/Tolmira" "$results/tolmira"

bare_s=$(cut -d' ' -f1 "$results/bare" | median)
ours_s=$(cut -d' ' -f1 "$results/tolmira" | median)
bare_kib=$(cut -d' ' -f2 "$results/bare" | median)
ours_kib=$(cut -d' ' -f2 "$results/tolmira" | median)
awk -v bs="$bare_s" -v os="$ours_s" -v bk="$bare_kib" -v ok="$ours_kib" -v runs="$runs" 'BEGIN {
  rt = os / bs; rm = ok / bk
  printf "start-up to window shown (median of %d): Tolmira %.1f ms, bare Qt dialog %.1f ms, ratio %.3f x  goal <= 1.15 x  %s\n", runs, os * 1000, bs * 1000, rt, rt <= 1.15 ? "met" : "MISSED"
  printf "peak resident memory then:             Tolmira %d KiB, bare Qt dialog %d KiB, ratio %.3f x  goal <= 1.10 x  %s\n", ok, bk, rm, rm <= 1.10 ? "met" : "MISSED"
}'
