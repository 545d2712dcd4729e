#!/bin/sh
# Checks an installed tree of the suite (ROOT/usr/...) as a user gets it: every file a desktop needs
# is in place, the installed programs find their resources from where they lie, and the installed
# validator checks the example site clean.
#   check_installed.sh ROOT SOURCE_DIR
set -eu
root=$(cd "$1" && pwd)
source_dir=$2
prefix="$root/usr"
failed=0
fail() { echo "FAILED: $*"; failed=1; }

# The programs and what a desktop needs.
for f in bin/tramelle bin/tramellehtml bin/tramellehtml-cfg lib/tramelle/tramellehtml-full; do
  [ -x "$prefix/$f" ] || fail "$f missing or not executable"
done
for f in lib/tramelle/tramellehtml-gui.so \
         share/tramelle/home/syntaxe/tramellehtml.cfg share/tramelle/home/syntaxe/tramellehtml25.cfg \
         share/tramelle/home/perso/index.dat share/tramelle/aide/index.htm share/tramelle/icones/tramelle.png \
         share/applications/tramelle.desktop share/metainfo/fr.vaudrel.Tramelle.metainfo.xml \
         share/icons/hicolor/48x48/apps/tramelle.png share/icons/hicolor/256x256/apps/tramelle.png \
         share/icons/hicolor/scalable/apps/tramelle.svg \
         share/doc/tramelle/copyright share/doc/tramelle/changelog.gz; do
  [ -f "$prefix/$f" ] || fail "$f missing"
done
programs="tramelle tramellehtml tramellehtml-cfg"
for p in filovent tramelle-ref; do
  [ -x "$prefix/bin/$p" ] && programs="$programs $p"
done
for p in $programs; do
  for dir in share/man/man1 share/man/fr/man1; do
    page="$prefix/$dir/$p.1.gz"
    if [ ! -f "$page" ]; then
      fail "$dir/$p.1.gz missing"
    elif command -v man >/dev/null; then
      warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null || true)
      [ -z "$warnings" ] || fail "$dir/$p.1.gz: $warnings"
    fi
  done
done
grep -qx 'Exec=tramelle %f' "$prefix/share/applications/tramelle.desktop" || fail "desktop entry does not start tramelle"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/tramelle.desktop" || fail "desktop entry not valid"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/fr.vaudrel.Tramelle.metainfo.xml" >/dev/null ||
    fail "AppStream data not valid"
fi

# The programs must find their resources beside their own bin/ folder, not through the build tree.
unset TRAMELLE_RESOURCES
work=$(mktemp -d)
editor_pid=
cleanup() {
  # The editor leads its own process group: its web engine's helpers go with it.
  if [ -n "$editor_pid" ]; then
    kill -- "-$editor_pid" 2>/dev/null || true
    wait "$editor_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/run"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/run" HOME="$work/user"
export XDG_CONFIG_HOME="$work/user/.config" XDG_DATA_HOME="$work/user/.local/share"
unset TRAMELLE_HOME TRAMELLE_REGISTRY

# A first check by a user who never started the editor: the validator fills the program folder
# from the installed resources and checks with the shipped configuration.
mkdir -p "$work/page"
printf '<html>\r\n<head><title>Essai</title></head>\r\n<body><p>Bonjour</p></body>\r\n</html>\r\n' >"$work/page/essai.htm"
"$prefix/bin/tramellehtml" -h "$work/page/essai.htm" 2>/dev/null
home="$XDG_CONFIG_HOME/tramelle"
cmp -s "$home/syntaxe/tramellehtml25.cfg" "$prefix/share/tramelle/home/syntaxe/tramellehtml25.cfg" ||
  fail "the validator did not fill the program folder from the installed resources"
if [ -f "$work/page/essai.val" ]; then
  tr -d '\r' <"$work/page/essai.val" | grep -qx 'NUMBEROFERRORS=0' || fail "a clean page got errors: $(cat "$work/page/essai.val")"
else
  fail "the installed validator wrote no results file"
fi
"$prefix/bin/tramellehtml-cfg" dump "$home/syntaxe/tramellehtml.cfg" >"$work/cfg.txt" || fail "tramellehtml-cfg cannot read the configuration"
[ -s "$work/cfg.txt" ] || fail "tramellehtml-cfg dumped nothing"

# The installed validator on the example site.
sh "$source_dir/tests/examples/check_examples.sh" "$prefix/bin/tramellehtml" "$source_dir/examples/site" ||
  fail "the example site does not check clean with the installed validator"

# The installed editor: at its start it writes the user's desktop entry, which names its own
# executable and the picture of its resources; both must be the installed ones.
entry="$XDG_DATA_HOME/applications/tramelle.desktop"
setsid "$prefix/bin/tramelle" >"$work/editor.log" 2>&1 &
editor_pid=$!
tries=0
while [ ! -s "$entry" ] && [ $tries -lt 600 ] && kill -0 "$editor_pid" 2>/dev/null; do
  sleep 0.1
  tries=$((tries + 1))
done
if [ -s "$entry" ]; then
  grep -q "^Exec=\"\\?$prefix/bin/tramelle" "$entry" || fail "the editor's desktop entry names another program: $(grep ^Exec "$entry")"
  grep -qx "Icon=$prefix/share/tramelle/icones/tramelle.png" "$entry" ||
    fail "the editor looks for its resources elsewhere: $(grep ^Icon "$entry")"
else
  fail "the installed editor did not start: $(cat "$work/editor.log")"
fi

[ $failed -eq 0 ] && echo "installed tree complete: $prefix"
exit $failed
