#!/usr/bin/env python3
"""What gets installed, checked with the desktop's own tools.

    install_test.py tree --build build/dev --work DIR
        `cmake --install` of a build into DIR/root/usr, then the checks below.
    install_test.py build-package --source . --preset release
        configures and builds the preset and makes its Debian package (cpack).
    install_test.py package --deb build/release/vantorel_*.deb --work DIR
        the package's fields and contents, the same checks on its files,
        lintian (no error, no warning), and, as root, `dpkg -i` on this machine, the program started from its menu
        entry on a private X server, and `dpkg -r` to leave the machine as it was.

The checks: the desktop entry passes desktop-file-validate, the metainfo
passes appstreamcli (offline, warnings count as failures) and agrees with the
entry, the man pages (English, German, French, Spanish) render without
warnings, every hicolor PNG of the icon is N x N pixels as its folder says, with the 32 x 32 PNG and the scalable SVG
among them. Exit status 77 means skipped (ctest shows it as such).
"""

import argparse
import glob
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

APP_ID = None  # the desktop id, from the build (--app-id)
SKIP = 77


class Failure(Exception):
    pass


def say(text):
    print(f"  {text}", flush=True)


def run(*command, env=None, timeout=600, check=True):
    done = subprocess.run(command, capture_output=True, env=env, timeout=timeout)
    if check and done.returncode != 0:
        raise Failure(f"`{' '.join(command)}` failed ({done.returncode}):\n"
                      f"{done.stdout.decode(errors='replace')}{done.stderr.decode(errors='replace')}")
    return done


