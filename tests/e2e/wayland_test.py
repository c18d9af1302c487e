#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The window on Wayland: weston's headless backend, no X server at all.

Run on a private session bus, as ctest does:

    dbus-run-session -- /usr/bin/python3 wayland_test.py --program build/dev/app/vantorel \
        --scenario window --out build/dev/tests/e2e/screenshots \
        --weston-keys build/dev/tests/e2e/weston_keys.so

window      starts weston (headless, pixman renderer) and the program with
            WAYLAND_DISPLAY only, as a Wayland-only session has it; finds the
            window on the accessibility bus, picks red for band 1 through
            the swatch's AT-SPI action and types 4k7 and Enter as real
            Wayland key events, checking each on a weston-screenshooter
            screenshot: the band slots' colours, and the result on the bus.
            AT-SPI's key synthesis (generateKeyboardEvent) goes through
            the X server and reaches no Wayland window, and the headless
            backend has no keyboard: weston_keys.so, a weston module of
            ours, gives weston a seat whose keys the test writes to a pipe.
no-plugin   the same session with Qt's Wayland plugin hidden: the program
            (a copy of it, byte for byte) beside a qt.conf that gives Qt a
            plugin folder of its own, holding every plugin of this Qt's but
            the Wayland platform plugins, as where qt6-wayland is not
            installed; no privilege needed. One line names the missing
            plugin, exit status 1. The same copy with the whole platform
            folder starts: the qt.conf, not a broken copy, hid the plugin.

Prints what it checked; exits 1 at the first wrong fact.
"""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from a11y_test import find_frame, pump, say, stop, wait_for  # noqa: E402
from e2e_window import (  # noqa: E402
    COLOUR, WINDOW_SIZE, Failure, Image, frame_intact, slot_rect, slots_are)

PM = "\u00b1"
SOCKET = "vantorel-wayland-test"


def session_environment(runtime):
    """A Wayland-only session: no X display, no platform named for Qt."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY")}
    env["XDG_RUNTIME_DIR"] = runtime
    env["WAYLAND_DISPLAY"] = SOCKET
    return env


