#!/usr/bin/env bash
# Compares tramellehtml with Debian's tidy on a corpus of real pages (Debian documentation
# packages, built by ../shared/corpus/make-corpus.sh into corpus/, which git ignores):
#   - one process per page over the whole corpus, both programs in turn on each page, from bash and
#     from a small launcher (process_per_page.cpp) as the editor starts the check;
#   - the largest page alone, both programs in turn several times (medians);
#   - peak memory on the largest page (/usr/bin/time -v);
#   - CPU seconds beside the wall times, and the limits: /bin/true started once per page, and one
#     plain pass (cat, wc -l) over the largest page;
#   - every results file complete (ends with ENDOFFILE=YES).
# tramellehtml runs as the editor starts it (-h), with the shipped configuration and the default
# options, in a registry and program folder of its own.
# Usage: bench/compare-tidy.sh [BUILD_DIR]   (default: build; build it first)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
VALIDATOR=$BUILD/bin/tramellehtml
CONFIG=$BUILD/share/tramelle/home/syntaxe/tramellehtml.cfg
CORPUS=$ROOT/corpus
REPEAT=${REPEAT:-9}
for need in "$VALIDATOR" "$CONFIG"; do [ -e "$need" ] || { echo "missing $need: build first" >&2; exit 1; }; done
command -v tidy >/dev/null || { echo "tidy is missing (scripts/setup installs it)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (package time)" >&2; exit 1; }

if [ ! -f "$CORPUS/files.txt" ]; then
  echo "building the corpus into $CORPUS ..."
  bash "$ROOT/../shared/corpus/make-corpus.sh" --extract "$CORPUS" >/dev/null
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# The results files land beside the pages: check a copy of the corpus.
mkdir -p "$WORK/pages" "$WORK/reg" "$WORK/home" "$WORK/run"
(cd "$CORPUS" && tar cf - -T files.txt) | (cd "$WORK/pages" && tar xf -)
printf '[SOFTWARE\\Vaudrel\\Tramelle\\VerificationHTML]\nDefaultConfigurationFilenameV25=%s\n' "$CONFIG" \
  > "$WORK/reg/HKEY_CURRENT_USER.ini"
export TRAMELLE_REGISTRY=$WORK/reg TRAMELLE_HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/run QT_QPA_PLATFORM=offscreen
chmod 700 "$WORK/run"

