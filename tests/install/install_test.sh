#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Ohmira developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks Ohmira as a user gets it: installed, or unpacked from its Debian package.
#
#   install_test.sh stage ROOT (--build BUILD_DIR | --deb FILE)
#       installs the build with cmake --install, or unpacks the package with dpkg -x, so that the
#       program's prefix is ROOT/usr
#   install_test.sh layout PREFIX VERSION
#       every file in its place and nothing else; the desktop entry and the AppStream metainfo
#       valid and naming the installed program and icon; --version and --help
#   install_test.sh run PREFIX
#       starts the installed program on its own X display from a folder that holds no help page,
#       presses F1, checks that the help window shows the installed introduction page, then presses
#       End and Good-Bye and checks that the program exits with status 0
#
# Exits 77 (skipped) when a tool that a check cannot do without is missing; scripts/setup-deps
# installs them all. Every wait is bounded.
set -euo pipefail

app_id=org.example.ohmira
icon_sizes=(16 22 24 32 48 64 128 256)
pages=("Introhelp.Bmp" "Series Help.bmp" "Parahelp.bmp" "Combohelp.bmp")
page_words=("Introhelp.txt" "Series Help.txt" "Parahelp.txt" "Combohelp.txt") # for screen readers
page_languages=("" de/ fr/ es/) # English beside the program, each language in its folder

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
skip() {
  echo "SKIP: $*"
  exit 77
}
have() { command -v "$1" >/dev/null 2>&1; }

stage() {
  local root=$1 how=$2 what=$3
  rm -rf "$root"
  mkdir -p "$root"
  case $how in
    --build) "${CMAKE:-cmake}" --install "$what" --prefix "$root/usr" >/dev/null ;;
    --deb) dpkg -x "$what" "$root" ;;
    *) fail "stage wants --build BUILD_DIR or --deb FILE" ;;
  esac
  echo "staged into $root/usr"
}

# The width and height of a PNG, from its header.
png_size() {
  local bytes
  bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ' ' ')
  read -r w1 w2 w3 w4 h1 h2 h3 h4 <<<"$bytes"
  echo "$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))x$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))"
}

# The value of KEY in the [Desktop Entry] group.
desktop_value() {
  sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$2"
}

