#!/bin/sh
# Checks every page of the example site with the real validator and its default options, as a new
# user's first check does: a private program folder that the validator fills itself from its
# installed resources, and a private registry. Every page must come out without error or warning.
#   check_examples.sh VALIDATOR SITE
set -eu
validator=$1
site=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export TRAMELLE_HOME="$work/home" TRAMELLE_REGISTRY="$work/registry" XDG_RUNTIME_DIR="$work/run"
export QT_QPA_PLATFORM=offscreen
# The results files land beside the pages: the site is checked in a copy.
cp -R "$site" "$work/site"

# One page: "errors warnings" of its results file, or "none" when it has no complete results file.
counts() {
  "$validator" -h "$1" 2>/dev/null
  results="${1%.*}.val"
  if [ -f "$results" ] && tr -d '\r' <"$results" | grep -qx 'ENDOFFILE=YES'; then
    tr -d '\r' <"$results" | sed -n 's/^NUMBEROF\(ERRORS\|WARNINGS\)=//p' | tr '\n' ' ' | sed 's/ $//'
  else
    echo none
  fi
}

failed=0
pages=$(cd "$work/site" && find . -type f \( -name '*.htm' -o -name '*.html' \) | sort)
if [ -z "$pages" ]; then
  echo "no page found under $site"
  exit 1
fi
for page in $pages; do
  got=$(counts "$work/site/$page")
  if [ "$got" = "0 0" ]; then
    echo "clean: $page"
  else
    echo "NOT CLEAN: $page (errors, warnings: $got)"
    [ -f "$work/site/${page%.*}.val" ] && tr -d '\r' <"$work/site/${page%.*}.val" | grep -E '^(LINENUMBER|MESSAGE)='
    failed=1
  fi
done

# The same home page with one accented letter written as itself: the check must see it, or a clean
# result above would prove nothing.
first=$(printf '%s\n' "$pages" | head -n 1)
sed 's|</body>|<p>\xe9t\xe9</p></body>|' "$work/site/$first" >"$work/site/raw.htm"
got=$(counts "$work/site/raw.htm")
case "$got" in
  none | "0 "*) echo "an unescaped accented letter went unnoticed (errors, warnings: $got)"; failed=1 ;;
  *) echo "unescaped accent reported: raw.htm (errors, warnings: $got)" ;;
esac
exit $failed
