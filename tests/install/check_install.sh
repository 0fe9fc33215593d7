#!/usr/bin/env bash
# check_install.sh files|validators|package BUILD_DIR WORK_DIR EXPECTED_LIST
#   files:      `cmake --install` puts exactly the expected files under a prefix,
#               and the installed program prints through its printer module
#   validators: the installed desktop entry and metainfo pass the desktop's
#               own validators, and name the installed program and icon
#   package:    the Debian package built by CPack holds the same files under /usr
set -euo pipefail
mode=$1 build=$2 work=$3 expected=$4
rm -rf "$work"
mkdir -p "$work"

# The regular files and links below a directory, relative to it, sorted.
file_list() { (cd "$1" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort); }

same_list() {
    if ! diff -u <(LC_ALL=C sort "$expected") "$1"; then
        echo "check_install: $2 does not hold exactly the expected files (diff above: - missing, + extra)" >&2
        exit 1
    fi
}

case $mode in
files)
    cmake --install "$build" --prefix "$work/prefix" >/dev/null
    same_list <(file_list "$work/prefix") "the install prefix"
    [ -x "$work/prefix/bin/tav3demo" ] || { echo "check_install: bin/tav3demo is not executable" >&2; exit 1; }
    # The handout, printed in batch into a PDF file (a print server of
    # nobody's: no printer is asked), loads the installed module, not the
    # build tree's.
    mkdir -p "$work/home"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LD_DEBUG=libs CUPS_SERVER="$work/no-printers.sock" \
        HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        "$work/prefix/bin/tav3demo" --handout 2 2>"$work/print.log" ||
        { cat "$work/print.log" >&2; echo "check_install: the installed program does not print" >&2; exit 1; }
    grep -q "calling init: $work/prefix/bin/\.\./lib/.*tav3demo/libtav3demo_printers\.so" "$work/print.log" ||
        { grep -i "printers" "$work/print.log" >&2; echo "check_install: the installed program does not load its printer module" >&2; exit 1; }
    [ -f "$work/home/Documents/Tavimor 3.0 show handout.pdf" ] ||
        { echo "check_install: the installed program's handout is not in the documents folder" >&2; exit 1; }
    ;;
validators)
    cmake --install "$build" --prefix "$work/prefix" >/dev/null
    share=$work/prefix/share
    desktop-file-validate "$share/applications/tav3demo.desktop"
    appstreamcli validate --no-net --pedantic "$share/metainfo/uk.co.orvane.tav3demo.metainfo.xml"
    # The entry starts the installed program and shows the installed icon.
    # Every Exec line (the entry's own and its actions') names the program.
    for exec_name in $(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$share/applications/tav3demo.desktop"); do
        [ -x "$work/prefix/bin/$exec_name" ] || { echo "check_install: Exec=$exec_name is not installed" >&2; exit 1; }
    done
    icon_name=$(sed -n 's/^Icon=//p' "$share/applications/tav3demo.desktop")
    [ -f "$share/icons/hicolor/48x48/apps/$icon_name.png" ] ||
        { echo "check_install: Icon=$icon_name is not installed" >&2; exit 1; }
    # Its screenshots are the tour's pictures that the README shows.
    shots=$(sed -n 's|.*<image[^>]*>.*/\([^/<]*\.png\)</image>.*|\1|p' "$share/metainfo/uk.co.orvane.tav3demo.metainfo.xml")
    [ "$(wc -w <<<"$shots")" -ge 2 ] || { echo "check_install: the metainfo names fewer than two screenshots" >&2; exit 1; }
    for shot in $shots; do
        [ -f "$(dirname "$expected")/../../docs/$shot" ] ||
            { echo "check_install: the metainfo's screenshot $shot is not in docs/" >&2; exit 1; }
    done
    grep -q "<launchable type=\"desktop-id\">tav3demo.desktop</launchable>" \
        "$share/metainfo/uk.co.orvane.tav3demo.metainfo.xml" ||
        { echo "check_install: the metainfo does not launch tav3demo.desktop" >&2; exit 1; }
    ;;
package)
    cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
    debs=("$work"/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "check_install: cpack made no single .deb" >&2; exit 1; }
    dpkg-deb -x "${debs[0]}" "$work/root"
    same_list <(file_list "$work/root/usr") "the package's /usr"
    [ "$(cd "$work/root" && ls -A)" = usr ] || { echo "check_install: the package holds more than /usr" >&2; exit 1; }
    [ "$(dpkg-deb -f "${debs[0]}" Package)" = tav3demo ] || { echo "check_install: wrong package name" >&2; exit 1; }
    dpkg-deb -f "${debs[0]}" Depends | grep -q libqt6widgets6 ||
        { echo "check_install: the package does not depend on Qt's widgets" >&2; exit 1; }
    ;;
*)
    echo "usage: check_install.sh files|validators|package BUILD_DIR WORK_DIR EXPECTED_LIST" >&2
    exit 2
    ;;
esac
