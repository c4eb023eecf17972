#!/usr/bin/env bash
# tolmira-cli.exe under Wine against the Linux build for the same arguments: the same standard
# output, byte for byte, and the same exit status.
#   compare_cli.sh LINUX_CLI WINDOWS_CLI
set -uo pipefail
linux=$1
windows=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
runs=0

compare() {
  runs=$((runs + 1))
  "$linux" "$@" >"$scratch/linux.out" 2>/dev/null
  local linux_status=$?
  wine "$windows" "$@" >"$scratch/windows.out" 2>/dev/null
  local windows_status=$?
  if ! cmp -s "$scratch/linux.out" "$scratch/windows.out" || [ "$linux_status" -ne "$windows_status" ]; then
    echo "FAIL: tolmira-cli $* (status $linux_status on Linux, $windows_status on Windows)"
    diff <(od -c "$scratch/linux.out") <(od -c "$scratch/windows.out") | head -n 10
    failures=$((failures + 1))
  fi
}

compare solve brg
compare solve baud
compare solve crystal --brg " 130 " --baud 9600 --divider +1
compare solve brg --crystal 11.0592M --baud 9600 --format json
compare solve brg --crystal 1e44
compare solve brg --baud abc
compare solve crystal --brg "１３０"
compare code
compare code --encoding gbk
compare code --crystal 20M --baud 115.2k --divider auto
compare code --crystal 20000000.9 --divider 8 --brg 16.276 --encoding GBK
compare code --crystal 20M --baud 115200 --max-error 1
compare table
compare table --crystal 18.432MHz --divider 1,8 --format csv
compare table --format json --baud 115200 --crystal 1e400
compare table --crystals --baud 115200
compare table --baud 0.5 --baud 0 --baud -9600
compare --version
compare --help
compare code --help
compare frobnicate

# -o replaces a file whole on Windows too: a longer file before, the same bytes after.
runs=$((runs + 1))
head -c 5000 /dev/zero >"$scratch/windows.c"
"$linux" code --encoding gbk -o "$scratch/linux.c"
if ! wine "$windows" code --encoding gbk -o "Z:$scratch/windows.c" 2>/dev/null ||
    ! cmp -s "$scratch/linux.c" "$scratch/windows.c"; then
  echo "FAIL: tolmira-cli code -o FILE"
  failures=$((failures + 1))
fi
if [ "$(find "$scratch" -name 'tlm*' | wc -l)" -ne 0 ]; then
  echo "FAIL: a temporary file was left beside the output"
  failures=$((failures + 1))
fi

# A board's record read on Windows too: check passes, fails and refuses as on Linux, and code
# takes the record alike.
"$linux" board --crystal 18.432M --baud 115200 --baud 9600 --peer-error 1.5 -o "$scratch/good.json"
"$linux" board --crystal 20M --divider 1 --baud 115200 --peer-error 4 -o "$scratch/bad.json"
for name in good bad missing; do
  runs=$((runs + 1))
  "$linux" check --board "$scratch/$name.json" >/dev/null 2>&1
  linux_status=$?
  wine "$windows" check --board "Z:$scratch/$name.json" >/dev/null 2>&1
  windows_status=$?
  if [ "$linux_status" -ne "$windows_status" ]; then
    echo "FAIL: tolmira-cli check --board $name.json (status $linux_status on Linux, $windows_status on Windows)"
    failures=$((failures + 1))
  fi
done
runs=$((runs + 1))
"$linux" code --board "$scratch/good.json" >"$scratch/linux.out" 2>/dev/null
wine "$windows" code --board "Z:$scratch/good.json" >"$scratch/windows.out" 2>/dev/null
if ! cmp -s "$scratch/linux.out" "$scratch/windows.out"; then
  echo "FAIL: tolmira-cli code --board FILE"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || { echo "$failures of $runs runs differ"; exit 1; }
echo "tolmira-cli.exe: the same output as the Linux build for all $runs runs"
