# shellcheck shell=bash
# Read by the start-up scripts: the median of one column of window_probe's lines.
#   median_of FILE COLUMN
median_of() {
  cut -d' ' -f"$2" "$1" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
