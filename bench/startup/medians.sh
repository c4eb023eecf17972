# shellcheck shell=bash
# Read by the start-up scripts: medians of window_probe's lines, and the verdict on a pair of
# programs that took turns.

# The median of one column.
#   median_of FILE COLUMN
median_of() {
  cut -d' ' -f"$2" "$1" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The ratio of ours to the baseline in one column, judged as the core's pairs are: line i of
# each file is one turn of the two, the ratio is the median of the turns' ratios, and the goal is
# met only when the worse of the two interleaved halves (the odd and the even turns) meets it too.
# Prints "RATIO LOW HIGH WORSE_HALF met|MISSED".
#   pair_verdict OURS BASELINE COLUMN GOAL
pair_verdict() {
  paste -d' ' <(cut -d' ' -f"$3" "$1") <(cut -d' ' -f"$3" "$2") | awk -v goal="$4" '
    function median(a, n,    i, j, t) {
      for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
      return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    $2 > 0 {
      r = $1 / $2; n++; all[n] = r
      if (n % 2) odd[++no] = r; else even[++ne] = r
      low = (n == 1 || r < low) ? r : low; high = (n == 1 || r > high) ? r : high
    }
    END {
      ratio = median(all, n); worse = ratio
      if (no > 0 && ne > 0) { o = median(odd, no); e = median(even, ne); worse = o > e ? o : e }
      printf "%.3f %.3f %.3f %.3f %s\n", ratio, low, high, worse, (ratio <= goal && worse <= goal) ? "met" : "MISSED"
    }'
}
