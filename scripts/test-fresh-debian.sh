#!/usr/bin/env bash
# Installs the Debian package made by scripts/package.sh the way a user
# does, with apt-get, on a fresh minimal Debian 12 made by debootstrap, and
# without recommended packages, so that its Depends alone must suffice.
# Starts the installed viewer in the sample family, runs both command-line
# programs, then purges the package and checks that nothing of it is left.
# Needs root and the network; takes a few minutes, so CI does not run it.
#
#   bash scripts/test-fresh-debian.sh
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(ls "$PWD"/build/telgboek_*_amd64.deb)
fail() { echo "fresh install: $*" >&2; exit 1; }

command -v debootstrap >/dev/null || apt-get install -y -q debootstrap >/dev/null
root=$(mktemp -d /tmp/telgboek-deb12.XXXXXX)
cleanup() {
  umount "$root/proc" 2>/dev/null || true
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT

echo "debootstrap bookworm into $root ..."
debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$root.log" 2>&1 \
  || { tail -20 "$root.log" >&2; fail "debootstrap failed"; }
rm -f "$root.log"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive "$@"; }

cp "$deb" "$root/tmp/"
in_root apt-get -o APT::Sandbox::User=root update -q >/dev/null
in_root apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")" >"$root/tmp/install.log" 2>&1 \
  || { cat "$root/tmp/install.log" >&2; fail "apt-get install failed"; }
echo "installed with $(grep -c '^Setting up' "$root/tmp/install.log") packages"

mkdir "$root/tmp/fam"
cp -r examples/family/. "$root/tmp/fam/"
status=0
in_root sh -c 'cd /tmp/fam && QT_QPA_PLATFORM=offscreen timeout 5 telgboek' >"$root/tmp/run.log" 2>&1 || status=$?
[ "$status" = 124 ] || { cat "$root/tmp/run.log" >&2; fail "telgboek ended by itself with status $status"; }
in_root sh -c 'cd /tmp/fam && telgboek-check .' >"$root/tmp/run.log" 2>&1 && [ ! -s "$root/tmp/run.log" ] \
  || { cat "$root/tmp/run.log" >&2; fail "telgboek-check"; }
in_root sh -c 'cd /tmp/fam && telgboek-gedcom . /tmp/familie.ged' >"$root/tmp/run.log" 2>&1 \
  && head -1 "$root/tmp/familie.ged" | grep -q '^0 HEAD' || { cat "$root/tmp/run.log" >&2; fail "telgboek-gedcom"; }
in_root sh -c 'cd /tmp/fam && telgboek-relatie . A0006 A0001' >"$root/tmp/run.log" 2>&1 \
  && grep -q '^grootvader' "$root/tmp/run.log" || { cat "$root/tmp/run.log" >&2; fail "telgboek-relatie"; }

in_root apt-get purge -y -q telgboek >/dev/null 2>&1 || fail "apt-get purge failed"
for f in usr/bin/telgboek usr/bin/telgboek-check usr/bin/telgboek-gedcom usr/bin/telgboek-relatie \
         usr/share/applications/nl.telgboek.telgboek.desktop; do
  [ ! -e "$root/$f" ] || fail "/$f left after purge"
done
echo "fresh install: passed"
