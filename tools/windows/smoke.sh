#!/usr/bin/env bash
# The Windows build of ktv818x-cli under wine, compared with the Linux program.
#   tools/windows/smoke.sh [WINDOWS_BIN [LINUX_BIN]]
# WINDOWS_BIN holds ktv818x-cli.exe and test_windows.exe (default build-windows/bin, made by
# ./ktv cross-windows); LINUX_BIN holds ktv818x-cli and ktv818x-radio-sim (default build/bin, made
# by ./ktv build or ./ktv test).
#
# The file commands run on both programs with the same files (one of them named in non-ASCII
# letters) and must print the same bytes, exit with the same status and save the same files.
# The clone commands run through the Windows serial backend: wine reaches COM9 through a link in
# its dosdevices folder to the radio simulator's pseudo-terminal, and what the Windows program
# reads must equal what the Linux program reads. Then the tests of the Windows pieces
# (test_windows.exe) run. wine is installed when missing (as root, with apt-get); a user who may
# not install it gets a message and the test is skipped. Everything happens in a temporary folder
# with a wine prefix of its own: the user's ~/.wine is never touched.
set -euo pipefail
cd "$(dirname "$0")/../.."

win_bin=$(realpath "${1:-build-windows/bin}")
linux_bin=$(realpath "${2:-build/bin}")
win_cli=$win_bin/ktv818x-cli.exe
linux_cli=$linux_bin/ktv818x-cli
sim=$linux_bin/ktv818x-radio-sim

ensure_wine() {
    command -v wine >/dev/null && return 0
    if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null; then
        echo "smoke: wine is missing (sudo apt-get install wine wine64): skipped" >&2
        exit 0
    fi
    echo "smoke: installing wine" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends wine wine64
}

for program in "$win_cli" "$linux_cli" "$sim"; do
    if [ ! -x "$program" ] && [ ! -f "$program" ]; then
        echo "smoke: $program is missing: run ./ktv cross-windows and ./ktv build first" >&2
        exit 1
    fi
done
ensure_wine