mapfile -t PAGES < <(sed "s|^|$WORK/pages/|" "$CORPUS/files.txt")
COUNT=${#PAGES[@]}
BYTES=$(cat "${PAGES[@]}" | wc -c)
LARGEST_BYTES=$(stat -c %s "${PAGES[@]}" | awk '$1 > m { m = $1 } END { print m }')
for p in "${PAGES[@]}"; do [ "$(stat -c %s "$p")" = "$LARGEST_BYTES" ] && { LARGEST=$p; break; }; done

TIDY=(tidy -e -q --show-errors 1000000)
CHECK=("$VALIDATOR" -h)
now() { date +%s.%N; }
# Runs tidy, then tramellehtml, on one page; prints the three moments around the two runs.
time_both() {
  local t0 t1 t2
  t0=$EPOCHREALTIME
  "${TIDY[@]}" "$1" >/dev/null 2>&1 || true
  t1=$EPOCHREALTIME
  "${CHECK[@]}" "$1" >/dev/null 2>&1 || true
  t2=$EPOCHREALTIME
  echo "$t0 $t1 $t2"
}
# Both programs run page by page in turn, so that a change in the machine's load during the run
# weighs on both alike. Prints the seconds each took in all: "tidy check".
per_page_both() {
  for p in "${PAGES[@]}"; do time_both "$p"; done |
    awk '{ a += $2 - $1; b += $3 - $2 } END { printf "%.6f %.6f\n", a, b }'
}
# The largest page, both programs in turn REPEAT times after one run each to warm the caches;
# prints the median seconds of each: "tidy check".
largest_both() {
  time_both "$LARGEST" >/dev/null
  for _ in $(seq "$REPEAT"); do time_both "$LARGEST"; done | awk '{ a[NR] = $2 - $1; b[NR] = $3 - $2 }
    function median(v, n,   i, j, t) {
      for (i = 2; i <= n; i++) { t = v[i]; for (j = i - 1; j > 0 && v[j] > t; j--) v[j + 1] = v[j]; v[j + 1] = t }
      return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    END { printf "%.6f %.6f\n", median(a, NR), median(b, NR) }'
}
# CPU seconds (user + system) of one process per page over the corpus, for one program: other
# work on the machine stretches wall time far more than CPU time.
cpu_per_page() {
  local out
  out=$(for p in "${PAGES[@]}"; do "$@" "$p" >/dev/null 2>&1 || true; done; times)
  echo "$out" | awk 'NR == 2 { gsub(/[ms]/, " "); print $1 * 60 + $2 + $3 * 60 + $4 }'
}
# The same on the largest page, per run.
cpu_largest() {
  local out
  out=$(for _ in $(seq "$REPEAT"); do "$@" "$LARGEST" >/dev/null 2>&1 || true; done; times)
  echo "$out" | awk -v n="$REPEAT" 'NR == 2 { gsub(/[ms]/, " "); print ($1 * 60 + $2 + $3 * 60 + $4) / n }'
}
# Median wall seconds of a command on the largest page.
median_largest() {
  for _ in $(seq "$REPEAT"); do
    local t0=$EPOCHREALTIME; "$@" "$LARGEST" >/dev/null 2>&1 || true; echo "$t0 $EPOCHREALTIME"
  done | awk '{ printf "%.6f\n", $2 - $1 }' | sort -g |
    awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
peak_kb() { { /usr/bin/time -v "$@" "$LARGEST" 2>&1 >/dev/null || true; } | sed -n 's/.*Maximum resident set size (kbytes): //p'; }


echo "corpus: $COUNT pages, $(echo "$BYTES / 1000000" | bc -l | xargs printf '%.1f') MB; largest page $(echo "$LARGEST_BYTES / 1000000" | bc -l | xargs printf '%.2f') MB"
read -r t_tidy t_check < <(per_page_both)
complete=0
for p in "${PAGES[@]}"; do
  v="${p%.*}.val"; case "$p" in */*.*) ;; *) v="$p.val";; esac
  [ -f "$v" ] && [ "$(tail -c 15 "$v" | od -An -c | tr -d ' \n')" = 'ENDOFFILE=YES\r\n' ] && complete=$((complete + 1))
done
read -r l_tidy l_check < <(largest_both)
m_tidy=$(peak_kb "${TIDY[@]}")
m_check=$(peak_kb "${CHECK[@]}")
empty=$WORK/pages/empty.htm; : > "$empty"
e_start=$(now); for _ in $(seq 200); do "$VALIDATOR" -h "$empty" >/dev/null 2>&1 || true; done; e_end=$(now)

# The same, each program started straight from a small launcher as the editor starts the check,
# rather than from bash (whose own fork weighs on every child alike): "name cpu-ms wall-ms ratio".
c++ -O2 -std=c++20 -o "$WORK/process_per_page" "$ROOT/bench/process_per_page.cpp"
printf '%s\n' "${PAGES[@]}" > "$WORK/pages.txt"
launched=$("$WORK/process_per_page" "$WORK/pages.txt" -- "${TIDY[@]}" -- "${CHECK[@]}" -- /bin/true)

c_tidy=$(cpu_per_page "${TIDY[@]}")
c_check=$(cpu_per_page "${CHECK[@]}")
c_none=$(cpu_per_page /bin/true)
# What any program started once per page costs here: /bin/true, in turn with tidy like the check.
t_none=$(for p in "${PAGES[@]}"; do
  t0=$EPOCHREALTIME; "${TIDY[@]}" "$p" >/dev/null 2>&1 || true; t1=$EPOCHREALTIME
  /bin/true "$p"; t2=$EPOCHREALTIME; echo "$t0 $t1 $t2"
done | awk '{ a += $2 - $1; b += $3 - $2 } END { printf "%.6f %.6f\n", a, b }')
l_ctidy=$(cpu_largest "${TIDY[@]}")
l_ccheck=$(cpu_largest "${CHECK[@]}")
# One pass over the largest page by a program that does nothing else: reading it, and finding its
# line ends.
l_cat=$(median_largest cat)
l_wc=$(median_largest wc -l)

pps() { echo "$COUNT / $1" | bc -l; }
mbs() { echo "$LARGEST_BYTES / $1 / 1000000" | bc -l; }
printf '\none process per page over the corpus\n'
printf '  tidy          %8.1f pages/s  %6.1f MB/s\n' "$(pps "$t_tidy")" "$(echo "$BYTES / $t_tidy / 1000000" | bc -l)"
printf '  tramellehtml  %8.1f pages/s  %6.1f MB/s   ratio %.2f (target >= 2)\n' "$(pps "$t_check")" \
  "$(echo "$BYTES / $t_check / 1000000" | bc -l)" "$(echo "$t_tidy / $t_check" | bc -l)"
read -r n_tidy n_none <<< "$t_none"
printf '  /bin/true     %8.1f pages/s                ratio %.2f (the most a program started per page reaches)\n' \
  "$(pps "$n_none")" "$(echo "$n_tidy / $n_none" | bc -l)"
printf '  CPU seconds: tidy %.3f, tramellehtml %.3f (ratio %.2f), /bin/true %.3f\n' "$c_tidy" "$c_check" \
  "$(echo "$c_tidy / $c_check" | bc -l)" "$c_none"
printf '  complete results files: %d of %d\n' "$complete" "$COUNT"
printf '  started from a small program, as the editor starts the check (ms per page):\n'
echo "$launched" | while read -r name cpu wall ratio; do
  printf '    %-12s CPU %6.3f  wall %6.3f   CPU ratio %.2f\n' "${name##*/}" "$cpu" "$wall" "$ratio"
done
printf '\nlargest page (%s, %d bytes), median of %d runs each, in turn\n' "${LARGEST#$WORK/pages/}" "$LARGEST_BYTES" "$REPEAT"
printf '  tidy          %8.1f MB/s   peak %7.1f MB\n' "$(mbs "$l_tidy")" "$(echo "$m_tidy / 1024" | bc -l)"
printf '  tramellehtml  %8.1f MB/s   peak %7.1f MB   ratio %.2f (target >= 10)\n' "$(mbs "$l_check")" \
  "$(echo "$m_check / 1024" | bc -l)" "$(echo "$l_tidy / $l_check" | bc -l)"
printf '  peak memory limit 2 x page + 4 MB = %.1f MB\n' "$(echo "(2 * $LARGEST_BYTES / 1048576) + 4" | bc -l)"
printf '  CPU seconds per run: tidy %.4f, tramellehtml %.4f (ratio %.2f)\n' "$l_ctidy" "$l_ccheck" \
  "$(echo "$l_ctidy / $l_ccheck" | bc -l)"
printf '  one pass alone: cat %.1f MB/s, wc -l %.1f MB/s (process start included)\n' "$(mbs "$l_cat")" "$(mbs "$l_wc")"
printf '\nempty page: %.2f ms per check (process start included)\n' "$(echo "($e_end - $e_start) / 200 * 1000" | bc -l)"
