#!/bin/sh
# Installs this build tree into a temporary root, as "cmake --install" does for a user or a
# package, and checks what was installed.
#   install_test.sh CMAKE BUILD_DIR SOURCE_DIR
set -eu
cmake=$1
build=$2
source_dir=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" "$cmake" --install "$build" --prefix /usr >"$root.log" 2>&1 || { cat "$root.log"; rm -f "$root.log"; exit 1; }
rm -f "$root.log"
sh "$source_dir/tests/packaging/check_installed.sh" "$root" "$source_dir"
