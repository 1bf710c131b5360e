#!/bin/sh
# Tallywick and a peer, the curses RPN calculator orpie, side by side in the
# pseudo-terminal benchmark, on the same calculation: 5 Enter 3 + 2 *.
#
#   bench/terminal/run-peer.sh [--build DIR] [--pty-bench PATH] [--tallywick PATH]
#                              [--no-install] [pty_bench options...]
#
# Without --pty-bench it configures (when needed) and builds tallywick and
# pty_bench in DIR (default: build). When orpie is missing it is installed by
# tools/install-deps.sh; where that cannot be done the peer is skipped with a
# notice and tallywick is measured alone. Any other option goes to pty_bench
# (--runs 5, --show-bytes, --json=FILE, ...). A tool to run by hand: never a test.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build="$root/build"
bench=""
tallywick=""
install=yes

while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --pty-bench) bench=$2; shift 2 ;;
    --tallywick) tallywick=$2; shift 2 ;;
    --no-install) install=no; shift ;;
    --help|-h) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) break ;;
  esac
done

notice() { echo "run-peer: $*" >&2; }

# The calculation in each program's own keys. Tallywick opens on its title
# page, so it types one key more to reach the calculator (shown, not shared).
tallywick_keys="<Space> @5 <Enter> @3 + 2 *"
peer_keys="5 <Enter> 3 + 2 *"  # orpie: <return> enters, + and * enter what is typed
peer_exit="Q"                # orpie's quit key
peer_ready="quit"            # the last line of the help panel on its first screen

if [ -z "$bench" ]; then
  "$root/tools/configure.sh" "$build" -DTALLYWICK_BENCH=ON >/dev/null
  cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target tallywick pty_bench >/dev/null
  bench="$build/bench/terminal/pty_bench"
fi
[ -n "$tallywick" ] || tallywick="$(dirname "$(dirname "$(dirname "$bench")")")/tallywick"

# tools/install-deps.sh installs it (through sudo when not root), or says
# why it cannot.
install_peer() {
  if [ "$install" = yes ]; then
    "$root/tools/install-deps.sh" peer
  else
    TALLYWICK_NO_INSTALL=1 "$root/tools/install-deps.sh" peer
  fi
}

peer=$(command -v orpie 2>/dev/null || true)
if [ -z "$peer" ] && install_peer; then peer=$(command -v orpie 2>/dev/null || true); fi

if [ -z "$peer" ]; then
  notice "NOTICE: the peer orpie is skipped (see above); measuring tallywick alone"
  exec "$bench" --tallywick "$tallywick" --tallywick-keys "$tallywick_keys" "$@"
fi

# orpie keeps its stack in ~/.orpie and saves it on exit: each run gets a
# fresh HOME holding the state it saves with an empty stack, made here once,
# so every run starts alike (and the user's own saved stack is left alone).
model=$(mktemp -d "${TMPDIR:-/tmp}/run-peer-home.XXXXXX")
trap 'rm -rf "$model"' EXIT
trap 'exit 130' INT TERM
HOME="$model" "$bench" --no-tallywick --runs 1 --warmup 0 --idle-runs 0 \
  --program "$peer" --keys "" --exit-key "$peer_exit" >/dev/null 2>&1 || true
if [ -f "$model/.orpie/calc_state" ]; then
  set -- --home-model "$model" "$@"
else
  notice "orpie saved no state in a scratch HOME; its runs start from an empty HOME instead"
  set -- --fresh-home "$@"
fi

"$bench" --tallywick "$tallywick" --tallywick-keys "$tallywick_keys" \
  --program "$peer" --name orpie --ready "$peer_ready" --keys "$peer_keys" --exit-key "$peer_exit" "$@"
