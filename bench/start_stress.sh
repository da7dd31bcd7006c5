#!/usr/bin/env bash
# Many windowed starts of the game in parallel, under a background load, with
# a watchdog: a start that has not exited in time has every thread's stack
# taken (gdb) and is killed. Prints how many of the starts hung.
#
#   bench/start_stress.sh [options] [-- game options]
#     --binary FILE    the game (default build/rel/delvmoor)
#     --starts N       starts in all (default 100)
#     --parallel P     starts running at once (default 8)
#     --load L         busy loops beside them (default: the core count; 0: none)
#     --seconds S      game seconds each start runs (default 1.5)
#     --timeout T      wall seconds after which a start is looked at (default 60):
#                      one that used no processor time over 3 s is stuck (a hang:
#                      its stacks are taken and it is killed), one still working
#                      is counted as slow and given up to 4 T
#     --display :N     the X display (default $DISPLAY; one is started when unset)
#     --out DIR        where stacks and logs of hung starts go (default a temp folder)
#   Game options after -- go to every start (e.g. -- --desktop).
#
# The load loops end with the run (and are bounded by its expected length in
# any case); the machine's load average is printed before and after, and the
# mean of samples taken during the run.
set -u

binary=build/rel/delvmoor
starts=100
parallel=8
load=$(nproc)
seconds=1.5
timeout=60
display=${DISPLAY:-}
out=
game_args=()
while [ $# -gt 0 ]; do
    case "$1" in
        --binary) binary=$2; shift 2 ;;
        --starts) starts=$2; shift 2 ;;
        --parallel) parallel=$2; shift 2 ;;
        --load) load=$2; shift 2 ;;
        --seconds) seconds=$2; shift 2 ;;
        --timeout) timeout=$2; shift 2 ;;
        --display) display=$2; shift 2 ;;
        --out) out=$2; shift 2 ;;
        --) shift; game_args=("$@"); break ;;
        *) echo "start_stress: unknown option $1" >&2; exit 2 ;;
    esac
done
[ -x "$binary" ] || { echo "start_stress: no game at $binary" >&2; exit 2; }
[ -n "$out" ] || out=$(mktemp -d /tmp/start-stress-XXXXXX)
mkdir -p "$out"

children=()
cleanup() {
    for pid in "${children[@]}"; do kill "$pid" 2>/dev/null; done
}
trap cleanup EXIT

if [ -z "$display" ]; then
    for n in $(seq 90 120); do
        [ -e /tmp/.X11-unix/X$n ] && continue
        Xvfb ":$n" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
        children+=($!)
        display=":$n"
        sleep 1
        break
    done
fi
export DISPLAY=$display

loadavg() { cut -d' ' -f1 /proc/loadavg; }
echo "start_stress: $starts starts of $binary ${game_args[*]}, $parallel at once, $load busy loops, display $DISPLAY"
echo "start_stress: before: $(uptime)"

# The load: busy loops that stop by themselves after the longest the run can take.
bound=$(( (starts / parallel + 1) * (timeout + 5) ))
for _ in $(seq 1 "$load"); do
    timeout "$bound" sh -c 'while :; do :; done' &
    children+=($!)
done

# Load samples, every 5 s.
samples="$out/load-samples"
: >"$samples"
( while :; do loadavg >>"$samples"; sleep 5; done ) &
sampler=$!
children+=($sampler)

hangs=0
failures=0
done_count=0
declare -A running=()  # pid -> start number
declare -A began=()    # pid -> start time (s)
declare -A slowseen=() # pid -> 1 once it was seen still working past the timeout
slow=0

# Processor time (user + system, in clock ticks) a process has used so far.
cputicks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }

finish() {  # pid
    local pid=$1 k=${running[$1]} rc
    wait "$pid"
    rc=$?
    done_count=$((done_count + 1))
    if [ "$rc" -ne 0 ]; then
        failures=$((failures + 1))
        cp "$out/run-$k/log" "$out/failed-$k.log" 2>/dev/null
        echo "start_stress: start $k exited with $rc (log in $out/failed-$k.log)"
    fi
    rm -rf "$out/run-$k"
    unset "running[$pid]" "began[$pid]" "slowseen[$pid]"
}

launch() {  # start number
    local k=$1 dir="$out/run-$1"
    mkdir -p "$dir/data" "$dir/config"
    DELVMOOR_DATA_DIR="$dir/data" DELVMOOR_CONFIG_DIR="$dir/config" \
        "$binary" --seconds "$seconds" --verbose "${game_args[@]}" >"$dir/log" 2>&1 &
    running[$!]=$k
    began[$!]=$SECONDS
}

next=1
while [ "$next" -le "$starts" ] || [ ${#running[@]} -gt 0 ]; do
    while [ "$next" -le "$starts" ] && [ ${#running[@]} -lt "$parallel" ]; do
        launch "$next"
        next=$((next + 1))
    done
    sleep 0.2
    for pid in "${!running[@]}"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            finish "$pid"
        elif [ $((SECONDS - ${began[$pid]})) -ge "$timeout" ]; then
            k=${running[$pid]}
            # Still working (on a machine this busy a start can be slow) or stuck?
            # Its processor time over a few seconds tells.
            t0=$(cputicks "$pid")
            sleep 3
            t1=$(cputicks "$pid")
            if ! kill -0 "$pid" 2>/dev/null; then
                continue  # it has just ended: the next round counts it
            fi
            if [ $((t1 - t0)) -ge 3 ] && [ $((SECONDS - ${began[$pid]})) -lt $((timeout * 4)) ]; then
                [ -z "${slowseen[$pid]:-}" ] && slow=$((slow + 1))
                slowseen[$pid]=1
                echo "start_stress: start $k (pid $pid) still working after $((SECONDS - ${began[$pid]})) s"
                continue
            fi
            hangs=$((hangs + 1))
            echo "start_stress: start $k (pid $pid) stuck after $((SECONDS - ${began[$pid]})) s: taking its stacks"
            gdb -batch -p "$pid" -ex 'info threads' -ex 'thread apply all bt' >"$out/hang-$k.stacks" 2>&1
            cp "$out/run-$k/log" "$out/hang-$k.log" 2>/dev/null
            kill -9 "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
            done_count=$((done_count + 1))
            rm -rf "$out/run-$k"
            unset "running[$pid]" "began[$pid]" "slowseen[$pid]"
        fi
    done
done

kill "$sampler" 2>/dev/null
mean=$(awk '{ s += $1; n++ } END { if (n) printf "%.1f", s / n; else print "?" }' "$samples")
echo "start_stress: after: $(uptime)"
echo "start_stress: mean load average during the run $mean on $(nproc) cores"
echo "start_stress: $hangs hangs, $failures failed exits out of $starts starts; $slow took longer than $timeout s but kept working (stacks of hangs in $out)"
[ "$hangs" -eq 0 ] && [ "$failures" -eq 0 ]
