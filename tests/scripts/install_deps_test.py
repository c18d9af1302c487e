#!/usr/bin/python3
"""scripts/install-deps as users meet it, with nothing really installed.

    install_deps_test.py --script scripts/install-deps

The script runs with a PATH of its own: a fake dpkg-query that reports the
packages named in a file as missing (and logs what it was asked), a fake
apt-get that logs its arguments and prints progress as apt does, and, where
a case has one, a fake sudo (a sudo that needs a password, read from the
terminal, or one that needs none). Every other command on that PATH is a
link to the real one (bash, env, sort, true). As root, the cases of a user run as
`nobody` (setpriv) and the cases of root as root; as another user, the cases
of a user run as that user and those of root are skipped.

The script is copied into the scratch folder first, so that `nobody` can
read it wherever the checkout is.

Prints each case; exits 1 at the first wrong one.
"""

import argparse
import json
import os
import pwd
import pty
import select
import shutil
import subprocess
import sys
import tempfile
import time

# --- the fakes ---------------------------------------------------------------

FAKE_DPKG_QUERY = r'''#!/usr/bin/python3
# dpkg-query -W -f=FORMAT PACKAGE...: the packages listed in ../missing are not
# installed; every other one is, for amd64. dpkg prints in name order and
# names the unknown ones on standard error.
import os, sys
here = os.path.dirname(os.path.abspath(__file__))
missing = open(os.path.join(here, "..", "missing")).read().split()
args = sys.argv[1:]
fmt = "${Package}\t${Version}\n"
packages = []
for a in args:
    if a.startswith("-f="):
        fmt = a[3:]
    elif a.startswith("--showformat="):
        fmt = a.split("=", 1)[1]
    elif not a.startswith("-"):
        packages.append(a)
with open(os.path.join(here, "..", "log", "dpkg-query"), "a") as log:
    log.write(" ".join(packages) + "\n")
status = 0
for name in sorted(set(packages)):
    if name in missing:
        print(f"dpkg-query: no packages found matching {name}", file=sys.stderr)
        status = 1
        continue
    out = fmt.replace("${Package}", name).replace("${db:Status-Abbrev}", "ii ")
    out = out.replace("${Version}", "1.0").replace("\\n", "\n").replace("\\t", "\t")
    sys.stdout.write(out)
sys.exit(status)
'''

FAKE_APT_GET = r'''#!/usr/bin/python3
# apt-get: logs how it was called (arguments, user, the frontend and whether
# through sudo) and prints progress lines as apt does; fails its install
# when ../apt-fails exists.
import json, os, sys
here = os.path.dirname(os.path.abspath(__file__))
args = sys.argv[1:]
with open(os.path.join(here, "..", "log", "apt-get"), "a") as log:
    log.write(json.dumps({"args": args, "uid": os.getuid(),
                          "frontend": os.environ.get("DEBIAN_FRONTEND"),
                          "sudo_user": os.environ.get("SUDO_USER")}) + "\n")
if "update" in args:
    print("Hit:1 http://deb.debian.org/debian bookworm InRelease", flush=True)
    print("Reading package lists...", flush=True)
elif "install" in args:
    packages = [a for a in args[args.index("install") + 1:] if not a.startswith("-")]
    if os.path.exists(os.path.join(here, "..", "apt-fails")):
        print(f"E: Unable to locate package {packages[0]}", file=sys.stderr)
        sys.exit(100)
    for p in packages:
        print(f"Setting up {p} (1.0) ...", flush=True)
'''