work=$(mktemp -d "${TMPDIR:-/tmp}/ktv818x-smoke.XXXXXX")
sim_pid=
cleanup() {
    [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null
    WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A prefix of its own; no Mono or Gecko prompt; no debug output; UTF-8 arguments.
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
failures=0
pass() { printf 'ok    %s\n' "$1"; }
fail() {
    printf 'FAIL  %s\n' "$1"
    failures=$((failures + 1))
}
now() { date +%s%N; }
# Seconds, to a tenth, since a time taken by now.
seconds_since() {
    local ms=$((($(now) - $1) / 1000000))
    printf '%d.%d' $((ms / 1000)) $((ms % 1000 / 100))
}

smoke_started=$(now)
started=$(now)
wine "$win_cli" --help >/dev/null 2>&1 || true
echo "wine's first start (a new prefix): $(seconds_since "$started") s"

mkdir "$work/files"
cd "$work/files"
cp "$OLDPWD/data/initial/model_00.icf" "Bööt ü.icf"
cp "$OLDPWD/data/initial/model_00.icf" "model_00.icf"
cp "$OLDPWD/data/initial/model_03.icf" "model_03.icf"
head -c 700 "Bööt ü.icf" >"truncated.icf"

# Runs one command on both programs; each side's output goes to NAME.linux.* and NAME.win.*. When
# $saving names the file the command saves, the Linux program's is kept as NAME.linux.saved.
saving=
run_both() {
    local name=$1
    shift
    local status=0
    "$linux_cli" "$@" >"$name.linux.out" 2>"$name.linux.err" || status=$?
    echo "$status" >"$name.linux.status"
    if [ -n "$saving" ]; then mv "$saving" "$name.linux.saved"; fi
    status=0
    wine "$win_cli" "$@" >"$name.win.out" 2>"$name.win.err" </dev/null || status=$?
    echo "$status" >"$name.win.status"
}

same_files() { cmp -s "$1" "$2"; }

# Both programs printed the same, said the same and ended the same.
compare() {
    local name=$1
    shift
    run_both "$name" "$@"
    local part
    for part in out err status; do
        if ! same_files "$name.linux.$part" "$name.win.$part"; then
            fail "$name: standard ${part/status/exit status} differs"
            diff "$name.linux.$part" "$name.win.$part" | head -5
            return
        fi
    done
    pass "$name (exit $(cat "$name.win.status"))"
}

# compare for a command that saves the file $1: the saved files must be equal too.
compare_saving() {
    saving=$1
    shift
    compare "$@"
    if same_files "$1.linux.saved" "$saving"; then
        pass "$1: the saved files"
    else
        fail "$1: the saved files differ"
    fi
    saving=
}

# The file commands.
compare "check" check "Bööt ü.icf" model_03.icf truncated.icf
compare "export csv" export "Bööt ü.icf"
compare "export json" export --format json --sheet IntCh model_03.icf
compare "get" get "Bööt ü.icf" CT_IntCh.CL_ChList_Comment[48] CL_ComConf_UtcOffset
compare "sheets" sheets --maker
compare_saving "Nëw ü.icf" "set" set "Bööt ü.icf" CL_ComConf_UtcOffset=+1:00 \
    CT_IntCh.CL_ChList_Comment[48]=Ärö -o "Nëw ü.icf"
compare "diff" diff "Bööt ü.icf" "Nëw ü.icf"
"$linux_cli" export --sheet IntCh "Bööt ü.icf" | sed 's/^1,/1,x/' >"changes ä.csv" || true
compare_saving "Imported ö.icf" "import" import "Bööt ü.icf" "changes ä.csv" \
    -o "Imported ö.icf"
printf 'Name,MMSI\nSjöfröken,211234560\nBad,12\n' >"book ö.csv"
compare_saving "Booked ö.icf" "addressbook import" addressbook import "Bööt ü.icf" "book ö.csv" \
    -o "Booked ö.icf"
compare "addressbook export" addressbook export --format vcard "Booked ö.icf"
# The identities' countries come from the table beside the program.
compare "ids" ids "Booked ö.icf"

# print needs Qt, which the Windows build lacks: one line and exit 69.
status=0
wine "$win_cli" print "Bööt ü.icf" --pdf out.pdf >print.out 2>print.err || status=$?
if [ "$status" -eq 69 ] && [ "$(wc -l <print.err)" -eq 1 ] && [ ! -s print.out ]; then
    pass "print without Qt (exit 69: $(cat print.err))"
else
    fail "print without Qt: exit $status, $(cat print.err)"
fi

# The clone commands against the radio simulator, through COM9.
start_sim() {
    stop_sim
    "$sim" --print-device "$@" >"$work/sim.out" 2>"$work/sim.err" &
    sim_pid=$!
    device=
    for _ in $(seq 100); do
        device=$(head -n 1 "$work/sim.out" 2>/dev/null || true)
        [ -n "$device" ] && break
        sleep 0.1
    done
    if [ -z "$device" ]; then
        echo "smoke: the simulator did not start: $(cat "$work/sim.err")" >&2
        exit 1
    fi
    ln -sfn "$device" "$WINEPREFIX/dosdevices/com9"
}
stop_sim() {
    if [ -n "$sim_pid" ]; then
        kill "$sim_pid" 2>/dev/null || true
        wait "$sim_pid" 2>/dev/null || true
        sim_pid=
    fi
}
# Runs the Windows program; its exit status goes to $status.
wine_cli() {
    status=0
    wine "$win_cli" "$@" </dev/null || status=$?
}

# The radio's memory is the initial file of model type 0 (a radio of model class B, flags 2): a
# memory that passes the data check.
radio=(--image "$work/files/model_00.icf" --flags 2)
start_sim "${radio[@]}" --save-written "$work/written.icf"
"$linux_cli" read read.linux.icf --device "$device" --no-backup >/dev/null 2>&1 || true
"$linux_cli" info --device "$device" >info.linux.out 2>/dev/null || true

started=$(now)
wine_cli read "Read ö.icf" --port 9 >/dev/null 2>read.err
elapsed=$(seconds_since "$started")
if [ "$status" -eq 0 ] && same_files read.linux.icf "Read ö.icf"; then
    pass "read through COM9 equals the Linux program's ($elapsed s)"
else
    fail "read through COM9: exit $status, $(cat read.err)"
fi
wine_cli read "Read fast.icf" --port 9 --high-speed --no-backup >/dev/null 2>read.err
if [ "$status" -eq 0 ] && same_files read.linux.icf "Read fast.icf"; then
    pass "read at 38400 baud equals it too"
else
    fail "read at 38400 baud: exit $status, $(cat read.err)"
fi
wine_cli info --port 9 >info.win.out 2>info.err
if [ "$status" -eq 0 ] && same_files info.linux.out info.win.out; then
    pass "info through COM9"
else
    fail "info through COM9: exit $status, $(cat info.err)"
fi
# The connection check: Windows tells none of the Linux facts, the echo and the radio pass.
wine_cli doctor --port 9 >doctor.out 2>doctor.err
if [ "$status" -eq 0 ] && grep -q '^\[passed\] *7\. ' doctor.out; then
    pass "doctor through COM9: $(tail -n 1 doctor.out)"
else
    fail "doctor through COM9: exit $status, $(cat doctor.out doctor.err)"
fi
# The backup of the read went to the local application data folder of the prefix.
if find "$WINEPREFIX/drive_c/users" -path '*/ktv818x/backups/*.icf' | grep -q .; then
    pass "the read's backup is in %LOCALAPPDATA%\\ktv818x\\backups"
else
    fail "no backup in %LOCALAPPDATA%\\ktv818x\\backups"
fi

# The memory just read, with a change.
"$linux_cli" set "Read ö.icf" CL_ComConf_UtcOffset=+1:00 -o "To write ü.icf" >/dev/null 2>&1 ||
    true
wine_cli write "To write ü.icf" --port 9 --yes >/dev/null 2>write.err
if [ "$status" -eq 0 ] && "$linux_cli" diff "$work/written.icf" "To write ü.icf" >/dev/null; then
    pass "write through COM9, verified: the radio holds the file"
else
    fail "write through COM9: exit $status, $(cat write.err)"
fi

# Faults: a port the system does not have, and a line that breaks during a write (the simulator
# hangs up): both end as on Linux. wine lets two programs open one serial port, and its calls on
# a pseudo-terminal that hung up do not fail as a pulled USB adapter's do: a port held by another
# program and the Windows error of a broken line are left to the tests of the Windows pieces and
# of the core.
wine_cli read missing.icf --port 42 --no-backup >/dev/null 2>missing.err
if [ "$status" -eq 2 ] && grep -q "COM42" missing.err; then
    pass "a missing COM42 ends with code 2: $(sed -n 2,3p missing.err | tr '\n' ' ')"
else
    fail "a missing port: exit $status, $(cat missing.err)"
fi

start_sim "${radio[@]}" --fault hang-up
linux_status=0
"$linux_cli" write "To write ü.icf" --device "$device" --yes --no-backup --no-verify \
    >/dev/null 2>&1 || linux_status=$?
start_sim "${radio[@]}" --fault hang-up
wine_cli write "To write ü.icf" --port 9 --yes --no-backup --no-verify >/dev/null 2>broken.err
if [ "$status" -ne 0 ] && [ "$status" -eq "$linux_status" ]; then
    pass "a line that breaks during a write ends with code $status, as on Linux"
else
    fail "a line that breaks: exit $status (Linux: $linux_status), $(cat broken.err)"
fi
stop_sim

# Ctrl-C in a console: wine gives a program a console on a terminal, here script's. Once the
# radio has heard the read request (at the real line rate the read takes a minute), Ctrl-C on the
# console stops the read at a frame boundary: exit 130, no file.
start_sim "${radio[@]}" --pace --verbose
mkfifo "$work/keys"
script -qec "wine '$win_cli' read stopped.icf --port 9 --no-backup" /dev/null \
    <"$work/keys" >ctrl-c.out 2>&1 &
console=$!
exec 8>"$work/keys"
for _ in $(seq 300); do
    grep -q "^ktv818x-radio-sim: heard .*E2 " "$work/sim.err" && break
    sleep 0.1
done
printf '\003' >&8
status=0
wait "$console" || status=$?
exec 8>&-
if [ "$status" -eq 130 ] && [ ! -e stopped.icf ]; then
    pass "Ctrl-C stops a read through COM9: exit 130, no file"
else
    fail "Ctrl-C during a read: exit $status"
fi
stop_sim

# The tests of the Windows pieces, in a console too, so that Ctrl-C reaches them, and in a time
# zone with summer time, which wine takes from TZ.
if [ -f "$win_bin/test_windows.exe" ]; then
    status=0
    script -qec "TZ=Europe/Berlin wine '$win_bin/test_windows.exe' --gtest_output=xml:windows-tests.xml" /dev/null \
        </dev/null >windows-tests.out 2>&1 || status=$?
    summary=$(grep -o -m 1 'tests="[0-9]*" failures="[0-9]*" disabled="[0-9]*" errors="[0-9]*"' \
        windows-tests.xml 2>/dev/null || true)
    skipped=$(grep -c '<skipped' windows-tests.xml 2>/dev/null || true)
    if [ "$status" -eq 0 ] && [ -n "$summary" ]; then
        pass "test_windows.exe: $summary, $skipped skipped"
    else
        fail "test_windows.exe (exit $status, ${summary:-no results})"
        sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' windows-tests.out | grep -E 'FAILED|Failure' | head -20
    fi
else
    fail "test_windows.exe is missing from $win_bin"
fi

echo "smoke: $failures failed, $(seconds_since "$smoke_started") s in all"
[ "$failures" -eq 0 ]
