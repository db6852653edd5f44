#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in build-fuzz/ and runs
# each for SECONDS (default 600), one after another; targets named after
# SECONDS run alone (scripts/fuzz.sh 600 fuzz_fami). The corpora grow in
# build-fuzz/corpus/, seeded from the sample family; a finding is written
# to build-fuzz/findings/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-600}
shift || true
bash scripts/install-deps.sh fuzz
# Absolute paths: the targets work inside a family folder of their own.
dir=$PWD/build-fuzz
cmake -S . -B "$dir" -DTELGBOEK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=(fuzz_fami fuzz_sect fuzz_inst fuzz_datm fuzz_jpeg fuzz_png fuzz_gedc)
cmake --build "$dir" -j"$(nproc)" --target "${targets[@]}" fuzz_png_seeds telgboek-gedcom
[ $# -eq 0 ] || targets=("$@")

# Seeds: the sample family's own files, and inputs made here.
fam=$PWD/examples/family
seeds=$dir/seeds
rm -rf "$seeds"
mkdir -p "$seeds"/{fuzz_fami,fuzz_sect,fuzz_inst,fuzz_datm,fuzz_jpeg,fuzz_png,fuzz_gedc} "$dir/findings"
{ cat "$fam/Pers.txt"; printf '\f'; cat "$fam/Part.txt"; } >"$seeds/fuzz_fami/family"
{ head -n 6 "$fam/Pers.txt"; printf '\f'; head -n 4 "$fam/Part.txt"; } >"$seeds/fuzz_fami/small"
head -n 6 "$fam/Pers.txt" >"$seeds/fuzz_fami/persons only"
i=0
for f in "$fam"/Text/*.txt "$fam"/Hist/*.txt "$fam/Telgboek GBAW.txt"; do
  cp "$f" "$seeds/fuzz_sect/$((i += 1))"
done
printf 'Nederland,Wereld,\n[Form]\r\nHoofTopp=20\r\nHoofLink=30\r\nHoofBree=900\r\nHoofHoog=600\r\n[Begn]\r\nPersBegn=17\r\nTaal=2\r\n[Hist]\r\nHist=Techniek,\r\n' \
  >"$seeds/fuzz_inst/settings"
printf '\n; written by hand\n[Andere]\nSleutel=waarde\n[Begn]\nTaal=en\n' >"$seeds/fuzz_inst/other entries"
# Birth and death dates of the sample persons, each pair with surnames behind
# (bytes, not characters: the file is Windows-1252).
export LC_ALL=C
head -n 41 "$fam/Pers.txt" | tail -n +2 | while IFS= read -r regl; do
  printf '%s%s%s\n' "${regl:81:10}" "${regl:134:10}" "${regl:6:20}"
done | split -l 4 - "$seeds/fuzz_datm/dates-"

# The sample family's smallest pictures: the flags and a few portraits.
ls -S "$fam"/Foto/*.jpg | tail -n 6 | while IFS= read -r f; do cp "$f" "$seeds/fuzz_jpeg/"; done
# Thumbnails of those as this program writes them and as Qt (like other
# programs) does: compressed, with a colour table, with transparency.
"$dir/fuzz/fuzz_png_seeds" "$seeds/fuzz_png" "$seeds"/fuzz_jpeg/*.jpg
# GEDCOM made by our own export of the sample family: whole, its first
# persons, in UTF-16 and in Windows-1252 labelled ANSI.
"$dir/telgboek-gedcom" "$fam" "$seeds/fuzz_gedc/sample.ged"
head -n 200 "$seeds/fuzz_gedc/sample.ged" >"$seeds/fuzz_gedc/first persons.ged"
iconv -f UTF-8 -t UTF-16 "$seeds/fuzz_gedc/first persons.ged" >"$seeds/fuzz_gedc/utf16.ged"
iconv -f UTF-8 -t WINDOWS-1252 "$seeds/fuzz_gedc/first persons.ged" | sed 's/^1 CHAR UTF-8/1 CHAR ANSI/' \
  >"$seeds/fuzz_gedc/ansi.ged"
# Earlier findings, mended, stay seeds so that they are tried on every run.
for t in "${targets[@]}"; do
  [ ! -d "fuzz/regress/$t" ] || cp fuzz/regress/"$t"/* "$seeds/$t/"
done

declare -A max_len=([fuzz_gedc]=16384 [fuzz_fami]=32768 [fuzz_sect]=32768 [fuzz_inst]=8192 [fuzz_datm]=4096 [fuzz_jpeg]=65536 [fuzz_png]=65536)
declare -A dict=([fuzz_gedc]=gedc [fuzz_fami]=fami [fuzz_sect]=sect [fuzz_inst]=inst [fuzz_datm]=datm [fuzz_jpeg]=jpeg [fuzz_png]=png)
# One input may take the JPEG target several decodes of up to a second of
# processor time each (every scale, the size, the thumbnail).
declare -A timeout=([fuzz_gedc]=10 [fuzz_fami]=10 [fuzz_sect]=10 [fuzz_inst]=10 [fuzz_datm]=10 [fuzz_jpeg]=30 [fuzz_png]=10)
status=0
summary=()
for t in "${targets[@]}"; do
  mkdir -p "$dir/corpus/$t"
  log=$dir/$t.log
  echo "== $t: ${secs} s"
  if ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
     "$dir/fuzz/$t" -max_total_time="$secs" -timeout="${timeout[$t]}" -rss_limit_mb=2048 -malloc_limit_mb=512 \
       -max_len="${max_len[$t]}" -dict="$PWD/fuzz/${dict[$t]}.dict" -print_final_stats=1 \
       -artifact_prefix="$dir/findings/$t-" "$dir/corpus/$t" "$seeds/$t" >"$log" 2>&1; then
    result=clean
  else
    result="FINDING (see $log and $dir/findings/)"
    status=1
    tail -n 40 "$log"
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  units=$(find "$dir/corpus/$t" -type f | wc -l)
  summary+=("$t: $runs runs in ${secs} s, corpus $units inputs, $result")
done
printf '%s\n' "${summary[@]}"
exit $status
