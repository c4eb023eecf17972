# shellcheck shell=bash
# Sourced by every script and test that drives real windows on an X display (run inside
# on-display.sh): a window manager that honours the standard hints, and waits on conditions with
# a deadline instead of on fixed pauses, saying what they saw when they give up.

# Runs CMD every tenth of a second until it succeeds or SECONDS pass. What it printed last is in
# $tolmira_seen either way, for the message of a caller that gives up.
#   tolmira_wait_until SECONDS CMD...
tolmira_wait_until() {
  local seconds=$1 deadline
  shift
  deadline=$((SECONDS + seconds))
  while :; do
    if tolmira_seen=$("$@" 2>&1); then return 0; fi
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

tolmira_window_manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep window; }

# A window manager says it is there before it has taken over the display: a window mapped in
# between is never framed. So it counts as started once it has framed a window of our own; a
# probe left bare is taken away and another shown, for up to 15 s in all.
tolmira_window_manager_frames() {
  local probe id='' deadline=$((SECONDS + 15))
  while [ -z "$id" ] && [ "$SECONDS" -lt "$deadline" ]; do
    xmessage -name tolmira-probe -title tolmira-probe -geometry +0+0 ready >/dev/null 2>&1 &
    probe=$!
    if tolmira_wait_until 3 tolmira_decorated_window_named '^tolmira-probe$'; then id=$tolmira_seen; fi
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
  done
  [ -n "$id" ] || return 1
  tolmira_wait_until 30 tolmira_window_gone "$id" || true
}

# Starts the window manager (jwm, or TOLMIRA_WINDOW_MANAGER) and waits until it frames windows; what it says is in the file $tolmira_wm_log, its
# process id in $tolmira_wm_log.pid (kept in a file, because the waits below run in subshells
# and may start it again). Tried a second time if the first one never frames a window.
tolmira_start_window_manager() {
  tolmira_wm_log=${tolmira_wm_log:-$(mktemp)}
  local attempt
  for attempt in 1 2; do
    ${TOLMIRA_WINDOW_MANAGER:-jwm} >>"$tolmira_wm_log" 2>&1 &
    echo $! >"$tolmira_wm_log.pid"
    if ! tolmira_wait_until 30 tolmira_window_manager_ready; then
      echo "the window manager did not start within 30 s: ${tolmira_seen:-nothing seen}" >&2
    elif tolmira_window_manager_frames; then
      return 0
    else
      echo "the window manager framed no window within 15 s (try $attempt)" >&2
    fi
    kill "$(cat "$tolmira_wm_log.pid")" 2>/dev/null || true
    tolmira_wait_until 30 tolmira_no_window_manager || true
  done
  return 1
}

tolmira_no_window_manager() { ! kill -0 "$(cat "$tolmira_wm_log.pid")" 2>/dev/null; }

# Ends the window manager and removes its files.
tolmira_stop_window_manager() {
  [ -n "${tolmira_wm_log:-}" ] || return 0
  kill "$(cat "$tolmira_wm_log.pid" 2>/dev/null)" 2>/dev/null || true
  rm -f "$tolmira_wm_log" "$tolmira_wm_log.pid" "$tolmira_wm_log.restarted"
}

# A window manager that ends, or stops framing, while a check waits leaves the windows it was
# taking on bare, which says nothing about the program: it is started again, once, saying so (a
# new one takes on the windows already shown). False when that was done before.
tolmira_restart_window_manager() {
  echo "the window manager $1 ($(tail -n 3 "$tolmira_wm_log" | tr '\n' ' '))" >&2
  [ ! -e "$tolmira_wm_log.restarted" ] || return 1
  touch "$tolmira_wm_log.restarted"
  echo "starting it again" >&2
  kill "$(cat "$tolmira_wm_log.pid")" 2>/dev/null || true
  tolmira_wait_until 30 tolmira_no_window_manager || true
  tolmira_start_window_manager
}

