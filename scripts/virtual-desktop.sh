#!/usr/bin/env bash
# Runs a command on a virtual desktop: Xvfb with two 1920x1080 monitors side by side, a compositing manager,
# a window manager and a tray host. The desktop ends with the command; its exit code is the command's.
#   scripts/virtual-desktop.sh COMMAND [ARGS...]
# QUORVEL_VDESKTOP_NO_COMPOSITOR=1 leaves the compositing manager out (the command may start one itself).
# QUORVEL_VDESKTOP_VNC=1 also serves the desktop to VNC viewers on this machine (x11vnc, localhost only) and tells
# where to connect.
set -uo pipefail

# A display number is taken while its lock names a live process; a lock left by a killed server is not.
display_taken() {
  local lock=/tmp/.X$1-lock pid
  if [[ -e $lock ]]; then
    pid=$(tr -dc '0-9' <"$lock" 2>/dev/null)
    [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null
    return
  fi
  [[ -e /tmp/.X11-unix/X$1 ]]
}

pick_display() {
  local n
  for n in $(seq 90 140); do
    display_taken "$n" || { echo "$n"; return; }
  done
  echo 99
}

logdir=$(mktemp -d /tmp/quorvel-desktop.XXXXXX)
pids=()
cleanup() {
  for ((i=${#pids[@]}-1; i>=0; i--)); do kill "${pids[$i]}" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$logdir"
}
trap cleanup EXIT INT TERM

# Two desktops started at the same moment can pick the same free number: the later server then exits at once
# while the earlier one answers xdpyinfo. The display's lock must name our own server, or another number is tried.
ours() { [[ $( { tr -dc "0-9" <"/tmp/.X$num-lock"; } 2>/dev/null) == "$xvfb" ]] && kill -0 "$xvfb" 2>/dev/null; }
started=0
for _ in 1 2 3 4 5; do
  num=${QUORVEL_VDISPLAY:-$(pick_display)}
  export DISPLAY=":$num"
  Xvfb "$DISPLAY" -screen 0 3840x1080x24 -nolisten tcp -noreset +extension Composite >"$logdir/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    kill -0 "$xvfb" 2>/dev/null || break
    ours && xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
  if ours && xdpyinfo >/dev/null 2>&1; then
    pids+=("$xvfb")
    started=1
    break
  fi
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  [[ -n ${QUORVEL_VDISPLAY:-} ]] && break
  sleep 0.$((RANDOM % 5 + 1))
done
if [[ $started != 1 ]]; then
  echo "virtual-desktop: Xvfb did not start on $DISPLAY" >&2
  cat "$logdir/xvfb.log" >&2
  exit 1
fi
xrandr --setmonitor LEFT 1920/508x1080/286+0+0 screen >/dev/null 2>&1
xrandr --setmonitor RIGHT 1920/508x1080/286+1920+0 none >/dev/null 2>&1
xsetroot -solid '#2b3a4a' 2>/dev/null || true

openbox --sm-disable >"$logdir/openbox.log" 2>&1 &
pids+=($!)
if [[ "${QUORVEL_VDESKTOP_NO_COMPOSITOR:-0}" != 1 ]]; then
  picom --backend xrender --no-fading-openclose >"$logdir/picom.log" 2>&1 &
  pids+=($!)
fi
trayer --edge top --align right --widthtype pixel --width 200 --height 32 >"$logdir/trayer.log" 2>&1 &
pids+=($!)
sleep 1

compositor="compositor"
[[ "${QUORVEL_VDESKTOP_NO_COMPOSITOR:-0}" == 1 ]] && compositor="no compositor"
echo "virtual-desktop: running on DISPLAY=$DISPLAY (two monitors 1920x1080, $compositor, window manager, tray)" >&2

if [[ "${QUORVEL_VDESKTOP_VNC:-0}" == 1 ]]; then
  if command -v x11vnc >/dev/null; then
    # Local connections only and no password: reach it from elsewhere through an SSH tunnel.
    x11vnc -display "$DISPLAY" -localhost -nopw -forever -shared -autoport 5900 >"$logdir/x11vnc.log" 2>&1 &
    pids+=($!)
    port=""
    for _ in $(seq 100); do
      port=$(sed -n 's/^PORT=\([0-9]*\)$/\1/p' "$logdir/x11vnc.log" | head -n 1)
      [[ -n $port ]] && break
      kill -0 "${pids[-1]}" 2>/dev/null || break
      sleep 0.1
    done
    if [[ -n $port ]]; then
      cat >&2 <<MSG
virtual-desktop: to see and use it, connect a VNC viewer on this computer to localhost:$port (no password).
  From another computer, tunnel first:  ssh -L $port:localhost:$port $(id -un)@$(hostname)
  and connect the viewer there to localhost:$port. The desktop ends when the program quits.
MSG
    else
      echo "virtual-desktop: the VNC server did not start:" >&2
      cat "$logdir/x11vnc.log" >&2
    fi
  else
    echo "virtual-desktop: x11vnc is not installed (scripts/install-deps.sh --viewer installs it)" >&2
  fi
  echo "virtual-desktop: a still picture of it at any time:  DISPLAY=$DISPLAY import -window root shot.png" >&2
fi
"$@"
