#!/bin/sh
# Unpacks the Debian package built by scripts/package into a temporary root and checks it there:
# its control fields, its files' owner, and the installed tree with its programs at work.
#   deb_test.sh PACKAGES_DIR SOURCE_DIR
# Ends with 77 (skipped) when no package was built.
set -eu
packages=$1
source_dir=$2
deb=$(ls -t "$packages"/tramelle_*.deb 2>/dev/null | head -n 1 || true)
if [ -z "$deb" ]; then
  echo "skipped: no Debian package in $packages; scripts/package builds it"
  exit 77
fi
echo "package: $deb"
failed=0
fail() { echo "FAILED: $*"; failed=1; }

[ "$(dpkg-deb -f "$deb" Package)" = tramelle ] || fail "package name is not tramelle"
depends=$(dpkg-deb -f "$deb" Depends)
# Found by dpkg-shlibdeps from the programs' libraries, and the platform plugins Qt loads at run time.
for needed in libc6 libqt6core6 libqt6widgets6 libqscintilla2-qt6 qt6-qpa-plugins; do
  echo "$depends" | tr ',' '\n' | grep -q "^ *$needed\b" || fail "Depends lacks $needed: $depends"
done
owners=$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)
[ "$owners" = root/root ] || fail "files not owned by root: $owners"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
sh "$source_dir/tests/packaging/check_installed.sh" "$root" "$source_dir" || failed=1
exit $failed
