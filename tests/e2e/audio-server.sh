#!/usr/bin/env bash
# The private PulseAudio server of the end-to-end tests: a sink for what the
# program plays and a test microphone.
# Runs as root too (CI) and needs no sound card.
#
#   audio-server.sh start DIR   starts a server whose files live in DIR and prints
#                               its address (unix:DIR/native) for PULSE_SERVER
#   audio-server.sh stop DIR    stops that server
#
# What it offers:
#   toquelin_speaker   a null sink, the default output: what the program plays
#                      goes nowhere, and in particular not into the microphone
#   toquelin_room      a null sink that the tests play their recordings into
#   toquelin_mic       the default capture source: toquelin_room's monitor,
#                      remapped, since a bare monitor is not offered as a microphone;
#                      stereo at 44100 Hz, like the sinks
set -euo pipefail

SPEAKER=toquelin_speaker
ROOM=toquelin_room
MICROPHONE=toquelin_mic

usage() {
  echo "usage: $0 start|stop DIR" >&2
  exit 2
}

(($# == 2)) || usage
action=$1
dir=$(realpath -m "$2")
socket="$dir/native"

# Keeps the server and its clients away from the caller's own session and files.
export XDG_RUNTIME_DIR="$dir" HOME="$dir" PULSE_RUNTIME_PATH="$dir/pulse" PULSE_STATE_PATH="$dir/state"
export PULSE_SERVER="unix:$socket"
unset PULSE_COOKIE

case "$action" in
  start)
    mkdir -p "$dir/pulse" "$dir/state"
    chmod 700 "$dir" "$dir/pulse"
    # -n: no default script, so no hardware is probed and no other module loads.
    # As root PulseAudio warns that it is meant to run per user; it works all the same.
    pulseaudio --daemonize=yes --system=false -n --exit-idle-time=-1 \
      --realtime=no --high-priority=no --disallow-module-loading=no \
      --log-target=file:"$dir/pulseaudio.log" \
      --load="module-native-protocol-unix auth-anonymous=1 socket=$socket"
    for _ in $(seq 50); do
      pactl info >/dev/null 2>&1 && break
      sleep 0.1
    done
    pactl info >/dev/null
    # The format is set, not left to the server's defaults: the tests play stereo files
    # made at this rate into the microphone.
    pactl load-module module-null-sink sink_name="$SPEAKER" rate=44100 channels=2 >/dev/null
    pactl load-module module-null-sink sink_name="$ROOM" rate=44100 channels=2 >/dev/null
    pactl load-module module-remap-source master="$ROOM.monitor" source_name="$MICROPHONE" >/dev/null
    pactl set-default-sink "$SPEAKER"
    pactl set-default-source "$MICROPHONE"
    echo "$PULSE_SERVER"
    ;;
  stop)
    pactl exit 2>/dev/null || true
    ;;
  *)
    usage
    ;;
esac
