# shellcheck shell=bash
# Sourced by the scripts that prove the tests hold on a loaded machine: a build of the project
# from scratch, again and again, with as many jobs as there are processors, in a folder and a
# process group of its own, so that it ends with the script.
#   tolmira_start_load ROOT     tolmira_stop_load

tolmira_start_load() {
  tolmira_load_folder=$(mktemp -d)
  # The loop runs in its own shell, so its variables are its own.
  # shellcheck disable=SC2016
  setsid bash -c 'while :; do
      rm -rf "$2/build"
      cmake -S "$1" -B "$2/build" -DTOLMIRA_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null 2>&1
      cmake --build "$2/build" --parallel "$(nproc)" >/dev/null 2>&1 || true
    done' _ "$1" "$tolmira_load_folder" &
  tolmira_loader=$!
  # Until the compilers are running.
  local _
  for _ in $(seq 100); do
    pgrep -g "$tolmira_loader" -f cc1plus >/dev/null && return 0
    sleep 0.1
  done
}

tolmira_stop_load() {
  [ -n "${tolmira_loader:-}" ] || return 0
  kill -- -"$tolmira_loader" 2>/dev/null || true
  wait "$tolmira_loader" 2>/dev/null || true
  rm -rf "$tolmira_load_folder"
  tolmira_loader=
}

# The load average over the last minute, five and fifteen.
tolmira_load_average() { cut -d' ' -f1-3 /proc/loadavg; }