FAKE_SUDO = r'''#!/usr/bin/python3
# sudo [-n] [-v] [COMMAND...]: as ../sudo-mode says, "nopasswd" (runs any
# command) or "password" (asks on the terminal, the password being
# "right"; with -n it fails as sudo does). Logs each call. The command runs
# with sudo's reset environment: PATH and SUDO_USER only.
import os, pwd, shutil, sys
here = os.path.dirname(os.path.abspath(__file__))
mode = open(os.path.join(here, "..", "sudo-mode")).read().strip()
stamp = os.path.join(here, "..", "sudo-validated")
args = sys.argv[1:]
with open(os.path.join(here, "..", "log", "sudo"), "a") as log:
    log.write(" ".join(args) + "\n")
no_prompt = validate = False
while args and args[0].startswith("-"):
    option = args.pop(0)
    if option == "-n":
        no_prompt = True
    elif option == "-v":
        validate = True
    elif option == "--":
        break
user = pwd.getpwuid(os.getuid()).pw_name
if mode == "password" and not os.path.exists(stamp):
    if no_prompt:
        print("sudo: a password is required", file=sys.stderr)
        sys.exit(1)
    try:
        tty = os.open("/dev/tty", os.O_RDWR)
    except OSError:
        print("sudo: a terminal is required to read the password", file=sys.stderr)
        sys.exit(1)
    os.write(tty, f"[sudo] password for {user}: ".encode())
    answer = b""
    while not answer.endswith(b"\n"):
        chunk = os.read(tty, 100)
        if not chunk:
            break
        answer += chunk
    os.write(tty, b"\n")
    if answer.strip() != b"right":
        print("sudo: 1 incorrect password attempt", file=sys.stderr)
        sys.exit(1)
    open(stamp, "w").close()
if not args:
    sys.exit(0)
path = os.environ.get("PATH", "")
program = shutil.which(args[0], path=path)
if program is None:
    print(f"sudo: {args[0]}: command not found", file=sys.stderr)
    sys.exit(1)
os.execve(program, args, {"PATH": path, "SUDO_USER": user})
'''

# --- what each group must and must not ask about ---------------------------

# From what each task runs: make run configures the build without the tests
# and builds vantorel and vantorel-code (CMake finds Qt, nlohmann-json, GMP
# through pkg-config, msgfmt, po4a-translate, python3 with fontTools and
# DejaVu Sans Condensed, and with polib for the colour names), and run-app
# without a display needs Xvfb, xauth, xdotool and ImageMagick's import; the
# tests need GoogleTest, Google Benchmark (the dev build compiles the
# benchmarks), Orca, weston, lintian, clang-tidy; the benchmarks valgrind;
# the package dpkg-shlibdeps; the fuzz harnesses clang and its sanitizer
# runtimes, and polib as the build.
BUILD_AND_RUN = {"g++", "cmake", "ninja-build", "pkg-config", "qt6-base-dev", "qt6-qpa-plugins",
                 "nlohmann-json3-dev", "libgmp-dev", "gettext", "po4a", "python3",
                 "python3-fonttools", "python3-polib", "fonts-dejavu-extra", "xvfb", "xauth",
                 "xdotool", "imagemagick"}
TESTS = {"libgtest-dev", "libgmock-dev", "libbenchmark-dev", "orca", "speech-dispatcher",
         "weston", "libweston-10-dev", "python3-pyatspi", "lintian", "clang-tidy",
         "clang-format"}
BENCH = {"libbenchmark-dev", "valgrind"}
PACKAGE = {"dpkg-dev"}
FUZZ = {"clang", "libclang-rt-14-dev", "cmake", "ninja-build", "python3-polib"}
ONLY_TESTS = {"orca", "weston", "lintian", "clang-tidy", "libgtest-dev", "python3-pyatspi"}

# (groups, must ask about, must not ask about)
GROUPS = [
    (["run"], BUILD_AND_RUN, ONLY_TESTS | {"valgrind", "clang", "libbenchmark-dev", "dpkg-dev"}),
    (["test"], BUILD_AND_RUN | TESTS, {"valgrind", "clang", "libclang-rt-14-dev"}),
    (["bench"], BUILD_AND_RUN | BENCH, ONLY_TESTS | {"clang"}),
    (["package"], BUILD_AND_RUN | PACKAGE, ONLY_TESTS | {"valgrind", "clang"}),
    (["fuzz"], FUZZ, {"qt6-base-dev", "xvfb", "g++"} | ONLY_TESTS | {"valgrind"}),
    (["test", "fuzz"], BUILD_AND_RUN | TESTS | FUZZ, {"valgrind"}),
    ([], BUILD_AND_RUN | TESTS | BENCH | PACKAGE | FUZZ, set()),
]


class Failure(Exception):
    pass


def say(text):
    print(f"  {text}", flush=True)


