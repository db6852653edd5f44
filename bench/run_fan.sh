#!/usr/bin/env bash
# A full ancestor fan of G generations (default 20: 1,048,575 persons) through
# every program, each time beside its floor measured in the same run:
#   bash bench/run_fan.sh [GENERATIONS] [BUILD] [WORKDIR]
# Prints one line per step: seconds, peak memory, and the floor.
set -euo pipefail
gen=${1:-20}
bld=$(cd "${2:-build}" && pwd)
wrk=${3:-$(mktemp -d)}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$wrk"
cd "$wrk"

# seconds and peak kB of a command, its output thrown away
meet() {
  /usr/bin/time -f "%e %M" -o tijd.txt "$@" > /dev/null 2>&1 || true
  tail -1 tijd.txt
}
regel() { printf '%-34s %8s s %9s kB   floor %s\n' "$1" $2 $3 "$4"; }

[ -f "fan$gen.ged" ] || python3 "$here/make_fan.py" "$gen" "fan$gen.ged"
# The floor of reading: the same bytes read and split into lines.
vloer_ged=$(meet wc -l "fan$gen.ged")
rm -rf fan && regel "import ($gen generations)" $(meet "$bld/telgboek-gedcom" --import "fan$gen.ged" fan) "wc -l: ${vloer_ged% *} s"
vloer=$(meet wc -l fan/Pers.txt fan/Part.txt)
bytes=$(( $(stat -c %s fan/Pers.txt) + $(stat -c %s fan/Part.txt) ))
pers=$(( (1 << gen) - 1 ))
echo "Pers.txt + Part.txt: $bytes bytes; tables' goal $(( bytes * 3 / 2 / 1024 + pers * 48 / 1024 )) kB"
a=$(sed -n 2p fan/Pers.txt | cut -c1-5)
b=$(sed -n '$p' fan/Pers.txt | cut -c1-5)
regel "telgboek-check" $(meet "$bld/telgboek-check" fan) "wc -l: ${vloer% *} s"
regel "telgboek-relatie (1 pair)" $(meet "$bld/telgboek-relatie" fan "$a" "$b") "wc -l: ${vloer% *} s"
regel "telgboek-chart pedigree 12 gen" $(meet "$bld/telgboek-chart" --chart pedigree --person "$a" --generations 12 --out fan.pdf fan) "-"
regel "telgboek-gedcom export" $(meet "$bld/telgboek-gedcom" fan uit.ged) "cp: $(meet cp "fan$gen.ged" kopie.ged | cut -d' ' -f1) s"
rm -f kopie.ged
regel "telgboek-web (living hidden, nl)" $(meet "$bld/telgboek-web" --lang nl fan site) "-"
echo "site: $(du -sh site | cut -f1), $(find site -type f | wc -l) files"
