#!/usr/bin/env bash
# The mounts and the clean-up of scripts/chroot-mounts, as scripts/check-install uses them.
# Runs in a mount namespace of its own, whose /dev, /dev/shm and /sys are throw-away tmpfs
# stand-ins made shared as systemd makes the host's: a faulty clean-up can harm nothing of
# this machine. Needs root and mount namespaces; skipped (status 77) without them.
set -euo pipefail
SKIPPED=77

if [[ ${1:-} != --inside ]]; then
  [[ $(id -u) -eq 0 ]] || { echo "skipped: needs root"; exit $SKIPPED; }
  unshare --mount --propagation private true 2>/dev/null ||
    { echo "skipped: no mount namespace can be made here"; exit $SKIPPED; }
  exec unshare --mount --propagation private bash "${BASH_SOURCE[0]}" --inside
fi

cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source scripts/chroot-mounts

# Everything the cases make lives on one tmpfs, dropped whole at the end.
work=$(mktemp -d /tmp/toquelin-chroot-mounts-XXXXXX)
mount -t tmpfs test-work "$work"
trap 'umount --recursive --lazy "$work"; rmdir "$work"' EXIT

mount -t tmpfs host-dev /dev
mknod -m 666 /dev/null c 1 3
ln -s /proc/self/fd /dev/fd
touch /dev/host-node
mkdir /dev/shm
mount -t tmpfs host-shm /dev/shm
touch /dev/shm/host-file
mount -t tmpfs host-sys /sys
touch /sys/host-file
mount --make-rshared /

# A host folder on the root's own file system, bound into a root: rm --one-file-system
# alone would delete through such a bind, since both sides are on one device.
keep=$work/keep
mkdir "$keep"
touch "$keep/file"

passed=0
failed=0
check() {
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $what"
  fi
}

mounts_at() { awk -v path="$1" '$5 == path' /proc/self/mountinfo | wc -l; }
# findmnt says "private,slave" for a mount that receives but does not send.
is_slave() { [[ $(findmnt --noheadings --output PROPAGATION "$1") == *slave* ]]; }
host_intact() { [[ -e /dev/host-node && -e /dev/shm/host-file && -e /sys/host-file && -e $keep/file ]]; }

make_root() {
  local root=$1
  mkdir -p "$root"/{proc,sys,dev,etc,mnt/keep}
  touch "$root/etc/file"
  mount_system_into "$root"
  mount --bind "$keep" "$root/mnt/keep"
}

host_shm_mounts=$(mounts_at /dev/shm)

# The root's mounts stay in the root.
root=$work/root
make_root "$root"
touch "$root/dev/shm/root-file"
check "the root's /dev is a slave of the host's" is_slave "$root/dev"
check "the root's /sys is a slave of the host's" is_slave "$root/sys"
check "the root's tmpfs on dev/shm does not reach the host's /dev/shm" \
  test "$(mounts_at /dev/shm)" = "$host_shm_mounts"
check "a file in the root's dev/shm does not appear in the host's" test ! -e /dev/shm/root-file

# A clean-up that cannot unmount removes nothing, and says so.
stubs=$work/stubs
mkdir "$stubs"
printf '#!/bin/sh\nexit 1\n' >"$stubs/umount"
chmod +x "$stubs/umount"
status=0
PATH="$stubs:$PATH" remove_root "$root" 2>"$work/refusal" || status=$?
check "a clean-up that cannot unmount fails" test "$status" -ne 0
check "its message names the mount left" grep -q "$root/mnt/keep" "$work/refusal"
check "it removes nothing of the root" test -e "$root/etc/file"
check "nor anything of the host" host_intact

# A clean-up that can unmount removes the root, and nothing of the host.
check "the clean-up succeeds once it can unmount" remove_root "$root"
check "the clean-up removes the root" test ! -e "$root"
check "no mount is left under it" test -z "$(mounts_under "$root")"
check "the host's files are all there" host_intact
check "the host's /dev/shm keeps its own mounts" test "$(mounts_at /dev/shm)" = "$host_shm_mounts"

# A path the mount table would spell differently is refused.
odd="$work/with space"
mkdir "$odd"
refused() { ! remove_root "$1" 2>/dev/null; }
check "a path with a space is refused" refused "$odd"
check "and left in place" test -d "$odd"

# A link where a root was expected is refused, and what it points to left alone.
ln -s "$keep" "$work/link"
check "a link is refused" refused "$work/link"
check "and what it points to left in place" test -e "$keep/file"

echo "$passed passed, $failed failed"
((failed == 0))
