#!/usr/bin/env bash
# Time from process start to the first window mapped, and peak resident memory then, for the
# calculator and for the bare Qt dialog built beside it, the two taking turns RUNS times so that
# both meet the same load, all on one virtual X display; judged over the turns (medians.sh).
#   startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$1
runs=${2:-101}
probe="$build/bench/window_probe"

# shellcheck source=medians.sh
source "$(dirname "${BASH_SOURCE[0]}")/medians.sh"


export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
# Warm-ups, so that both start from the same page and font caches.
for _ in 1 2 3; do
  "$probe" "$build/ui/tolmira" >/dev/null
  "$probe" "$build/bench/bare_dialog" >/dev/null
done
for _ in $(seq "$runs"); do
  "$probe" "$build/bench/bare_dialog" >>"$results/bare"
  "$probe" "$build/ui/tolmira" >>"$results/tolmira"
done

bare_s=$(median_of "$results/bare" 1)
ours_s=$(median_of "$results/tolmira" 1)
bare_kib=$(median_of "$results/bare" 2)
ours_kib=$(median_of "$results/tolmira" 2)
bare_cpu=$(median_of "$results/bare" 3)
ours_cpu=$(median_of "$results/tolmira" 3)
read -r rt tlow thigh tworse tverdict < <(pair_verdict "$results/tolmira" "$results/bare" 1 1.10)
read -r rm mlow mhigh mworse mverdict < <(pair_verdict "$results/tolmira" "$results/bare" 2 1.10)
printf 'start-up to window shown (%d turns): Tolmira %.1f ms, bare Qt dialog %.1f ms, ratio %s x (turns %s to %s, worse half %s)  goal <= 1.10 x  %s\n' \
  "$runs" "$(awk -v s="$ours_s" 'BEGIN { print s * 1000 }')" "$(awk -v s="$bare_s" 'BEGIN { print s * 1000 }')" \
  "$rt" "$tlow" "$thigh" "$tworse" "$tverdict"
awk -v bc="$bare_cpu" -v oc="$ours_cpu" 'BEGIN {
  printf "processor time until then:           Tolmira %.0f ms, bare Qt dialog %.0f ms, ratio %.3f x  (10 ms ticks)\n", oc * 1000, bc * 1000, (bc > 0 ? oc / bc : 0)
}'
printf 'peak resident memory then:           Tolmira %d KiB, bare Qt dialog %d KiB, ratio %s x (turns %s to %s, worse half %s)  goal <= 1.10 x  %s\n' \
  "$ours_kib" "$bare_kib" "$rm" "$mlow" "$mhigh" "$mworse" "$mverdict"
