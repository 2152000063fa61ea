#!/bin/sh
# Starts the client headless with a private data folder and no reachable server list, lets it run
# past its ten-tick wait and paint, asks it to quit with the given signal, and expects exit 0 and
# the signal named in the log.
set -u
client=$1
signal=$2
data=$(mktemp -d)
log="$data.log"
GAME_DATA_DIR="$data" GAME_SERVER_LIST_URL=http://127.0.0.1:9 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$client" >"$log" 2>&1 &
pid=$!
sleep 2
kill -"$signal" "$pid"
wait "$pid"
status=$?
# The quit line names its cause: the signal, sent by this script.
grep -q "Application Quit: signal SIG$signal .* from process $$ " "$log" || { echo "no quit line with its cause"; cat "$log"; status=1; }
rm -rf "$data" "$log"
exit $status