class Weston:
    """weston's headless backend with the pixman renderer (screenshots need
    a renderer) and --debug (weston-screenshooter needs it)."""

    def __init__(self, env, out, keys_module=None):
        self.env = env
        self.log = open(os.path.join(out, "wayland-weston.log"), "wb")
        command = ["weston", "--backend=headless-backend.so", "--use-pixman", f"--socket={SOCKET}",
                   "--width=800", "--height=600", "--debug", "--idle-time=0"]
        weston_env = dict(env)
        self.keys = None
        if keys_module:
            self.keys = os.path.join(env["XDG_RUNTIME_DIR"], "keys")
            os.mkfifo(self.keys, 0o600)
            weston_env["VANTOREL_WESTON_KEYS"] = self.keys
            command.append(f"--modules={os.path.abspath(keys_module)}")
        self.process = subprocess.Popen(command, env=weston_env, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        socket = os.path.join(env["XDG_RUNTIME_DIR"], SOCKET)
        deadline = time.monotonic() + 15
        while not os.path.exists(socket):
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise Failure(f"weston did not open {socket} (see wayland-weston.log)")
            time.sleep(0.05)
        say(f"weston (headless) listens on {SOCKET}")

    def screenshot(self, folder):
        for old in glob.glob(os.path.join(folder, "wayland-screenshot-*.png")):
            os.remove(old)
        subprocess.run(["weston-screenshooter"], env=self.env, cwd=folder, check=True,
                       timeout=20, capture_output=True)
        shots = glob.glob(os.path.join(folder, "wayland-screenshot-*.png"))
        if len(shots) != 1:
            raise Failure(f"weston-screenshooter left {shots}")
        ppm = subprocess.run(["convert", shots[0], "-depth", "8", "ppm:-"], check=True,
                             capture_output=True, timeout=20).stdout
        return Image.from_ppm(ppm)

    def press(self, codes):
        """Each key pressed and released, through weston_keys.so's pipe."""
        with open(self.keys, "w") as pipe:
            for code in codes:
                pipe.write(f"{code} 1\n{code} 0\n")

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()


def find_window(screen):
    """The window's client area in a screenshot of the whole output: weston
    places the window where it likes, with Qt's own title bar above it. The
    start-up resistor's first band (brown) is the landmark; the frame of the
    result box and the other bands confirm it."""
    x0, y0, w, h = slot_rect(1)
    brown = COLOUR["brown"]
    for y in range(screen.height - h):
        for x in range(screen.width - w):
            if screen.pixel(x, y) != brown or screen.pixel(x + w - 1, y + h - 1) != brown:
                continue
            origin = (x - x0, y - y0)
            if origin[0] < 0 or origin[1] < 0:
                continue
            if origin[0] + WINDOW_SIZE[0] > screen.width or origin[1] + WINDOW_SIZE[1] > screen.height:
                continue
            window = screen.crop((*origin, *WINDOW_SIZE))
            if not slots_are(window, START_BANDS) and not frame_intact(window):
                return origin
    raise Failure("no Vantorel window (its start-up resistor and result box) in the screenshot")


START_BANDS = {1: "brown", 2: "blue", 3: "red", 4: "orange", 5: "brown"}


def child_named(node, name):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child.name == name:
            return child
    raise Failure(f"{node.name!r} has no child named {name!r}")


def result_label(frame):
    """The result line: the window's status bar."""
    children = [frame.getChildAtIndex(i) for i in range(frame.childCount)]
    bars = [c for c in children if c.getRoleName() == "status bar"]
    if not bars:
        return None
    text = bars[0].queryText()
    return text.getText(0, text.characterCount)



# Linux input key codes (linux/input-event-codes.h).
KEY_CODES = {"4": 5, "7": 8, "k": 37, "Return": 28}


def check_window(screen_of, weston, out):
    screen = screen_of()
    origin = find_window(screen)
    window = screen.crop((*origin, *WINDOW_SIZE))
    window.save_png(os.path.join(out, "wayland-startup.png"))
    say(f"the window at {origin} on weston's output: bands {START_BANDS}, result box framed")

    frame = wait_for("the program's frame on the accessibility bus", find_frame)
    say(f"found the frame {frame.name!r} on the accessibility bus")

    # A pick: red for band 1, through the swatch's own action.
    red = child_named(child_named(frame, "band 1, first digit"), "red, 2")
    red.queryAction().doAction(0)
    wait_for("the result after picking red", lambda: result_label(frame) == f"262K Ohm   {PM} 1%")

    def shows(bands):
        def probe():
            picture = screen_of().crop((*origin, *WINDOW_SIZE))
            return picture if not slots_are(picture, bands) else None
        return probe

    picked = {**START_BANDS, 1: "red"}
    window = wait_for(f"the bands {picked} on a screenshot after the pick", shows(picked))
    window.save_png(os.path.join(out, "wayland-pick.png"))
    say(f"picked red for band 1: the screenshot shows {picked}, the result is 262K Ohm {PM} 1%")

    # A typed value: 4k7 and Enter, as a keyboard on the compositor's seat types them.
    weston.press([KEY_CODES[key] for key in ("4", "k", "7", "Return")])
    typed = {1: "yellow", 2: "violet", 3: "black", 4: "brown", 5: "brown"}
    wait_for("the result after typing 4k7", lambda: result_label(frame) == f"4.7K Ohm   {PM} 1%")
    window = wait_for(f"the bands {typed} on a screenshot after typing 4k7", shows(typed))
    window.save_png(os.path.join(out, "wayland-typed.png"))
    say(f"typed 4k7 and Enter: the screenshot shows {typed}, the result is 4.7K Ohm {PM} 1%")


def scenario_window(args, env):
    weston = Weston(env, args.out, args.weston_keys)
    program = None
    shots = tempfile.mkdtemp(prefix="vantorel-wayland-shots-")
    try:
        program_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        program = subprocess.Popen([args.program], env=program_env, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT)

        def screen_of():
            if program.poll() is not None:
                raise Failure(f"the program ended with status {program.returncode}")
            return weston.screenshot(shots)

        wait_for("the window on weston's output", lambda: try_find(screen_of), timeout=30)
        check_window(screen_of, weston, args.out)
    finally:
        if program is not None:
            output = stop(program, timeout=10)
            if output.strip():
                say(f"the program's output:\n{output.decode(errors='replace')[-2000:]}")
        weston.close()
        shutil.rmtree(shots, ignore_errors=True)


def try_find(screen_of):
    try:
        return find_window(screen_of())
    except Failure:
        return None


def plugin_folder():
    done = subprocess.run(["qtpaths6", "--plugin-dir"], capture_output=True, text=True)
    folder = done.stdout.strip() if done.returncode == 0 and done.stdout.strip() else \
        "/usr/lib/x86_64-linux-gnu/qt6/plugins"
    return folder


def program_with_plugins(program, folder, with_wayland):
    """A copy of the program in `folder`/bin with a qt.conf beside it that
    names `folder`/plugins as Qt's plugin folder: Qt loads its platform
    plugins from there, and the program looks for the Wayland one there
    (QLibraryInfo's plugin path). The plugin folder links every folder of
    this Qt's but platforms/, which holds its platform plugins, the Wayland
    ones only `with_wayland`. The build's share/ (the catalogues) is linked
    beside bin/, where the program looks for it."""
    system = plugin_folder()
    plugins = os.path.join(folder, "plugins")
    platforms = os.path.join(plugins, "platforms")
    os.makedirs(platforms)
    for entry in os.listdir(system):
        if entry != "platforms":
            os.symlink(os.path.join(system, entry), os.path.join(plugins, entry))
    kept = []
    for plugin in os.listdir(os.path.join(system, "platforms")):
        if with_wayland or not plugin.startswith("libqwayland"):
            shutil.copy(os.path.join(system, "platforms", plugin), platforms)
            kept.append(plugin)
    if not any(p.startswith("libqxcb") for p in kept):
        raise Failure(f"no X11 platform plugin in {system}/platforms: {sorted(kept)}")
    bin_folder = os.path.join(folder, "bin")
    os.makedirs(bin_folder)
    copy = os.path.join(bin_folder, os.path.basename(program))
    shutil.copy2(program, copy)
    with open(os.path.join(bin_folder, "qt.conf"), "w") as f:
        f.write(f"[Paths]\nPlugins = {plugins}\n")
    share = os.path.join(os.path.dirname(os.path.abspath(program)), os.pardir, "share")
    if os.path.isdir(share):
        os.symlink(os.path.abspath(share), os.path.join(folder, "share"))
    return copy, sorted(kept)


def scenario_no_plugin(args, env):
    line = "vantorel: no Qt platform plugin for Wayland: install qt6-wayland\n"
    # Qt's own plugin paths from the environment would add the system folder again.
    env = {k: v for k, v in env.items() if k not in ("QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH")}
    with tempfile.TemporaryDirectory(prefix="vantorel-platforms-") as scratch:
        without, kept = program_with_plugins(args.program, os.path.join(scratch, "without"), False)
        whole, _ = program_with_plugins(args.program, os.path.join(scratch, "whole"), True)
        say(f"Qt's platform plugins without Wayland's: {', '.join(kept)}")
        weston = Weston(env, args.out)
        try:
            for platform in (None, "wayland"):
                run_env = dict(env)
                if platform:
                    run_env["QT_QPA_PLATFORM"] = platform
                what = f"QT_QPA_PLATFORM={platform or '(unset)'} without the plugin"
                try:
                    done = subprocess.run([without], env=run_env, capture_output=True, timeout=30)
                except subprocess.TimeoutExpired:
                    raise Failure(f"{what}: still running after 30 s, expected status 1 and {line!r}")
                said = done.stderr.decode(errors="replace")
                if done.returncode != 1 or said != line or done.stdout:
                    raise Failure(f"{what}: status {done.returncode}, standard error {said!r}, "
                                  f"expected status 1 and {line!r}")
                say(f"{what}: exit status 1, {line.strip()!r}")
            # The control: the same copy and qt.conf, the Wayland plugins there too.
            program = subprocess.Popen([whole], env=env, stdout=subprocess.PIPE,
                                       stderr=subprocess.STDOUT)
            try:
                program.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass
            status = program.poll()
            output = stop(program, timeout=10).decode(errors="replace")
            if status is not None:
                raise Failure(f"the copy with the whole platform folder ended at once, status "
                              f"{status}: {output.strip()!r}")
            say("the copy with the whole platform folder starts on weston (still running after 5 s)")
        finally:
            weston.close()


def scenario_workbench(args, env):
    """The workbench alone on Wayland: found on the accessibility bus, 162K
    typed with real Wayland keys into its target, the answers read from its
    table and drawn (a screenshot after differs from the one before)."""
    from workbench_a11y import TITLE, control, find_named_frame, table_rows
    weston = Weston(env, args.out, args.weston_keys)
    program = None
    shots = tempfile.mkdtemp(prefix="vantorel-wayland-shots-")
    try:
        program_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           XDG_CONFIG_HOME=tempfile.mkdtemp(prefix="vantorel-wayland-config-"))
        program = subprocess.Popen([args.program, "--workbench"], env=program_env,
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        frame = wait_for("the workbench on the accessibility bus", lambda: find_named_frame(TITLE),
                         timeout=30)
        page = control(frame, "filler", "Combination")
        table = control(page, "table", "Combinations")
        pump(1.0)
        before = weston.screenshot(shots)
        # 1, 6, 2, Shift+K: linux/input-event-codes.h.
        with open(weston.keys, "w") as pipe:
            pipe.write("2 1\n2 0\n7 1\n7 0\n3 1\n3 0\n42 1\n37 1\n37 0\n42 0\n")
        # Within E24's 5%: 0.95 to 1.05 times each value.
        rows = [["1", "160K", "160K", "-1.23%", "152K..168K"],
                ["2", "100K + 62K", "162K", "0%", "153.9K..170.1K"]]
        wait_for("the answers for 162K typed on Wayland", lambda: table_rows(table) == rows)
        say("typed 162K with Wayland keys: the table holds 160K and 100K + 62K")
        pump(0.5)
        after = weston.screenshot(shots)
        after.save_png(os.path.join(args.out, "wayland-workbench.png"))
        if after.data == before.data:
            raise Failure("the screenshot after the answers is the one before: nothing drawn")
        say("the answers are drawn on weston's output (wayland-workbench.png)")
    finally:
        if program is not None:
            stop(program)
        weston.close()


SCENARIOS = {"window": scenario_window, "no-plugin": scenario_no_plugin,
             "workbench": scenario_workbench}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--scenario", required=True, choices=sorted(SCENARIOS))
    parser.add_argument("--out", required=True)
    parser.add_argument("--weston-keys", help="weston_keys.so, the weston module the keys go through")
    args = parser.parse_args()
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("FAIL: needs a session bus (dbus-run-session)", file=sys.stderr)
        return 1
    os.makedirs(args.out, exist_ok=True)
    runtime = tempfile.mkdtemp(prefix="vantorel-wayland-")
    os.chmod(runtime, 0o700)
    try:
        SCENARIOS[args.scenario](args, session_environment(runtime))
    except Failure as failure:
        print(f"FAIL wayland {args.scenario}: {failure}", file=sys.stderr, flush=True)
        return 1
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
    print(f"PASS wayland {args.scenario}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
