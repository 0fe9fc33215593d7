#!/usr/bin/env bash
# check_package.sh DEB: the Debian package that scripts/package built is
# one a Debian system accepts: lintian finds no error and no warning, the
# program and its printer module are stripped and hardened, the program
# finds the module, its manual page reads without a warning and names
# every option that --help lists, and the package depends on the faces the
# program draws with.
set -euo pipefail
deb=$(realpath "${1:?usage: check_package.sh DEB}")
work=$(mktemp -d /tmp/tav3demo-package.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "check_package: $*" >&2
  exit 1
}

if ! findings=$(lintian --fail-on error,warning "$deb" 2>&1); then
  grep -v 'root privileges' <<<"$findings" >&2
  fail "lintian finds errors or warnings (above)"
fi

dpkg-deb -x "$deb" "$work/root"
program=$work/root/usr/bin/tav3demo
file "$program" | grep -q ', stripped' || fail "usr/bin/tav3demo is not stripped"
readelf -d "$program" | grep -q 'BIND_NOW' || fail "usr/bin/tav3demo is not linked with -z now"
readelf -lW "$program" | grep -q GNU_RELRO || fail "usr/bin/tav3demo has no read-only relocations"
# Read whole first: grep -q leaves at its first match, and a writer cut off
# before its end fails the pipe.
symbols=$(nm -D "$program")
grep -q '__stack_chk_fail' <<<"$symbols" || fail "usr/bin/tav3demo is built without the stack protector"
grep -q '_chk@' <<<"$symbols" || fail "usr/bin/tav3demo is built without _FORTIFY_SOURCE"
# The printers are a module that the program loads at its first print,
# from beside it.
module=$(find "$work/root/usr/lib" -name libtav3demo_printers.so)
[ -n "$module" ] || fail "the package has no printer module libtav3demo_printers.so"
module_dir=$(dirname "${module#"$work/root/usr"}")
readelf -d "$program" | grep -qF "[\$ORIGIN/..$module_dir]" ||
  fail "usr/bin/tav3demo does not look for its modules in ..$module_dir"
readelf -d "$module" | grep -q 'BIND_NOW' || fail "the printer module is not linked with -z now"

page=$work/root/usr/share/man/man1/tav3demo.1.gz
[ -f "$page" ] || fail "the package has no manual page tav3demo(1)"
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null || true)
[ -z "$warnings" ] || fail "the manual page reads with warnings: $warnings"
text=$(MANWIDTH=200 man -l "$page" 2>/dev/null)
for option in $(QT_QPA_PLATFORM=offscreen "$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -q -- "$option" <<<"$text" || fail "the manual page does not name $option, which --help lists"
done

dpkg-deb -f "$deb" Depends | grep -q 'fonts-urw-base35' || fail "the package does not depend on fonts-urw-base35"
echo "check_package: $(basename "$deb"): lintian clean, stripped, hardened, manual page complete"
