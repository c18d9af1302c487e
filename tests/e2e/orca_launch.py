"""Starts Orca (/usr/bin/orca, with the arguments given) with its debug
file written line by line, so that a test reads what Orca said as soon as
Orca says it. Orca itself opens the file with an 8 KiB buffer, so its last
words of a quiet moment would otherwise wait for later ones."""

import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"

debug_file = next((a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--debug-file=")),
                  None)
plain_open = builtins.open


def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode and not args:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)


builtins.open = line_buffered_open
sys.argv[0] = ORCA
runpy.run_path(ORCA, run_name="__main__")
