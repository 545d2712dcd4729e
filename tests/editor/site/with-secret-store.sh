#!/bin/sh
# Runs a test program in a private session bus with a keyring of its own, created unlocked in a
# private home, so that the test stores and reads real secrets without touching the user's. The
# bus, and the keyring daemon with it, end with the test.
set -u
work=$(mktemp -d)
mkdir -p "$work/run"
chmod 700 "$work/run"
HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" \
  dbus-run-session -- sh -c 'echo tramelle | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$@"' \
  sh "$@"
status=$?
rm -rf "$work"
exit $status
