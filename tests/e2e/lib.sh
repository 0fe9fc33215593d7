# What the visits of tests/e2e share; sourced by a run-* script after it
# sets `name` (its prefix in every line) and `work` (its work folder).
#
#   e2e_xvfb WxH          starts Xvfb on a free display, sets DISPLAY
#   shot NAME             the whole screen as $work/shots/NN-NAME.png, in $last_shot
#   slide_shown SHOT      the number (0 to 13) of the slide that SHOT shows, or -1
#
# slide_shown needs win_x, win_y, WIDTH, HEIGHT (the main window) and menu_h.

e2e_pids=()
finish() {
  local rc=$?
  # A helper that ended already is no failure of the visit.
  for pid in "${e2e_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ "$rc" -eq 0 ] && [ "${E2E_KEEP:-0}" != 1 ]; then
    rm -rf "$work"
  else
    echo "$name: screenshots and logs in $work"
  fi
}
trap finish EXIT

fail() {
  echo "$name: FAILED: $*"
  [ -s "$work/program.log" ] && sed "s/^/$name: program: /" "$work/program.log" | tail -20
  exit 1
}
step() { echo "$name: $*"; }

e2e_xvfb() {
  # Xvfb picks a free display itself and names it on the descriptor.
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  e2e_pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -1 "$work/display")"
}

shot_count=0
shot() {
  mkdir -p "$work/shots"
  shot_count=$((shot_count + 1))
  last_shot=$(printf '%s/shots/%02d-%s.png' "$work" "$shot_count" "$1")
  import -window root "$last_shot"
}

e2e_slides="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/resources/bitmaps"

# Where the program draws slide bitmap 300 + N: centred across the client
# area under the menu bar, and in the band between the toolbar and the
# caption area.
slide_region() { # N
  local w h client_h
  read -r w h < <(identify -format '%w %h' "$e2e_slides/slide$((300 + $1)).bmp")
  client_h=$((HEIGHT - menu_h))
  echo "${w}x$h+$((win_x + WIDTH / 2 - w / 2))+$((win_y + menu_h + (client_h - 83) / 2 + 40 - h / 2))"
}
shows_slide() { # SHOT N
  local n
  n=$(compare -metric AE "$1[$(slide_region "$2")]" "$e2e_slides/slide$((300 + $2)).bmp" null: 2>&1 || true)
  [ "$n" = 0 ]
}
slide_shown() { # SHOT
  local s
  for s in $(seq 0 13); do
    if shows_slide "$1" "$s"; then echo "$s"; return; fi
  done
  echo -1
}
