"""A private screen-reader session: the accessibility bus, speech-dispatcher
speaking to ALSA's null device, the program with Qt's accessibility bridge
on, and Orca writing what it would speak to its debug file.

Runs inside an X server and a private session bus (xvfb-run, dbus-run-session).
Everything lives in a fresh folder: HOME, XDG_RUNTIME_DIR, Orca's settings.
"""

import datetime
import os
import re
import signal
import subprocess
import sys
import tempfile
import time


class Failure(Exception):
    pass


def say(text):
    print(f"  {text}", flush=True)


def poll(what, probe, timeout):
    """probe() until it returns something true; Failure naming `what` if it never does."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"{what} (still not so after {timeout:.0f} s)")
        time.sleep(0.1)


# One line of Orca's debug file per utterance: "13:35:59.076094 - SPEECH OUTPUT: 'return '".
# Orca appends a dictionary ("{'established': False}") after the quoted words, or
# None after the lines of a flat review.
SPEECH = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d{6}) - SPEECH OUTPUT: '(.*?)' ?(?:\{.*\}|None)?$",
                    re.M)


class Utterance:
    def __init__(self, when, text):
        self.when = when  # seconds since the epoch, from Orca's clock
        self.text = text

    def __repr__(self):
        return repr(self.text)


class OrcaLog:
    """Orca's debug file, read from a mark onwards."""

    def __init__(self, path):
        self.path = path
        self.mark = 0

    def read(self):
        try:
            with open(self.path, "rb") as f:
                return f.read().decode("utf-8", errors="replace")
        except OSError:
            return ""

    def set_mark(self):
        self.mark = len(self.read())

    def since_mark(self):
        return self.read()[self.mark:]

    def speech(self):
        """What Orca said since the mark."""
        today = datetime.date.today()
        spoken = []
        for m in SPEECH.finditer(self.since_mark()):
            h, mi, s, us = (int(g) for g in m.groups()[:4])
            when = datetime.datetime(today.year, today.month, today.day, h, mi, s, us).timestamp()
            spoken.append(Utterance(when, m.group(5)))
        return spoken


class ScreenReaderSession:
    def __init__(self, program, out, program_env=None, arguments=()):
        """program_env: variables for the program alone (its language),
        over the session's; arguments: the program's."""
        self.program = program
        self.program_env = program_env or {}
        self.arguments = list(arguments)
        self.out = out
        self.folder = tempfile.mkdtemp(prefix="vantorel-orca-")
        self.processes = []  # (name, Popen), in the order started
        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "runtime")
        os.makedirs(os.path.join(home, ".config", "speech-dispatcher"))
        os.makedirs(runtime, mode=0o700)
        # Sound to nowhere: ALSA's null device, through speech-dispatcher's
        # ALSA output and espeak-ng.
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        with open(os.path.join(home, ".config", "speech-dispatcher", "speechd.conf"), "w") as f:
            f.write('AudioOutputMethod "alsa"\nDefaultModule espeak-ng\n')
        self.env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        os.environ.update(HOME=home, XDG_RUNTIME_DIR=runtime)  # for pyatspi in this process
        os.makedirs(out, exist_ok=True)
        self.log = OrcaLog(os.path.join(out, "orca-debug.log"))
        if os.path.exists(self.log.path):
            os.remove(self.log.path)

    def start(self, name, command, output=None, env=None):
        sink = open(os.path.join(self.out, f"orca-{name}.out"), "wb") if output is None else output
        process = subprocess.Popen(command, env=env or self.env, stdout=sink,
                                   stderr=subprocess.STDOUT)
        self.processes.append((name, process))
        return process

    def launch(self):
        self.start("bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self.start("speechd", ["speech-dispatcher", "-s", "-t", "0"], output=subprocess.DEVNULL)
        # Orca's start-up watchdog ends it when speech is slow to answer:
        # warm speech-dispatcher up first.
        poll("speech-dispatcher answering spd-say", lambda: subprocess.run(
            ["spd-say", "-w", "ready"], env=self.env, capture_output=True,
            timeout=30).returncode == 0, 60)
        program_env = {k: v for k, v in self.env.items()
                       if not self.program_env or k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
        program_env.update(self.program_env)
        self.app = self.start("program", [self.program, *self.arguments], env=program_env)
        prefs = os.path.join(self.folder, "orca-prefs")
        os.makedirs(prefs)
        launch = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_launch.py")
        self.orca = self.start("orca", [sys.executable, "-B", launch, "-u", prefs,
                                        f"--debug-file={self.log.path}"])
        self.poll_orca("Orca starting its registry",
                       lambda: "ORCA: Starting registry" in self.log.read())
        # The registry starts before Orca listens to key events: wait until
        # it has said its greeting.
        self.poll_orca("Orca's greeting", lambda: any("Screen reader on" in u.text
                                                     for u in OrcaLog(self.log.path).speech()))
        say("Orca is running")

    def poll_orca(self, what, probe, timeout=60):
        """poll() while Orca runs: an Orca that ends on its way is told at
        once, with what it said on its way out (a refusal to start, a
        missing module), in one line."""
        def watched():
            if self.orca.poll() is not None:
                raise Failure(f"{what}: Orca ended with status {self.orca.returncode}, "
                              f"saying {self.last_words('orca')!r}")
            return probe()
        poll(what, watched, timeout)

    def last_words(self, name, most=400):
        """The end of a process's output (orca-<name>.out), on one line."""
        try:
            with open(os.path.join(self.out, f"orca-{name}.out"), "rb") as f:
                text = f.read().decode(errors="replace")
        except OSError:
            return ""
        return " ".join(text.split())[-most:]

    def check_alive(self):
        for name, process in self.processes:
            # spd-say starts a speech-dispatcher of its own when ours is not
            # listening yet (a loaded machine); ours then ends, status 1, and
            # speech goes on through the other. Speech itself is what counts,
            # and the test hears it through Orca.
            if name == "speechd":
                continue
            if process.poll() is not None:
                raise Failure(f"{name} exited with status {process.returncode}, "
                              f"saying {self.last_words(name)!r}")

    def close(self):
        # Orca first, then the program, then the services it used.
        order = sorted(self.processes, key=lambda p: {"orca": 0, "program": 1}.get(p[0], 2))
        for name, process in order:
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def run_session(session, name, steps):
    """Launches the session, runs steps(), checks that nothing died and says
    PASS, or the first failure with the path of Orca's debug file; 0 or 1.
    The session is closed either way."""
    try:
        session.launch()
        steps()
        session.check_alive()
    except (Failure, subprocess.SubprocessError) as failure:
        print(f"FAIL {name}: {failure}", file=sys.stderr, flush=True)
        print(f"  Orca's debug file: {session.log.path}", file=sys.stderr)
        return 1
    finally:
        session.close()
    print(f"PASS {name}", flush=True)
    return 0
