#!/usr/bin/python3
"""The series page as a blind user hears it: Orca 43 itself reading
the workbench's window on its E-series page (`vantorel --workbench=series`), real keys typing a value into the page's field. The
page's answer must come once, after typing pauses, and not before.

Run under an X server and a private session bus, as ctest does:

    xvfb-run -a dbus-run-session -- /usr/bin/python3 pages_orca_test.py \\
        --vantorel build/dev/app/vantorel --e2e tests/e2e --out /tmp/orca
"""

import argparse
import os
import stat
import subprocess
import sys
import time

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--vantorel", required=True)
parser.add_argument("--e2e", required=True)
parser.add_argument("--out", required=True)
parser.add_argument("--xdotool", default="xdotool")
ARGS = parser.parse_args()
sys.path.insert(0, ARGS.e2e)
from orca_session import Failure, ScreenReaderSession, poll, say  # noqa: E402

TIMEOUT = 30.0
QUIET = 2.0


def xdotool(*words):
    subprocess.run([ARGS.xdotool, *words], check=True, timeout=60)


def main():
    if not (os.environ.get("DISPLAY") and os.environ.get("DBUS_SESSION_BUS_ADDRESS")):
        print("skipped: needs an X display and a session bus (xvfb-run, dbus-run-session)")
        return 77
    os.makedirs(ARGS.out, exist_ok=True)
    # The session starts one program without arguments: the workbench on its page.
    launcher = os.path.join(ARGS.out, "series-page")
    with open(launcher, "w") as f:
        f.write(f"#!/bin/sh\nexec '{ARGS.vantorel}' --workbench=series\n")
    os.chmod(launcher, stat.S_IRWXU)
    session = ScreenReaderSession(launcher, ARGS.out)
    try:
        session.launch()
        window = poll("the series page's window", lambda: subprocess.run(
            [ARGS.xdotool, "search", "--onlyvisible", "--name", "^Vantorel workbench$"],
            capture_output=True, text=True, timeout=10).stdout.split(), TIMEOUT)[0]
        xdotool("windowfocus", "--sync", window)
        time.sleep(3)
        log = session.log
        xdotool("key", "alt+v")
        time.sleep(2)
        log.set_mark()
        typed = time.time()
        # 4.75K: in E96 and E192 only. Keys 150 ms apart: no pause between them.
        xdotool("type", "--delay", "150", "4k75")
        done = time.time()
        poll("Orca saying the answer", lambda: any("in E96, E192" in u.text for u in log.speech()),
             TIMEOUT)
        time.sleep(QUIET)
        spoken = log.speech()
        say("Orca said: " + " | ".join(u.text for u in spoken))
        answers = [u for u in spoken if "in E96, E192" in u.text]
        if len(answers) != 1:
            raise Failure(f"the answer was said {len(answers)} times: {spoken}")
        early = [u for u in spoken if u.when < done and u.text.startswith("in E")]
        if early:
            raise Failure(f"an answer was said while typing: {early}")
        say(f"the answer came {answers[0].when - done:.2f} s after the last key "
            f"(typing took {done - typed:.2f} s)")
        # A second point: the reader's refusal, said once as the news.
        log.set_mark()
        xdotool("type", ".")
        poll("Orca saying the refusal", lambda: any(u.text.startswith("notification")
                                                   for u in log.speech()), TIMEOUT)
        time.sleep(QUIET)
        spoken = [u.text for u in log.speech()]
        say("Orca said: " + " | ".join(spoken))
        news = [t for t in spoken if t.startswith("notification")]
        if len(news) != 1 or "in E" in news[0]:
            raise Failure(f"the refusal came as {news}")
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        session.close()
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