class Scratch:
    """A folder with the script, bin/ (the fakes and links) and log/."""

    def __init__(self, script, owner, missing=(), sudo=None, apt_fails=False):
        self.folder = tempfile.mkdtemp(prefix="vantorel-install-deps-")
        self.bin = os.path.join(self.folder, "bin")
        self.logs = os.path.join(self.folder, "log")
        os.makedirs(self.bin)
        os.makedirs(self.logs)
        self.script = os.path.join(self.folder, "install-deps")
        shutil.copy(script, self.script)
        os.chmod(self.script, 0o755)
        for name, text in (("dpkg-query", FAKE_DPKG_QUERY), ("apt-get", FAKE_APT_GET)) + \
                ((("sudo", FAKE_SUDO),) if sudo else ()):
            path = os.path.join(self.bin, name)
            with open(path, "w") as f:
                f.write(text)
            os.chmod(path, 0o755)
        for tool in ("bash", "env", "sort", "true"):
            real = shutil.which(tool, path="/usr/bin:/bin")
            if real is None:
                raise Failure(f"no {tool} on this machine")
            os.symlink(real, os.path.join(self.bin, tool))
        with open(os.path.join(self.folder, "missing"), "w") as f:
            f.write(" ".join(missing))
        if sudo:
            with open(os.path.join(self.folder, "sudo-mode"), "w") as f:
                f.write(sudo)
        if apt_fails:
            open(os.path.join(self.folder, "apt-fails"), "w").close()
        os.chmod(self.folder, 0o755)
        if owner is not None:
            for root, dirs, files in os.walk(self.folder):
                for name in dirs + files + ["."]:
                    os.lchown(os.path.join(root, name), owner, -1)

    def log(self, name):
        path = os.path.join(self.logs, name)
        if not os.path.exists(path):
            return []
        with open(path) as f:
            return f.read().splitlines()

    def apt_calls(self):
        return [json.loads(line) for line in self.log("apt-get")]

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)


def environment(scratch):
    env = {"PATH": scratch.bin, "LANG": "C.UTF-8"}
    if "HOME" in os.environ:
        env["HOME"] = "/"
    return env


def run_plain(command, env):
    """No terminal at all: a session of its own, standard input /dev/null."""
    try:
        done = subprocess.run(command, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                              start_new_session=True, timeout=30)
    except subprocess.TimeoutExpired:
        raise Failure("the script did not end within 30 s (waiting for an answer?)")
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def run_on_terminal(command, env, password):
    """On a terminal of its own (a pty as the controlling terminal): sudo's
    prompt is answered with `password`. Standard output and error both show
    on the terminal, as a user sees them."""
    pid, fd = pty.fork()
    if pid == 0:
        try:
            os.execve(command[0], command, env)
        finally:
            os._exit(127)
    seen = b""
    answered = False
    deadline = time.monotonic() + 30
    while True:
        if time.monotonic() > deadline:
            os.kill(pid, 9)
            os.waitpid(pid, 0)
            raise Failure(f"the script did not end within 30 s; the terminal showed {seen!r}")
        ready, _, _ = select.select([fd], [], [], 0.5)
        if not ready:
            continue
        try:
            chunk = os.read(fd, 4096)
        except OSError:
            break
        if not chunk:
            break
        seen += chunk
        if not answered and b"password for" in seen:
            os.write(fd, password.encode() + b"\n")
            answered = True
    os.close(fd)
    _, status = os.waitpid(pid, 0)
    text = seen.decode(errors="replace").replace("\r\n", "\n")
    return os.waitstatus_to_exitcode(status), text, answered


class Runner:
    def __init__(self, script):
        self.script = script
        self.root = os.geteuid() == 0
        self.setpriv = shutil.which("setpriv")
        nobody = pwd.getpwnam("nobody")
        self.nobody = (nobody.pw_uid, nobody.pw_gid)
        if self.root and not self.setpriv:
            raise Failure("as root the user's cases run through setpriv (util-linux), not found")

    def command(self, scratch, groups, as_root):
        command = [scratch.script, *groups]
        if self.root and not as_root:
            uid, gid = self.nobody
            command = [self.setpriv, f"--reuid={uid}", f"--regid={gid}", "--clear-groups",
                       "--", *command]
        return command

    def scratch(self, as_root, **kwargs):
        owner = self.nobody[0] if self.root and not as_root else None
        return Scratch(self.script, owner, **kwargs)


def one_line(text, what):
    lines = text.splitlines()
    if len(lines) != 1:
        raise Failure(f"{what}: expected one line, got {lines}")
    return lines[0]