layout() {
  local prefix version=$2
  prefix=$(cd "$1" && pwd) || fail "$1 is not there"
  local expected=(
    bin/ohmira
    "share/applications/$app_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$app_id.svg"
    share/man/man1/ohmira.1.gz
    share/doc/ohmira/copyright
    share/doc/ohmira/changelog.gz
    # The program's shared library and the Progress window's plugin, in the library folder the
    # build chose.
    "$(cd "$prefix" && find lib* -path '*/ohmira/libohmira_gui.so' 2>/dev/null | head -1)"
    "$(cd "$prefix" && find lib* -path '*/ohmira/libohmira_progress.so' 2>/dev/null | head -1)"
  )
  local size page
  for size in "${icon_sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
  done
  local language
  for language in "${page_languages[@]}"; do
    for page in "${pages[@]}" "${page_words[@]}"; do expected+=("share/ohmira/$language$page"); done
  done

  local listed found
  listed=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
  found=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
  if [[ "$listed" != "$found" ]]; then
    diff <(echo "$listed") <(echo "$found") >&2 || true
    fail "the installed files differ from the expected ones (< missing, > unexpected)"
  fi
  [[ -x "$prefix/bin/ohmira" ]] || fail "bin/ohmira is not executable"

  for size in "${icon_sizes[@]}"; do
    local png="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ]] ||
      fail "$png is no PNG"
    [[ "$(png_size "$png")" == "${size}x${size}" ]] ||
      fail "$png is $(png_size "$png"), not ${size}x${size}"
  done
  grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" || fail "the SVG icon is no SVG"
  for language in "${page_languages[@]}"; do
    for page in "${pages[@]}"; do
      [[ "$(head -c 2 "$prefix/share/ohmira/$language$page")" == BM ]] || fail "$language$page is no BMP"
    done
    for page in "${page_words[@]}"; do
      [[ -s "$prefix/share/ohmira/$language$page" ]] || fail "$language$page is empty"
    done
  done

  # The desktop entry starts the installed program and shows the installed icon; the metainfo
  # names that entry and icon.
  local desktop="$prefix/share/applications/$app_id.desktop"
  local metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
  [[ "$(desktop_value Exec "$desktop")" == ohmira ]] || fail "Exec is not ohmira"
  [[ "$(desktop_value Icon "$desktop")" == "$app_id" ]] || fail "Icon is not $app_id"
  [[ "$(desktop_value Type "$desktop")" == Application ]] || fail "Type is not Application"
  grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"
  grep -q "<icon type=\"stock\">$app_id</icon>" "$metainfo" || fail "the metainfo's icon is not $app_id"
  # In each language the program speaks: the entry's name and comment, the metainfo's summary,
  # description and every screenshot's caption.
  local language key captions
  for language in de fr es; do
    for key in Name GenericName Comment; do
      [[ -n "$(desktop_value "$key\\[$language\\]" "$desktop")" ]] ||
        fail "the desktop entry has no $key[$language]"
    done
    [[ "$(desktop_value "Comment\\[$language\\]" "$desktop")" != "$(desktop_value Comment "$desktop")" ]] ||
      fail "Comment[$language] is the English comment"
    for key in name summary p li; do
      grep -q "<$key xml:lang=\"$language\">" "$metainfo" || fail "the metainfo has no $key in $language"
    done
    captions=$(grep -c "<caption xml:lang=\"$language\">" "$metainfo" || true)
    [[ "$captions" == "$(grep -c '<caption>' "$metainfo")" ]] ||
      fail "the metainfo has $captions captions in $language"
  done
  local shot
  for shot in main-menu series parallel combined calculator help-series farewell; do
    grep -q "/$shot.png</image>" "$metainfo" || fail "the metainfo lacks the screenshot $shot.png"
  done

  # One version everywhere: the program, its newest release and the package's changelog.
  local release changelog
  release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -1)
  [[ "$release" == "$version" ]] || fail "the metainfo's newest release is '$release', not $version"
  changelog=$(gzip -dc "$prefix/share/doc/ohmira/changelog.gz" | sed -n '1s/^ohmira (\([^)]*\)).*/\1/p')
  [[ "$changelog" == "$version" ]] || fail "the changelog's newest entry is '$changelog', not $version"

  if have desktop-file-validate; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
    echo "desktop entry: valid"
  else
    echo "desktop entry: not validated (desktop-file-validate is not installed)"
  fi
  if have appstreamcli; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
    # The whole tree: the metainfo's desktop entry must be installed beside it.
    appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"
  else
    echo "metainfo: not validated (appstreamcli is not installed)"
  fi

  # Both answers come without a display, before any window machinery starts.
  local out status
  for arg in --version --help; do
    status=0
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$prefix/bin/ohmira" "$arg" 2>&1) ||
      status=$?
    ((status == 0)) || fail "ohmira $arg exited $status: $out"
    [[ "$(wc -l <<<"$out")" -eq 1 ]] || fail "ohmira $arg printed more than one line: $out"
    case $arg in
      --version) [[ "$out" == "ohmira $version" ]] || fail "ohmira --version printed '$out'" ;;
      --help) [[ "$out" == "Usage: ohmira "* ]] || fail "ohmira --help printed '$out'" ;;
    esac
  done
  # The installed program finds its shared library and its history: the export runs without a
  # display.
  local data
  data=$(mktemp -d)
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= XDG_DATA_HOME="$data" \
    "$prefix/bin/ohmira" --export-progress - 2>&1) || fail "ohmira --export-progress - failed: $out"
  rm -rf "$data"
  [[ "$out" == checked_at,exercise,* ]] || fail "ohmira --export-progress - printed '$out'"
  echo "layout: every file in place; ohmira --version says 'ohmira $version'"
}

# Waits, at most $2 seconds, for a visible window whose whole title is $1 and prints its id.
window_titled() {
  timeout "$2" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -1
}

