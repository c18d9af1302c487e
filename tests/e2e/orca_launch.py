"""Starts Orca (/usr/bin/orca, with the arguments given) as the screen-reader
test needs it:

- Its debug file written line by line, so that a test reads what Orca said
  as soon as Orca says it. Orca itself opens the file with an 8 KiB buffer,
  so its last words of a quiet moment would otherwise wait for later ones.

- Beside any other Orca of the same user. Orca 43 refuses to start while
  any other process of this user is named orca (otherOrcas() in
  /usr/bin/orca: `pgrep -u UID -x orca`), whatever bus or display that one
  serves: a screen-reader user's own desktop, another checkout's test on a
  shared build host. Here only the Orcas on this session's bus count, the
  bus this Orca reads the window from: one of those is a second screen
  reader in the same session, and Orca still refuses to start beside it.
  And this Orca goes by another process name, so that an Orca the user
  starts meanwhile neither refuses to start because of it nor, with
  --replace, ends it; the Orcas that count include those of that name.

/usr/bin/orca is run as it is, but for those two functions: its main()
called after they are replaced.
"""

import builtins
import os
import sys

ORCA = "/usr/bin/orca"
PROCESS_NAME = "orca-vantorel"  # not "orca": another Orca's pgrep -x orca passes it by

debug_file = next((a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--debug-file=")),
                  None)
plain_open = builtins.open


def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode and not args:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)


def on_this_bus(pid):
    """Whether process `pid` was started on this session's bus. A process
    that is gone, or whose environment cannot be read, is on none."""
    bus = os.environ.get("DBUS_SESSION_BUS_ADDRESS")
    if not bus:
        return True  # no bus to tell them apart by: Orca's own rule
    try:
        with open(f"/proc/{pid}/environ", "rb") as f:
            environment = f.read().split(b"\0")
    except OSError:
        return False
    return f"DBUS_SESSION_BUS_ADDRESS={bus}".encode() in environment


def renamed_orcas():
    """This user's other processes named as this one is: the test's Orcas."""
    pids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            if os.stat(f"/proc/{entry}").st_uid != os.getuid():
                continue
            with open(f"/proc/{entry}/comm") as f:
                if f.read().strip() == PROCESS_NAME:
                    pids.append(int(entry))
        except OSError:
            continue  # gone meanwhile
    return pids


builtins.open = line_buffered_open
sys.argv[0] = ORCA
with plain_open(ORCA, encoding="utf-8") as f:
    source = f.read()
# Not "__main__": the script defines its functions and stops short of main().
script = {"__name__": "orca_script", "__file__": ORCA, "__builtins__": builtins}
exec(compile(source, ORCA, "exec"), script)
all_orcas = script["otherOrcas"]
name_process = script["setProcessName"]
script["otherOrcas"] = lambda: [pid for pid in all_orcas() + renamed_orcas() if on_this_bus(pid)]
script["setProcessName"] = lambda name: name_process(PROCESS_NAME)
sys.exit(script["main"]())