def check_install(scratch, missing, through_sudo, output):
    """apt-get ran twice, update then install of exactly the missing
    packages, each waiting for the lock, non-interactive, through sudo or not;
    its progress reached the user."""
    calls = scratch.apt_calls()
    if len(calls) != 2:
        raise Failure(f"apt-get called {len(calls)} times: {calls}")
    update, install = calls
    for call in calls:
        args = call["args"]
        if "-o" not in args or args[args.index("-o") + 1] != "DPkg::Lock::Timeout=300":
            raise Failure(f"apt-get {args} does not wait for the lock (-o DPkg::Lock::Timeout=300)")
        if call["frontend"] != "noninteractive":
            raise Failure(f"apt-get {args} ran with DEBIAN_FRONTEND={call['frontend']!r}")
        if (call["sudo_user"] is not None) != through_sudo:
            raise Failure(f"apt-get {args} ran {'without' if through_sudo else 'through'} sudo")
    if "update" not in update["args"] or "install" in update["args"]:
        raise Failure(f"the first apt-get is not the update: {update['args']}")
    args = install["args"]
    if "install" not in args:
        raise Failure(f"the second apt-get is not the install: {args}")
    for option in ("-y", "--no-install-recommends"):
        if option not in args:
            raise Failure(f"apt-get install without {option}: {args}")
    named = set(args[args.index("install") + 1:]) - {"-y", "--no-install-recommends"}
    if named != set(missing):
        raise Failure(f"apt-get install named {sorted(named)}, expected {sorted(missing)}")
    for p in missing:
        if f"Setting up {p} (1.0) ..." not in output:
            raise Failure(f"apt's progress for {p} was not shown: {output!r}")


# --- the cases ---------------------------------------------------------------

def case_groups(runner):
    """Nothing missing: silent, status 0, and each group asks dpkg about
    what its task needs and not about what only the others need."""
    for groups, must, must_not in GROUPS:
        scratch = runner.scratch(as_root=False)
        try:
            status, out, err = run_plain(runner.command(scratch, groups, False), environment(scratch))
            what = f"install-deps {' '.join(groups) or '(no group)'} with nothing missing"
            if status != 0 or out or err:
                raise Failure(f"{what}: status {status}, output {out!r}, errors {err!r}")
            asked = set(" ".join(scratch.log("dpkg-query")).split())
            if not asked >= must:
                raise Failure(f"{what}: never asked about {sorted(must - asked)}")
            if asked & must_not:
                raise Failure(f"{what}: asked about {sorted(asked & must_not)}")
            if scratch.apt_calls():
                raise Failure(f"{what}: ran apt-get {scratch.apt_calls()}")
            say(f"{what}: silent, status 0; asked about {len(asked)} packages, "
                f"none of {sorted(must_not)}")
        finally:
            scratch.remove()


# (name, groups, missing, sudo mode, terminal password or None, status, the one line on stderr)
REFUSALS = [
    ("no sudo at all", ["run"], ["xvfb", "imagemagick"], None, None, 1,
     "install-deps: 2 missing packages, and this user cannot install them (not root, and there "
     "is no sudo); root can run: apt-get install --no-install-recommends imagemagick xvfb"),
    ("sudo wants a password, no terminal", ["test"], ["orca"], "password", None, 1,
     "install-deps: 1 missing package, and this user cannot install them (sudo wants a password "
     "and there is no terminal to ask for it); an administrator can run: sudo apt-get install "
     "--no-install-recommends orca"),
    ("run needs nothing of the tests'", ["run"], ["orca", "valgrind", "clang"], None, None, 0, None),
    ("the test group holds the run group's", ["test"], ["xdotool", "weston"], None, None, 1,
     "install-deps: 2 missing packages, and this user cannot install them (not root, and there "
     "is no sudo); root can run: apt-get install --no-install-recommends weston xdotool"),
    ("a group that is not", ["runn"], [], None, None, 2,
     "install-deps: no group 'runn'; usage: install-deps [run|test|bench|package|fuzz]..."),
]


def case_refusals(runner):
    for name, groups, missing, sudo, _, status_wanted, line_wanted in REFUSALS:
        scratch = runner.scratch(as_root=False, missing=missing, sudo=sudo)
        try:
            status, out, err = run_plain(runner.command(scratch, groups, False), environment(scratch))
            if status != status_wanted:
                raise Failure(f"{name}: status {status}, expected {status_wanted} ({err!r})")
            if out:
                raise Failure(f"{name}: printed {out!r} on standard output")
            if line_wanted is None:
                if err:
                    raise Failure(f"{name}: printed {err!r}")
            elif one_line(err, name) != line_wanted:
                raise Failure(f"{name}: said\n    {err.strip()!r}\n  expected\n    {line_wanted!r}")
            if scratch.apt_calls():
                raise Failure(f"{name}: apt-get ran: {scratch.apt_calls()}")
            asked = scratch.log("sudo")
            if sudo and any(not call.startswith("-n") for call in asked):
                raise Failure(f"{name}: sudo asked with a prompt, no terminal: {asked}")
            say(f"{name}: status {status}" + (f", {line_wanted!r}" if line_wanted else ", silent"))
        finally:
            scratch.remove()


