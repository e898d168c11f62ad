#!/usr/bin/env bash
# Runs the README's two commands literally, as root, in a freshly bootstrapped Debian 12 tree:
# what a new user meets on a bare machine. Every tool a command or a test needs must come from
# the base system or from scripts/setup.sh, so every test runs and passes, none skipped.
#   scripts/fresh_debian_check.sh [TREE [REPOSITORY [BRANCH]]]
# Defaults: TREE /var/tmp/veska-fresh-debian (removed first, kept afterwards for a look),
# REPOSITORY this checkout, BRANCH its current branch. A clean clone of REPOSITORY at BRANCH goes
# to /root/veska in the tree. Needs root on a Debian machine and the network (debootstrap and
# the installs of setup.sh); installs debootstrap where missing. Prints the wall time of each
# command; the logs are /root/example.log and /root/test.log in the tree.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
tree=$(realpath -m "${1:-/var/tmp/veska-fresh-debian}")
repository=${2:-$here}
branch=${3:-$(git -C "$repository" rev-parse --abbrev-ref HEAD)}

[ "$(id -u)" -eq 0 ] || { echo "fresh_debian_check: run as root (chroot and mount need it)" >&2; exit 1; }
if ! command -v debootstrap >/dev/null; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null
fi

while mountpoint -q "$tree/proc" 2>/dev/null; do umount "$tree/proc"; done
rm -rf "$tree"
echo "fresh_debian_check: bootstrapping Debian 12 in $tree"
debootstrap bookworm "$tree" http://deb.debian.org/debian >"$tree.debootstrap.log" 2>&1 ||
  { tail -n 20 "$tree.debootstrap.log" >&2; exit 1; }
git clone -q "$repository" "$tree/root/veska"
git -C "$tree/root/veska" checkout -q "$branch"
echo "fresh_debian_check: $(git -C "$tree/root/veska" log --oneline -1)"

mount --bind /proc "$tree/proc"
trap 'umount "$tree/proc"' EXIT

# One command in the tree, with the environment of a fresh root login rather than ours.
in_tree() {
  chroot "$tree" /usr/bin/env -i HOME=/root TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c "cd /root/veska && $1"
}

failed=0
for command in ./scripts/example.sh ./scripts/test.sh; do
  log="$tree/root/$(basename "$command" .sh).log"
  start=$(date +%s)
  status=0
  in_tree "$command" >"$log" 2>&1 || status=$?
  seconds=$(( $(date +%s) - start ))
  printf 'fresh_debian_check: %-20s exit %d, %dm%02ds\n' "$command" "$status" $((seconds / 60)) $((seconds % 60))
  [ "$status" -eq 0 ] || { tail -n 30 "$log"; failed=1; }
done

# The example prints the runner's status line; its run must have ended normally.
grep -E '^Status ' "$tree/root/example.log" || true
grep -q '^Status 0:' "$tree/root/example.log" || failed=1
grep -E 'tests passed|tests failed' "$tree/root/test.log" || failed=1
if grep -E '\*\*\*(Skipped|Not Run|Disabled)|did not run' "$tree/root/test.log"; then
  echo "fresh_debian_check: tests were skipped or not run (above)"
  failed=1
fi
[ "$failed" -eq 0 ] && echo "fresh_debian_check: both commands passed, every test ran"
exit "$failed"
