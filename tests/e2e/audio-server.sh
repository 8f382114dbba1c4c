#!/usr/bin/env bash
# The private sound server of the end-to-end tests: a sink for what the program plays
# and a test microphone, on PulseAudio or on PipeWire with pipewire-pulse (as Debian 12's
# desktop runs it), chosen by TOQUELIN_AUDIO_SERVER=pulseaudio|pipewire (default
# pulseaudio). Either way the program and the tests reach it through the PulseAudio
# protocol. Runs as root too (CI) and needs no sound card.
#
#   audio-server.sh start DIR   starts a server whose files live in DIR, prints its
#                               address (unix:DIR/...) for PULSE_SERVER, and writes the
#                               ids of its processes in DIR/pids, one a line; started
#                               again after a kill, it comes back at the same address
#   audio-server.sh stop DIR    stops that server
#
# What it offers:
#   toquelin_speaker   a null sink, the default output: what the program plays
#                      goes nowhere, and in particular not into the microphone
#   toquelin_room      a null sink that the tests play their recordings into
#   toquelin_mic       the default capture source: toquelin_room's monitor,
#                      remapped, since a bare monitor is not offered as a microphone;
#                      stereo at 44100 Hz, like the sinks (PipeWire runs its graph, and so
#                      the microphone, at 48000 Hz)
set -euo pipefail

SPEAKER=toquelin_speaker
ROOM=toquelin_room
MICROPHONE=toquelin_mic
HERE=$(dirname "$(realpath "$0")")

usage() {
  echo "usage: $0 start|stop DIR   (TOQUELIN_AUDIO_SERVER=pulseaudio|pipewire)" >&2
  exit 2
}

(($# == 2)) || usage
action=$1
dir=$(realpath -m "$2")
server=${TOQUELIN_AUDIO_SERVER:-pulseaudio}

# Keeps the server and its clients away from the caller's own session and files.
export XDG_RUNTIME_DIR="$dir" HOME="$dir" PULSE_RUNTIME_PATH="$dir/pulse" PULSE_STATE_PATH="$dir/state"
export XDG_CONFIG_HOME="$dir/config" XDG_STATE_HOME="$dir/state" XDG_DATA_HOME="$dir/data"
unset PULSE_COOKIE PIPEWIRE_REMOTE

start_pulseaudio() {
  export PULSE_SERVER="unix:$dir/native"
  # Left behind by a server that was killed: started again, it would take it for itself.
  rm -f "$dir/pulse/pid"
  # -n: no default script, so no hardware is probed and no other module loads.
  # As root PulseAudio warns that it is meant to run per user; it works all the same.
  pulseaudio --daemonize=yes --system=false -n --exit-idle-time=-1 \
    --realtime=no --high-priority=no --disallow-module-loading=no \
    --log-target=file:"$dir/pulseaudio.log" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$dir/native"
  for _ in $(seq 50); do
    [[ -s "$dir/pulse/pid" ]] && break
    sleep 0.1
  done
  cat "$dir/pulse/pid" >"$dir/pids"
}

# Starts `$@` in the background with its output in DIR/NAME.log and records its id.
background() {
  local name=$1
  shift
  "$@" </dev/null >"$dir/$name.log" 2>&1 &
  echo $! >>"$dir/pids"
}

start_pipewire() {
  export PULSE_SERVER="unix:$dir/pulse/native"
  # WirePlumber needs a session bus: without one it stops, and nothing links the streams.
  local bus
  bus=$(dbus-daemon --config-file="$HERE/session-bus.conf" --fork --print-address=1 --print-pid=1)
  sed -n 2p <<<"$bus" >>"$dir/pids"
  export DBUS_SESSION_BUS_ADDRESS
  DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
  background pipewire pipewire
  # WirePlumber gives up at once when PipeWire does not answer yet; a killed PipeWire
  # leaves its socket behind, so only an answer counts.
  for _ in $(seq 100); do
    pw-cli info 0 >/dev/null 2>&1 && break
    sleep 0.1
  done
  pw-cli info 0 >/dev/null
  # No Bluetooth: its logind module stops WirePlumber where logind does not run (a CI root,
  # a container), and the test devices are null sinks.
  mkdir -p "$XDG_CONFIG_HOME/wireplumber/bluetooth.lua.d"
  echo 'bluez_monitor.enabled = false' >"$XDG_CONFIG_HOME/wireplumber/bluetooth.lua.d/60-no-bluetooth.lua"
  background wireplumber wireplumber
  background pipewire-pulse pipewire-pulse
}

# The last started ends first: pipewire-pulse and WirePlumber before PipeWire and the bus.
stop_server() {
  if [[ -f "$dir/pids" ]]; then
    tac "$dir/pids" | while read -r pid; do kill "$pid" 2>/dev/null || true; done
  fi
}

case "$action" in
  start)
    mkdir -p "$dir/pulse" "$dir/state" "$dir/config" "$dir/data"
    chmod 700 "$dir" "$dir/pulse"
    : >"$dir/pids"
    # A start that fails half-way leaves nothing running.
    trap stop_server EXIT
    case "$server" in
      pulseaudio) start_pulseaudio ;;
      pipewire) start_pipewire ;;
      *) usage ;;
    esac
    for _ in $(seq 100); do
      pactl info >/dev/null 2>&1 && break
      sleep 0.1
    done
    pactl info >/dev/null
    # The format is set, not left to the server's defaults: the tests play stereo files
    # made at this rate into the microphone.
    pactl load-module module-null-sink sink_name="$SPEAKER" rate=44100 channels=2 >/dev/null
    pactl load-module module-null-sink sink_name="$ROOM" rate=44100 channels=2 >/dev/null
    pactl load-module module-remap-source master="$ROOM.monitor" source_name="$MICROPHONE" >/dev/null
    # PipeWire's session manager takes a moment to see the new nodes, and then to make
    # them the defaults it was asked for.
    defaults_set() {
      local info
      info=$(pactl info)
      grep -qx "Default Sink: $SPEAKER" <<<"$info" && grep -qx "Default Source: $MICROPHONE" <<<"$info"
    }
    for _ in $(seq 100); do
      pactl set-default-sink "$SPEAKER" 2>/dev/null && pactl set-default-source "$MICROPHONE" 2>/dev/null &&
        sleep 0.1 && defaults_set && break
      sleep 0.1
    done
    defaults_set || {
      echo "the defaults are not $SPEAKER and $MICROPHONE:" >&2
      pactl info >&2
      exit 1
    }
    trap - EXIT
    echo "$PULSE_SERVER"
    ;;
  stop)
    stop_server
    ;;
  *)
    usage
    ;;
esac