def case_sudo_on_terminal(runner):
    """sudo wants a password and there is a terminal: sudo asks; a wrong
    password ends in the one line, the right one installs through sudo."""
    for password, missing in (("wrong", ["xvfb", "orca"]), ("right", ["orca"])):
        scratch = runner.scratch(as_root=False, missing=missing, sudo="password")
        try:
            status, shown, answered = run_on_terminal(
                runner.command(scratch, ["test"], False), environment(scratch), password)
            what = f"sudo wants a password, on a terminal, {password} password"
            if not answered:
                raise Failure(f"{what}: sudo never asked; the terminal showed {shown!r}")
            calls = scratch.log("sudo")
            if not calls or not calls[0].startswith("-n"):
                raise Failure(f"{what}: sudo was not tried without a prompt first: {calls}")
            if password == "wrong":
                line = ("install-deps: 2 missing packages, and this user cannot install them "
                        "(sudo refused); an administrator can run: sudo apt-get install "
                        "--no-install-recommends orca xvfb")
                if status != 1 or shown.strip().splitlines()[-1] != line:
                    raise Failure(f"{what}: status {status}, the terminal showed {shown!r}")
                if scratch.apt_calls():
                    raise Failure(f"{what}: apt-get ran")
            else:
                if status != 0:
                    raise Failure(f"{what}: status {status}, the terminal showed {shown!r}")
                check_install(scratch, missing, through_sudo=True, output=shown)
            say(f"{what}: sudo asked, status {status}")
        finally:
            scratch.remove()


def case_installs(runner):
    """Where installing can go ahead: sudo without a password, and root
    (run as root only). apt's progress shows; a failing apt says so."""
    rows = [("sudo without a password", False, ["bench"], ["valgrind"], "nopasswd", False),
            ("root", True, ["fuzz"], ["clang", "libclang-rt-14-dev"], None, False),
            ("root, apt-get install fails", True, ["run"], ["po4a"], None, True)]
    for name, as_root, groups, missing, sudo, fails in rows:
        if as_root and not runner.root:
            print(f"SKIP {name}: the cases of root need root", flush=True)
            continue
        scratch = runner.scratch(as_root=as_root, missing=missing, sudo=sudo, apt_fails=fails)
        try:
            status, out, err = run_plain(runner.command(scratch, groups, as_root),
                                         environment(scratch))
            if fails:
                last = err.strip().splitlines()[-1] if err.strip() else ""
                if status != 1 or last != "install-deps: apt-get install failed (its messages are above)" \
                        or "E: Unable to locate package po4a" not in err:
                    raise Failure(f"{name}: status {status}, errors {err!r}")
            else:
                if status != 0 or err:
                    raise Failure(f"{name}: status {status}, errors {err!r}")
                first = out.splitlines()[0] if out else ""
                wanted = (f"install-deps: installing {len(missing)} missing packages: "
                          f"{' '.join(sorted(missing))}" if len(missing) > 1 else
                          f"install-deps: installing 1 missing package: {missing[0]}")
                if first != wanted:
                    raise Failure(f"{name}: first line {first!r}, expected {wanted!r}")
                check_install(scratch, missing, through_sudo=sudo is not None, output=out)
            say(f"{name}: status {status}, apt-get {[c['args'][-1] for c in scratch.apt_calls()]}")
        finally:
            scratch.remove()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--script", required=True)
    args = parser.parse_args()
    try:
        runner = Runner(os.path.abspath(args.script))
        who = "nobody (setpriv) and root" if runner.root else pwd.getpwuid(os.geteuid()).pw_name
        print(f"install-deps as {who}", flush=True)
        case_groups(runner)
        case_refusals(runner)
        case_sudo_on_terminal(runner)
        case_installs(runner)
    except Failure as failure:
        print(f"FAIL install-deps: {failure}", file=sys.stderr, flush=True)
        return 1
    print("PASS install-deps", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
