#!/usr/bin/python3
"""The workbench as a blind user hears it: Orca 43 itself, headless, with
real keys typed into the Combination page's target; once typing pauses the
page's new best answer is spoken once, and the answers of the values typed
on the way are not. Run as ctest does:

    xvfb-run -a dbus-run-session -- /usr/bin/python3 orca_workbench_test.py \\
        --program build/dev/app/vantorel --out build/dev/tests/e2e/orca-workbench
"""

import argparse
import os
import subprocess
import sys
import time

from orca_session import Failure, ScreenReaderSession, poll, run_session, say

TIMEOUT = 30.0
QUIET = 2.0  # seconds of listening after the answer, for a second telling


def focus_window(xdotool):
    found = poll("the window titled 'Vantorel workbench'", lambda: subprocess.run(
        [xdotool, "search", "--onlyvisible", "--name", "^Vantorel workbench$"],
        capture_output=True, text=True, timeout=10).stdout.split(), TIMEOUT)
    subprocess.run([xdotool, "windowfocus", "--sync", found[0]], check=True, timeout=10)


def hear_once(session, what, act, news, unwanted):
    """Does `act`; Orca must say `news` in one utterance, once, and nothing
    holding a text of `unwanted`."""
    log = session.log
    log.set_mark()
    act()
    poll(f"{what}: Orca saying {news!r}",
         lambda: any(news in u.text for u in log.speech()), TIMEOUT)
    time.sleep(QUIET)
    spoken = log.speech()
    say(f"{what}: Orca said {' | '.join(u.text for u in spoken)}")
    told = [u.text for u in spoken if news in u.text]
    if len(told) != 1:
        raise Failure(f"{what}: {news!r} was said {len(told)} times: {told}")
    for text in unwanted:
        if any(text in u.text for u in spoken):
            raise Failure(f"{what}: Orca said {text!r}, an answer on the way: {spoken}")


def steps(session, xdotool):
    session.check_alive()
    focus_window(xdotool)
    time.sleep(1.0)  # Orca's presentation of the new window
    typed = lambda text: lambda: subprocess.run(
        [xdotool, "type", "--delay", "80", text], check=True, timeout=30)
    # E24 from 1 to 10M: 4.7K is a part; for "4" on the way the answer is 4.3.
    hear_once(session, "typing 4k7", typed("4k7"), "Best: 4.7K, 4.7K, deviation 0%",
              ["Best: 4.3", "Best: 4K"])
    # 162K: 160K is 1/81 below, 100K + 62K hits; the best is the second.
    def retype():
        subprocess.run([xdotool, "key", "--delay", "80", "BackSpace", "BackSpace", "BackSpace"],
                       check=True, timeout=30)
        typed("162K")()
    hear_once(session, "typing 162K", retype, "Best: 100K + 62K, 162K, deviation 0%",
              ["Best: 160K", "Best: 1.6", "Best: 16,"])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--xdotool", default="xdotool")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY") or not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("FAIL: needs an X display and a session bus (xvfb-run, dbus-run-session)",
              file=sys.stderr)
        return 1
    session = ScreenReaderSession(args.program, args.out, arguments=["--workbench"])
    return run_session(session, "orca-workbench", lambda: steps(session, args.xdotool))


if __name__ == "__main__":
    sys.exit(main())
