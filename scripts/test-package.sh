#!/usr/bin/env bash
# Checks the Debian package made by scripts/package.sh without a container:
# its fields and files, that apt resolves its dependencies on this system,
# that it installs into a scratch root with dpkg --root, that the installed
# telgboek starts in a family folder and its command-line programs check,
# export and publish the sample family, and that removing it leaves nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(ls "$PWD"/build/telgboek_*_amd64.deb)
fail() { echo "package: $*" >&2; exit 1; }

[ "$(dpkg-deb --field "$deb" Package)" = telgboek ] || fail "wrong package name"
[ "$(dpkg-deb --field "$deb" Architecture)" = amd64 ] || fail "wrong architecture"
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6 qt6-qpa-plugins libjpeg62-turbo libpng16-16 libsimpleini1 libexif12 libzip4 libc6; do
  grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
grep -q "\bqt6-translations-l10n\b" <<<"$(dpkg-deb --field "$deb" Recommends)" || fail "Recommends lacks qt6-translations-l10n"
files=(./usr/bin/telgboek ./usr/bin/telgboek-check ./usr/bin/telgboek-gedcom ./usr/bin/telgboek-relatie ./usr/bin/telgboek-chart ./usr/bin/telgboek-web
       ./usr/share/applications/nl.telgboek.telgboek.desktop
       ./usr/share/metainfo/nl.telgboek.telgboek.metainfo.xml
       ./usr/share/icons/hicolor/scalable/apps/telgboek.svg
       "./usr/share/telgboek/Vlag Nederland.jpg" "./usr/share/telgboek/Vlag Canada.jpg"
       "./usr/share/telgboek/Telgboek GBAW.txt")
contents=$(dpkg-deb --contents "$deb")
for f in "${files[@]}"; do
  grep -q " $f\$" <<<"$contents" || fail "$f missing"
done

# What apt-get install ./telgboek_*.deb would do here, without doing it.
apt-get install -s "$deb" 2>&1 | grep -q '^Inst telgboek ' || {
  apt-get install -s "$deb" >&2 || true
  fail "apt-get cannot install it"
}

root=$(mktemp -d)
fam=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$root" "$fam" "$log"' EXIT
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# The libraries are the system's, so they are not in the scratch root.
dpkg --root="$root" --force-depends --log=/dev/null -i "$deb" >"$log" 2>&1 || { cat "$log" >&2; fail "dpkg -i failed"; }
for f in "${files[@]}"; do
  [ -f "$root/${f#./}" ] || fail "$f not installed"
done
for prog in telgboek telgboek-check telgboek-gedcom telgboek-relatie telgboek-chart telgboek-web; do
  ! ldd "$root/usr/bin/$prog" | grep -q 'not found' || fail "libraries of $prog not found"
done

# Started in the sample family's folder it comes up and waits for the user
# until it is stopped.
cp -r examples/family/. "$fam"
status=0
QT_QPA_PLATFORM=offscreen timeout 5 "$root/usr/bin/telgboek" "$fam" >"$log" 2>&1 || status=$?
[ "$status" = 124 ] || { cat "$log" >&2; fail "telgboek ended by itself with status $status"; }
# The sample family has nothing to report and exports without a message.
# (its summary goes to standard error)
"$root/usr/bin/telgboek-check" "$fam" >"$log" 2>/dev/null && [ ! -s "$log" ] || { cat "$log" >&2; fail "telgboek-check"; }
"$root/usr/bin/telgboek-gedcom" "$fam" "$root/familie.ged" >"$log" 2>&1 && [ ! -s "$log" ] \
  && head -1 "$root/familie.ged" | grep -q '^0 HEAD' || { cat "$log" >&2; fail "telgboek-gedcom"; }
# Imported again, the new family has the flags and the manual shipped with
# the program, and checks clean. The export lies outside the family's folder,
# so its photographs are allowed by name.
"$root/usr/bin/telgboek-gedcom" --import "$root/familie.ged" --media "$fam" "$root/nieuw" >"$log" 2>&1 \
  && [ -f "$root/nieuw/Foto/Vlag Canada.jpg" ] && [ -f "$root/nieuw/Telgboek GBAW.txt" ] \
  && "$root/usr/bin/telgboek-check" "$root/nieuw" >"$log" 2>/dev/null && [ ! -s "$log" ] \
  || { cat "$log" >&2; fail "telgboek-gedcom --import"; }
rm -r "$root/familie.ged" "$root/nieuw"
"$root/usr/bin/telgboek-relatie" "$fam" A0006 A0001 >"$log" 2>&1 && grep -q '^grootvader' "$log" \
  || { cat "$log" >&2; fail "telgboek-relatie"; }
"$root/usr/bin/telgboek-web" "$fam" "$root/site" >"$log" 2>&1 && [ -f "$root/site/nl/index.html" ] \
  || { cat "$log" >&2; fail "telgboek-web"; }
! ldd "$root/usr/bin/telgboek-web" | grep -q libQt6Widgets || fail "telgboek-web links Qt Widgets"
rm -r "$root/site"

dpkg --root="$root" --log=/dev/null --purge telgboek >"$log" 2>&1 || { cat "$log" >&2; fail "dpkg --purge failed"; }
left=$(find "$root/usr" -mindepth 1 -not -type d 2>/dev/null || true)
[ -z "$left" ] || fail "left after removal: $left"
dpkg-query --admindir="$root/var/lib/dpkg" -W telgboek >/dev/null 2>&1 && fail "still registered"
echo "package: $(basename "$deb") installs, starts and removes cleanly"
