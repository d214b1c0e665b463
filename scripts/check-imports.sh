#!/usr/bin/env bash
# Checks that every program and library in the given folders imports only
# Windows system DLLs and no function newer than Windows XP (the usual
# offenders listed), that none imports the Wi-Fi library WiFiMan.dll (the
# product binds it at run time from its own folder), and that the product
# wizconnect.exe holds nothing of the simulated PC.
set -uo pipefail
status=0
allowed='^(KERNEL32|USER32|GDI32|ADVAPI32|SHELL32|OLE32|OLEAUT32|COMCTL32|COMDLG32|VERSION|MSVCRT|WS2_32|MSIMG32|SHLWAPI|IPHLPAPI|SETUPAPI|WINMM|UXTHEME|WININET|WINHTTP|PSAPI|RPCRT4|NETAPI32|USERENV|CRYPT32)\.DLL$'
# Functions that appeared after XP and must be loaded at run time instead.
post_xp='GetTickCount64|InitializeSRWLock|AcquireSRWLock|InitializeConditionVariable|SleepConditionVariable|WakeConditionVariable|InitOnceExecuteOnce|CreateSymbolicLink|GetFinalPathNameByHandle|CompareStringEx|LCMapStringEx|GetLocaleInfoEx|CreateEventExW|CreateMutexExW|CreateSemaphoreExW|FlsAlloc|SetFileInformationByHandle|GetFileInformationByHandleEx|DwmIsCompositionEnabled|DwmExtendFrameIntoClientArea|IsWow64Process|WlanOpenHandle|RegGetValue'
count=0
for d in "$@"; do
  for exe in "$d"/*.exe "$d"/*.dll; do
    [ -e "$exe" ] || continue
    count=$((count + 1))
    dump=x86_64-w64-mingw32-objdump
    head -c 4096 "$exe" | grep -q "PE..L" && command -v i686-w64-mingw32-objdump >/dev/null && dump=i686-w64-mingw32-objdump
    out=$($dump -p "$exe") || { echo "FAIL $exe: objdump failed"; status=1; continue; }
    while read -r dll; do
      if ! echo "$dll" | tr a-z A-Z | grep -Eq "$allowed"; then
        echo "FAIL $(basename "$exe"): imports $dll"; status=1
      fi
    done < <(echo "$out" | sed -n 's/^\s*DLL Name: //p')
    if echo "$out" | sed -n 's/^\s*DLL Name: //p' | grep -qix 'wifiman\.dll'; then
        echo "FAIL $(basename "$exe"): imports WiFiMan.dll (it is bound at run time)"; status=1
    fi
    bad=$(echo "$out" | grep -Eo "\b($post_xp)\b" | sort -u | tr '\n' ' ')
    if [ -n "$bad" ]; then echo "FAIL $(basename "$exe"): imports $bad"; status=1; fi
    # The product runs on the real PC only: nothing of the simulated PC, the
    # world files' JSON reader or the automatic user is linked into it.
    if [ "$(basename "$exe")" = wizconnect.exe ]; then
        sim=$(strings -a "$exe" | grep -Eo 'SimPc|SimRegistry|nlohmann|WIZCONNECT_WORLD|Autopilot|world file' | sort -u | tr '\n' ' ')
        if [ -n "$sim" ]; then echo "FAIL wizconnect.exe: holds the simulator ($sim)"; status=1; fi
    fi
  done
done
if [ $count -eq 0 ]; then echo "FAIL: no program found in $*"; exit 1; fi
[ $status -eq 0 ] && echo "import tables: $count programs and libraries import only system DLLs, nothing newer than XP"
exit $status