# ---------------------------------------------------------------------------
# Checks on an installed tree: `usr` is the folder holding bin/ and share/
# ---------------------------------------------------------------------------


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise Failure(f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def check_icons(usr):
    hicolor = os.path.join(usr, "share/icons/hicolor")
    pngs = sorted(glob.glob(os.path.join(hicolor, "*/apps/vantorel.png")))
    sizes = []
    for path in pngs:
        folder = path.split(os.sep)[-3]
        match = re.fullmatch(r"(\d+)x(\d+)", folder)
        if not match or match[1] != match[2]:
            raise Failure(f"{path}: the PNG icon lies in {folder!r}, not an NxN size folder")
        n = int(match[1])
        if png_size(path) != (n, n):
            raise Failure(f"{path} is {png_size(path)[0]}x{png_size(path)[1]} pixels, its folder says {n}x{n}")
        sizes.append(n)
    if 32 not in sizes:
        raise Failure(f"no 32x32 PNG icon under {hicolor}")
    svg = os.path.join(hicolor, "scalable/apps/vantorel.svg")
    if not os.path.isfile(svg):
        raise Failure(f"no scalable icon {svg}")
    if not ElementTree.parse(svg).getroot().tag.endswith("svg"):
        raise Failure(f"{svg} is not an SVG picture")
    say(f"icons: PNG {', '.join(f'{n}x{n}' for n in sorted(sizes))}, each of its size; scalable SVG")


def desktop_entry(path):
    entry = {}
    for line in open(path, encoding="utf-8"):
        if "=" in line and not line.startswith("#"):
            key, value = line.rstrip("\n").split("=", 1)
            entry.setdefault(key, value)
    return entry


def check_desktop_entry(usr, name=None):
    path = os.path.join(usr, f"share/applications/{name or APP_ID}.desktop")
    if not os.path.isfile(path):
        raise Failure(f"no desktop entry {path}")
    done = run("desktop-file-validate", path, check=False)
    said = (done.stdout + done.stderr).decode(errors="replace").strip()
    if done.returncode != 0 or said:
        raise Failure(f"desktop-file-validate {path}: {said or done.returncode}")
    entry = desktop_entry(path)
    if entry.get("Icon") != "vantorel":
        raise Failure(f"the desktop entry's icon is {entry.get('Icon')!r}, the icon files are vantorel.*")
    program = entry.get("Exec", "").split()[0] if entry.get("Exec") else ""
    if not os.access(os.path.join(usr, "bin", program), os.X_OK):
        raise Failure(f"the desktop entry runs {program!r}, which is not in {usr}/bin")
    say(f"desktop entry {os.path.basename(path)}: valid, runs {program}, icon vantorel")
    return entry


def check_metainfo(usr):
    path = os.path.join(usr, f"share/metainfo/{APP_ID}.metainfo.xml")
    if not os.path.isfile(path):
        raise Failure(f"no metainfo {path}")
    for command in (("appstreamcli", "validate", "--no-net", path),
                    ("appstreamcli", "validate-tree", "--no-net", os.path.dirname(usr))):
        done = run(*command, check=False)
        said = (done.stdout + done.stderr).decode(errors="replace")
        if done.returncode != 0 or re.search(r"^\s*[WE]: ", said, re.M):
            raise Failure(f"`{' '.join(command)}`:\n{said}")
    root = ElementTree.parse(path).getroot()
    if root.findtext("id") != APP_ID:
        raise Failure(f"the metainfo's id is {root.findtext('id')!r}, expected {APP_ID!r}")
    if root.findtext("launchable") != f"{APP_ID}.desktop":
        raise Failure(f"the metainfo launches {root.findtext('launchable')!r}, the entry is {APP_ID}.desktop")
    for needed in ("summary", "description", "screenshots/screenshot/image", "content_rating",
                   "releases/release"):
        if root.find(needed) is None:
            raise Failure(f"the metainfo has no {needed}")
    if root.findtext("project_license") != "MIT":
        raise Failure(f"the metainfo's project licence is {root.findtext('project_license')!r}, not MIT")
    binaries = sorted(b.text for b in root.findall("provides/binary"))
    if binaries != ["vantorel", "vantorel-code"]:
        raise Failure(f"the metainfo provides the binaries {binaries}, not vantorel and vantorel-code")
    description = " ".join(" ".join(root.find("description").itertext()).split())
    for needed in ("vantorel-code", "decode", "encode", "series", "smd", "surface-mount"):
        if needed not in description:
            raise Failure(f"the metainfo's description does not mention {needed!r}: {description}")
    say("metainfo: valid offline (no warnings), id and launchable agree with the desktop entry")


# Each man page, installed compressed, and words its rendered text must hold.
MAN_PAGES = {
    "vantorel.1.gz": ("vantorel - resistor colour-code calculator", "OPTIONS", "any argument",
                      "EXIT STATUS", "162K Ohm"),
    "vantorel-code.1.gz": ("vantorel-code - the resistor colour code", "EXIT STATUS", "decode",
                           "help [VERB]"),
}


# The same pages in the other languages, under share/man/<lang>/man1, each
# with a heading of its language and the words it keeps in every one.
TRANSLATED_MAN_PAGES = {"de": "SIEHE AUCH", "fr": "VOIR AUSSI", "es": "V\u00c9ASE TAMBI\u00c9N"}
KEPT_WORDS = {"vantorel.1.gz": ("162K Ohm", "-geometry"),
              "vantorel-code.1.gz": ("help [VERB]", "$ vantorel-code encode 4k7",
                                     "yellow violet red gold")}


def check_man_pages(usr):
    for page, words in MAN_PAGES.items():
        check_man_page(usr, page, words)
        for lang, heading in TRANSLATED_MAN_PAGES.items():
            check_man_page(usr, page, (heading, *KEPT_WORDS[page]), lang)


def check_man_page(usr, page, words, lang=""):
    path = os.path.join(usr, "share/man", lang, "man1", page)
    if not os.path.isfile(path):
        raise Failure(f"no man page {path}")
    env = dict(os.environ, MANWIDTH="80", MAN_KEEP_FORMATTING="", LC_ALL="C.UTF-8")
    done = run("man", "--warnings", "-E", "UTF-8", "-l", path, env=env, check=False)
    text = done.stdout.decode(errors="replace")
    warnings = done.stderr.decode(errors="replace").strip()
    if done.returncode != 0 or warnings:
        raise Failure(f"man -l {path}: {warnings or done.returncode}")
    text = re.sub(".\b", "", text)  # overstrike bold and underline
    for needed in words:
        if needed not in " ".join(text.split()):
            raise Failure(f"the rendered man page {page} does not say {needed!r}")
    name = f"{lang}/{page}" if lang else page
    say(f"man page {name} renders without warnings ({len(text.splitlines())} lines)")


# A word of each language's catalogue, as the installed vantorel-code says it.
LANGUAGES = {"de": "ein Farbcode hat 3 bis 6 Ringe, nicht 2",
             "fr": "un code de couleurs a de 3 \u00e0 6 anneaux, pas 2",
             "es": "un c\u00f3digo de colores tiene de 3 a 6 bandas, no 2"}


def check_translations(usr):
    """Each language's catalogue under share/locale, found by the installed
    command line from where it is installed (C.UTF-8 is a real locale, so
    LANGUAGE counts), and its texts in the entry and the metainfo."""
    entries = [desktop_entry(os.path.join(usr, f"share/applications/{APP_ID}{kind}.desktop"))
               for kind in ("", ".workbench")]
    root = ElementTree.parse(os.path.join(usr, f"share/metainfo/{APP_ID}.metainfo.xml")).getroot()
    lang_key = "{http://www.w3.org/XML/1998/namespace}lang"
    summaries = {e.get(lang_key) for e in root.findall("summary")}
    for lang, refusal in LANGUAGES.items():
        mo = os.path.join(usr, f"share/locale/{lang}/LC_MESSAGES/vantorel.mo")
        if not os.path.isfile(mo):
            raise Failure(f"no catalogue {mo}")
        env = {"PATH": os.environ.get("PATH", ""), "LANG": "C.UTF-8", "LANGUAGE": lang}
        done = run(os.path.join(usr, "bin/vantorel-code"), "decode", "red", "red", env=env,
                   check=False)
        said = done.stderr.decode("utf-8", "replace")
        if done.returncode != 2 or said != f"vantorel-code: {refusal}\n":
            raise Failure(f"the installed vantorel-code in {lang!r} says {said!r}")
        for entry in entries:
            for key in (f"Name[{lang}]", f"GenericName[{lang}]", f"Comment[{lang}]",
                        f"Keywords[{lang}]"):
                if not entry.get(key):
                    raise Failure(f"the desktop entry {entry.get('Name')!r} has no {key}")
        if lang not in summaries:
            raise Failure(f"the metainfo has no summary in {lang!r}")
    say(f"catalogues {', '.join(LANGUAGES)}: installed, found by vantorel-code, in the entry "
        "and the metainfo")


def check_tree(usr):
    if not os.access(os.path.join(usr, "bin/vantorel"), os.X_OK):
        raise Failure(f"no program {usr}/bin/vantorel")
    entry = check_desktop_entry(usr)
    # The workbench's own entry in the menu.
    workbench = check_desktop_entry(usr, f"{APP_ID}.workbench")
    if workbench.get("Exec") != "vantorel --workbench":
        raise Failure(f"the workbench's entry runs {workbench.get('Exec')!r}")
    check_metainfo(usr)
    check_translations(usr)
    check_man_pages(usr)
    check_icons(usr)
    return entry


# ---------------------------------------------------------------------------
# The three commands
# ---------------------------------------------------------------------------


def command_tree(args):
    root = os.path.join(args.work, "root")
    shutil.rmtree(root, ignore_errors=True)
    run("cmake", "--install", args.build, "--prefix", os.path.join(root, "usr"))
    say(f"cmake --install {args.build} --prefix {root}/usr")
    check_tree(os.path.join(root, "usr"))


def command_build_package(args):
    os.chdir(args.source)
    run("cmake", "--preset", args.preset, "--log-level=WARNING", timeout=900)
    run("cmake", "--build", "--preset", args.preset, "--target", "vantorel", "vantorel-code", timeout=1800)
    build = os.path.join(args.source, "build", args.preset)
    for old in glob.glob(os.path.join(build, "vantorel_*.deb")):
        os.remove(old)
    run("cpack", "-G", "DEB", "-B", build, "--config", os.path.join(build, "CPackConfig.cmake"), timeout=900)
    debs = glob.glob(os.path.join(build, "vantorel_*.deb"))
    if len(debs) != 1:
        raise Failure(f"cpack made {debs}, expected one vantorel_*.deb")
    say(f"made {debs[0]}")


def the_deb(pattern):
    debs = glob.glob(pattern)
    if len(debs) != 1:
        raise Failure(f"expected one package matching {pattern}, found {debs}")
    return debs[0]


def check_package_file(deb, work):
    fields = {key: run("dpkg-deb", "-f", deb, key).stdout.decode().strip()
              for key in ("Package", "Version", "Architecture", "Depends", "Recommends",
                          "Description")}
    if fields["Package"] != "vantorel":
        raise Failure(f"the package is called {fields['Package']!r}")
    depends = [d.strip().split()[0] for d in fields["Depends"].split(",")]
    # From the shared libraries (dpkg-shlibdeps), and what the program loads by name.
    for needed in ("libqt6widgets6", "libqt6gui6", "libqt6core6", "libc6", "libstdc++6",
                   "qt6-qpa-plugins"):
        if needed not in depends:
            raise Failure(f"the package does not depend on {needed}: Depends: {fields['Depends']}")
    # The window font's face is in the program: no font package is needed for it.
    fonts = [d for d in depends if d.startswith("fonts-")]
    if fonts:
        raise Failure(f"the package depends on font packages {fonts}: Depends: {fields['Depends']}")
    # Qt loads its Wayland plugin by name: a Wayland-only session needs it.
    recommends = [d.strip().split()[0] for d in fields["Recommends"].split(",")]
    if "qt6-wayland" not in recommends:
        raise Failure(f"the package does not recommend qt6-wayland: Recommends: {fields['Recommends']}")
    description = " ".join(fields["Description"].split())
    for needed in ("vantorel-code", "3 to 6 bands", "E-series", "surface-mount", "smd"):
        if needed not in description:
            raise Failure(f"the package's description does not mention {needed!r}:\n{fields['Description']}")
    say(f"vantorel {fields['Version']} {fields['Architecture']}, Depends: {fields['Depends']}")

    listing = run("dpkg-deb", "-c", deb).stdout.decode()
    files = {line.split()[-1].lstrip(".") for line in listing.splitlines()}
    for needed in ("/usr/bin/vantorel", f"/usr/share/applications/{APP_ID}.desktop",
                   f"/usr/share/applications/{APP_ID}.workbench.desktop",
                   f"/usr/share/metainfo/{APP_ID}.metainfo.xml", "/usr/share/man/man1/vantorel.1.gz",
                   "/usr/share/icons/hicolor/32x32/apps/vantorel.png",
                   "/usr/share/icons/hicolor/scalable/apps/vantorel.svg",
                   "/usr/bin/vantorel-code", "/usr/share/man/man1/vantorel-code.1.gz",
                   "/usr/share/man/de/man1/vantorel-code.1.gz", "/usr/share/man/fr/man1/vantorel.1.gz",
                   "/usr/share/bash-completion/completions/vantorel-code",
                   "/usr/share/doc/vantorel/copyright", "/usr/share/doc/vantorel/changelog.Debian.gz"):
        if needed not in files:
            raise Failure(f"the package's contents list has no {needed}:\n{listing}")
    say("contents: program, desktop entries, metainfo, man pages, icons, the command and its "
        "completion, copyright and changelog")
    check_lintian(deb)

    root = os.path.join(work, "unpacked")
    shutil.rmtree(root, ignore_errors=True)
    run("dpkg-deb", "-x", deb, root)
    for program in ("vantorel", "vantorel-code"):
        kind = run("file", "-b", os.path.join(root, "usr/bin", program)).stdout.decode()
        if "ELF" not in kind or ", stripped" not in kind:
            raise Failure(f"the packaged {program} is not a stripped executable: {kind}")
    say("the programs are stripped")
    check_copyright(os.path.join(root, "usr/share/doc/vantorel/copyright"))
    check_tree(os.path.join(root, "usr"))


def check_copyright(path):
    """Our own code is under the Expat (MIT) licence, and the licence's text is there."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    paragraphs = [p for p in text.split("\n\n") if p.strip()]
    everything = [p for p in paragraphs if p.startswith("Files: *\n")]
    if len(everything) != 1 or "\nLicense: Expat" not in everything[0]:
        raise Failure(f"the copyright file does not put Files: * under Expat:\n{text[:600]}")
    if not any(p.startswith("License: Expat\n") and "Permission is hereby granted" in p
               for p in paragraphs):
        raise Failure("the copyright file has no text of the Expat licence")
    if "proprietary" in text.lower() or "all rights reserved" in text.lower():
        raise Failure("the copyright file still calls part of the package proprietary")
    say("copyright: our code under Expat, its text included, nothing proprietary")


def check_lintian(deb):
    """Debian's package checker: no error and no warning (informational tags are shown)."""
    done = run("lintian", "--no-cfg", "--display-info", deb, check=False, timeout=900)
    said = (done.stdout + done.stderr).decode(errors="replace")
    tags = [line for line in said.splitlines() if re.match(r"^[EWIPX]: ", line)]
    bad = [line for line in tags if line[0] in "EW"]
    if done.returncode not in (0, 1) or bad or ("E: " in said and not tags):
        raise Failure(f"lintian {os.path.basename(deb)} ({done.returncode}):\n{said}")
    say(f"lintian: no errors, no warnings ({len(tags)} informational tags"
        + (": " + "; ".join(tags) if tags else "") + ")")


def dpkg(*words):
    """dpkg, waiting while another package tool holds its lock."""
    deadline = time.monotonic() + 300
    while True:
        done = run("dpkg", *words, check=False)
        said = done.stderr.decode(errors="replace")
        if done.returncode == 0:
            return
        if "lock" not in said or time.monotonic() > deadline:
            raise Failure(f"dpkg {' '.join(words)} failed ({done.returncode}): {said}")
        time.sleep(2)


def installed_version():
    done = run("dpkg-query", "-W", "-f=${db:Status-Abbrev}${Version}", "vantorel", check=False)
    text = done.stdout.decode()
    return text[3:] if done.returncode == 0 and text.startswith("ii") else None


def start_from_menu_entry(entry, work, e2e_dir):
    """Runs the entry's Exec line on a private X server and waits for the window."""
    exec_line = entry["Exec"]
    words = [w for w in exec_line.split() if not w.startswith("%")]
    program = shutil.which(words[0], path="/usr/bin:/bin")
    if program != "/usr/bin/vantorel":
        raise Failure(f"the entry's Exec={exec_line} finds {program}, not /usr/bin/vantorel")
    runtime = os.path.join(work, "runtime")
    os.makedirs(runtime, exist_ok=True)
    os.chmod(runtime, 0o700)
    driver = os.path.join(work, "menu_start.py")
    with open(driver, "w") as f:
        f.write(f"""import sys
sys.path.insert(0, {e2e_dir!r})
from types import SimpleNamespace
from e2e_session import Session, start_up
args = SimpleNamespace(program={program!r}, out={work!r}, xdotool="xdotool", import_tool="/usr/bin/import")
s = Session(args, "menu-start", {words[1:]!r})
try:
    s.launch()
    img = start_up(s)
    s.save(img, "menu-start.png")
    s.check_alive("after start-up")
finally:
    s.close()
""")
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
    done = run("xvfb-run", "-a", "-s", "-screen 0 800x600x24 -noreset", sys.executable, "-B", driver,
               env=env, check=False, timeout=120)
    out = (done.stdout + done.stderr).decode(errors="replace")
    if done.returncode != 0:
        raise Failure(f"starting /usr/bin/vantorel from the menu entry:\n{out}")
    for line in out.splitlines():
        say(line.strip())


def command_package(args):
    deb = the_deb(args.deb)
    os.makedirs(args.work, exist_ok=True)
    check_package_file(deb, args.work)
    if os.geteuid() != 0:
        print("SKIP: dpkg -i needs root; the package's file checks passed", flush=True)
        return SKIP
    before = installed_version()
    if before is not None:
        print(f"SKIP: vantorel {before} is installed on this machine; not replacing it", flush=True)
        return SKIP
    dpkg("-i", deb)
    try:
        if installed_version() is None:
            raise Failure("after dpkg -i, dpkg does not list vantorel as installed")
        say(f"dpkg -i {os.path.basename(deb)}: installed")
        entry = check_tree("/usr")
        start_from_menu_entry(entry, args.work, args.e2e)
    finally:
        dpkg("-r", "vantorel")
    for path in ("/usr/bin/vantorel", f"/usr/share/applications/{APP_ID}.desktop",
                 f"/usr/share/metainfo/{APP_ID}.metainfo.xml"):
        if os.path.exists(path):
            raise Failure(f"{path} is still there after dpkg -r")
    say("dpkg -r vantorel: removed, its files are gone")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    sub = parser.add_subparsers(dest="command", required=True)
    tree = sub.add_parser("tree")
    tree.add_argument("--build", required=True)
    tree.add_argument("--work", required=True)
    build = sub.add_parser("build-package")
    build.add_argument("--source", required=True)
    build.add_argument("--preset", default="release")
    package = sub.add_parser("package")
    package.add_argument("--deb", required=True, help="the package, a glob pattern allowed")
    package.add_argument("--work", required=True)
    package.add_argument("--e2e", required=True, help="the folder of the e2e driver")
    parser.add_argument("--app-id", required=True, help="the desktop id the build installs under")
    args = parser.parse_args()
    global APP_ID
    APP_ID = args.app_id
    print(args.command, flush=True)
    try:
        code = {"tree": command_tree, "build-package": command_build_package,
                "package": command_package}[args.command](args)
    except (Failure, subprocess.TimeoutExpired) as failure:
        print(f"FAIL {args.command}: {failure}", file=sys.stderr, flush=True)
        return 1
    if code == SKIP:
        return SKIP
    print(f"PASS {args.command}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