run() {
  local prefix
  prefix=$(cd "$1" && pwd) || fail "$1 is not there"
  local tool
  for tool in Xvfb xdotool import convert compare identify; do
    have "$tool" || skip "$tool is not installed"
  done
  # Globals, for the clean-up that runs when the script exits.
  work=$(mktemp -d)
  xvfb_pid=""
  app_pid=""
  cleanup() {
    if [[ -n "$app_pid" ]]; then kill "$app_pid" 2>/dev/null || true; fi
    if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
  }
  trap cleanup EXIT
  trap 'exit 143' TERM INT

  # A display of its own, at 96 dots to the inch so that a page pixel is a screen pixel.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local waited=0
  until [[ -s "$work/display" ]]; do
    ((waited < 100)) || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
    waited=$((waited + 1))
  done
  DISPLAY=":$(tr -d '\n' <"$work/display")"
  export DISPLAY

  # Started from an empty folder, well away from the build, with nothing of the user's that
  # changes how windows are scaled or drawn. A sanitizer build is told which system libraries'
  # leaks are not the program's.
  local suppressions
  suppressions="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp"
  mkdir -p "$work/elsewhere" "$work/runtime"
  chmod 700 "$work/runtime"
  (cd "$work/elsewhere" &&
    exec env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
      -u QT_STYLE_OVERRIDE -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
      XDG_DATA_HOME="$work/data" \
      LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$suppressions" \
      "$prefix/bin/ohmira" >"$work/ohmira.log" 2>&1) &
  app_pid=$!

  local menu help thanks
  menu=$(window_titled Ohmira 20) || true
  [[ -n "$menu" ]] || fail "the main menu did not come on screen: $(cat "$work/ohmira.log")"
  timeout 5 xdotool windowfocus --sync "$menu"
  xdotool key F1
  help=$(window_titled Help 10) || true
  [[ -n "$help" ]] || fail "F1 in the main menu opened no window titled Help"

  # The picture box sits 8 pixels in from the client area's left and top; the client area is the
  # window's bottom 337 pixels, below its menu bar. The page must be there pixel for pixel: the
  # one-line notice of a missing page, or any other picture, differs.
  local page="$prefix/share/ohmira/Introhelp.Bmp" page_size differing="" top
  page_size=$(identify -format '%wx%h' "$page")
  local deadline=$((SECONDS + 10))
  while :; do
    local height
    height=$(xdotool getwindowgeometry "$help" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
    top=$((height - 337 + 8))
    if timeout 5 import -window "$help" "$work/help.png" 2>/dev/null &&
      convert "$work/help.png" -crop "${page_size}+8+${top}" +repage "$work/shown.png"; then
      differing=$(compare -metric AE "$work/shown.png" "$page" null: 2>&1 || true)
      [[ "$differing" == 0 ]] && break
    fi
    if ((SECONDS >= deadline)); then
      cp "$work/help.png" "$PWD/install-test-help.png" 2>/dev/null || true
      fail "the help window does not show $page ($differing pixels differ); what it showed is" \
        "in $PWD/install-test-help.png"
    fi
    sleep 0.3
  done
  echo "help window: shows the installed introduction page, every pixel alike"

  # The Progress window comes from its installed plugin, beside the program's library.
  local progress
  timeout 5 xdotool windowfocus --sync "$menu"
  xdotool key ctrl+r
  progress=$(window_titled Progress 10) || true
  [[ -n "$progress" ]] ||
    fail "Ctrl+R in the main menu opened no window titled Progress: $(cat "$work/ohmira.log")"
  echo "progress window: made by the installed plugin"

  # End is the fourth button in the tab order, after the three circuits; the main menu opens with
  # the first of them focused.
  timeout 5 xdotool windowfocus --sync "$menu"
  xdotool key Tab Tab Tab space
  thanks=$(window_titled 'Thanks!' 10) || true
  [[ -n "$thanks" ]] || fail "End did not bring the farewell window"
  timeout 5 xdotool windowfocus --sync "$thanks"
  xdotool key space # Good-Bye has the focus

  local status=0
  deadline=$((SECONDS + 10))
  while kill -0 "$app_pid" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the program was still running 10 s after Good-Bye"
    sleep 0.1
  done
  wait "$app_pid" || status=$?
  app_pid=""
  ((status == 0)) || fail "the program exited with status $status: $(cat "$work/ohmira.log")"
  echo "run: F1 opened the page, Ctrl+R the Progress window, End and Good-Bye ended the program" \
    "with status 0"
}

case "${1:-}" in
  stage) (($# == 4)) || fail "usage: $0 stage ROOT (--build BUILD_DIR | --deb FILE)"; stage "$2" "$3" "$4" ;;
  layout) (($# == 3)) || fail "usage: $0 layout PREFIX VERSION"; layout "$2" "$3" ;;
  run) (($# == 2)) || fail "usage: $0 run PREFIX"; run "$2" ;;
  *) fail "usage: $0 stage|layout|run ..." ;;
esac