# The frame of a window, title bar included, as "x y width height".
tolmira_frame_of() {
  local info x y w h extents left right top bottom
  info=$(xwininfo -id "$1") || return 1
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

tolmira_decorated() { xprop -id "$1" _NET_FRAME_EXTENTS | grep '='; }

# The visible, decorated window whose whole name matches the regular expression, with its case
# (xdotool's own search ignores case, so "tolmira" would find "Tolmira" too).
tolmira_decorated_window_named() {
  local id
  for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
    [[ "$(xdotool getwindowname "$id")" =~ $1 ]] || continue
    tolmira_decorated "$id" >/dev/null || continue
    echo "$id"
    return 0
  done
  echo "none named $1 among: $(xdotool search --onlyvisible --name . 2>/dev/null |
    while read -r id; do printf '%s ' "$(xdotool getwindowname "$id")"; done)"
  return 1
}

# The visible window whose whole name matches the regular expression, framed or not.
tolmira_shown_window_named() {
  local id
  for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
    [[ "$(xdotool getwindowname "$id")" =~ $1 ]] && { echo "$id"; return 0; }
  done
  return 1
}

# Waits up to 30 s for a visible window whose name matches NAME (a regular expression), with its
# decoration; prints its id. A window shown bare for 15 s means the window manager has stopped
# taking on windows, as one that has ended does.
tolmira_window_named() {
  local deadline=$((SECONDS + 30)) bare_since=
  while :; do
    if tolmira_no_window_manager; then
      tolmira_restart_window_manager "ended" || return 1
      deadline=$((SECONDS + 30)) bare_since=
    fi
    if tolmira_seen=$(tolmira_decorated_window_named "$1"); then
      echo "$tolmira_seen"
      return 0
    fi
    if ! tolmira_shown_window_named "$1" >/dev/null; then
      bare_since=
    elif [ -z "$bare_since" ]; then
      bare_since=$SECONDS
    elif [ $((SECONDS - bare_since)) -ge 15 ]; then
      tolmira_restart_window_manager "left a window bare for 15 s" || break
      deadline=$((SECONDS + 30)) bare_since=
    fi
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.1
  done
  echo "no decorated window within 30 s: $tolmira_seen" >&2
  return 1
}

tolmira_window_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }

# Waits up to 30 s for the window to be unmapped or destroyed.
tolmira_wait_gone() {
  tolmira_wait_until 30 tolmira_window_gone "$1" || {
    echo "window $1 still shown after 30 s" >&2
    return 1
  }
}

# How many windows of process PID are mapped now (a menu or a box adds one).
tolmira_mapped_windows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }

tolmira_more_windows_than() { local n; n=$(tolmira_mapped_windows "$1"); echo "$n"; [ "$n" -gt "$2" ]; }

tolmira_is_active() { local active; active=$(xdotool getactivewindow); echo "$active"; [ "$active" = "$1" ]; }

# Waits up to 30 s until window ID has the keyboard, so that keys typed next reach it.
tolmira_wait_active() {
  tolmira_wait_until 30 tolmira_is_active "$1" || {
    echo "window $1 did not become active within 30 s; active: ${tolmira_seen:-none}" >&2
    return 1
  }
}

# What a window shows, as a checksum of its pixels; whether it shows other than BEFORE.
#   tolmira_picture WINDOW    tolmira_changed_from WINDOW BEFORE
tolmira_picture() { import -window "$1" rgb:- | md5sum; }
tolmira_changed_from() { [ "$(tolmira_picture "$1")" != "$2" ]; }

# A click at X Y in WINDOW's client area, returning once the window has drawn what it did.
#   tolmira_click_until_changed WINDOW X Y
tolmira_click_until_changed() {
  local before
  before=$(tolmira_picture "$1")
  xdotool mousemove --sync --window "$1" "$2" "$3" click 1
  tolmira_wait_until 30 tolmira_changed_from "$1" "$before" \
    || { echo "the click at $2 $3 changed nothing in 30 s" >&2; return 1; }
}

# The calculator WINDOW made active, then clicked at each client place given (波特率 and 输出C程序
# where the template puts them in that program's font), each once the last has drawn, and taken
# with its frame into FILE.
#   tolmira_picture_calculator WINDOW FILE "X Y"...
tolmira_picture_calculator() {
  local window=$1 file=$2 place x y
  shift 2
  xdotool windowactivate --sync "$window"
  tolmira_wait_active "$window"
  for place in "$@"; do
    read -r x y <<<"$place"
    tolmira_click_until_changed "$window" "$x" "$y"
  done
  import -window "$window" -frame "$file"
}
