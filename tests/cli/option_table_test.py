"""The options of vantorel-code as one table (cli/verb_table.cpp) gives them,
read from what the real command prints, against what it does and against
the two files written by hand beside it:

- every option a verb's help page names is taken by that verb, and refused
  by every other verb naming exactly the verbs whose pages name it;
- an option the pages show with a value needs one, and the example its
  refusal gives is read without complaint; every other option takes none;
- a default a page names is what the verb does without the option;
- bash completion offers after each verb the options of its page, and
  takes the word after an option for its value just where the page shows one;
- the man page's synopsis and option list name the same options of each
  verb with the same values, and the same defaults.

    option_table_test.py --program PATH --source-dir DIR
"""

import argparse
import os
import re
import shlex
import subprocess
import sys
import tempfile

from cli_test import Checker

ENV = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_MESSAGES", "LANG")}
ENV["LC_ALL"] = "C.UTF-8"

# A command each option can be tried in, with all else it needs.
TRY = {
    "--bands": ["encode", "4k7"], "--tolerance": ["encode", "4k7"],
    "--tempco": ["encode", "4k7", "--bands", "6"], "--smd": ["encode", "4k7"],
    "--series": ["combine", "3.14K"], "--range": ["combine", "3.14K"],
    "--stock": ["combine", "3.14K"], "--exclude": ["combine", "3.14K"], "--max": ["combine", "3.14K"],
    "--top": ["combine", "3.14K"], "--load": ["divider", "--ratio", "0.5", "--total", "10K"],
    "--ratio": ["divider"], "--vin": ["divider", "--vout", "3.3"], "--vout": ["divider", "--vin", "5"],
    "--total": ["divider", "--ratio", "0.5"], "--impedance": ["divider", "--ratio", "0.5"],
    "--within": ["divider", "--ratio", "0.5", "--total", "10K"],
    "--measured": ["decode", "yellow", "violet", "red", "gold"],
}
# Where the defaults of a verb's page are tried: without the option and with it.
DEFAULTS_IN = {"encode": ["4k7", "--bands", "6"], "combine": ["3.14K"],
               "divider": ["--ratio", "0.5", "--total", "10K"]}


def run(program, args, stdin=None, cwd=None):
    result = subprocess.run([program, *args], capture_output=True, timeout=60, input=stdin,
                            cwd=cwd, env=ENV)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")


def block(page, heading):
    """The lines of a page after `heading` up to the next blank line."""
    return page.split(f"\n{heading}\n", 1)[1].split("\n\n", 1)[0].splitlines()


def option_lines(lines):
    """[(options [(name, value or None)], text)] of a page's option lines."""
    entries = []
    for line in lines:
        if line.startswith("  -"):
            names, text = re.match(r"  (.*?)(?:\s{2,}(.*))?$", line).groups()
            options = []
            for part in names.split(", "):
                words = part.split()
                options.append((words[0], words[1] if len(words) > 1 else None))
            entries.append((options, text or ""))
        elif entries:
            entries[-1] = (entries[-1][0], (entries[-1][1] + " " + line.strip()).strip())
    return entries


def defaults(entries):
    """{option: default} as the pages' "(default X)" and "(default X, Y)" name them."""
    found = {}
    for options, text in entries:
        match = re.search(r"\(default ([^:)][^)]*)\)", text)
        if match:
            for (name, _), value in zip(options, match.group(1).split(", ")):
                found[name] = value
    return found


def troff_text(lines):
    """Macro lines as they print: .B and .I words spaced, the others' joined."""
    words = []
    for line in lines:
        line = re.sub(r"\\f[BIRP]", "", line.replace("\\-", "-"))
        macro, _, rest = line.partition(" ")
        parts = shlex.split(rest)
        words.append(" ".join(parts) if macro in (".B", ".I") else "".join(parts))
    return " ".join(words)


def named(text):
    """[(option, value or None)] in a synopsis or an option list's tag."""
    return [(name, value.strip() or None)
            for name, value in re.findall(r"(--[a-z]+(?:-[a-z]+)*|-h\b)((?: [A-Z][A-Z.]*)?)", text)]


def man_page(path):
    """({verb: {(option, value)}} of the synopsis, [(tag text, paragraph text)])."""
    text = open(path, encoding="utf-8").read()
    synopsis = text.split(".SH SYNOPSIS\n", 1)[1].split(".SH ", 1)[0]
    verbs = {}
    for form in synopsis.split(".br\n"):
        line = troff_text(form.strip().splitlines())
        words = line.split()
        if len(words) > 1 and words[1][0].isalpha():
            verbs.setdefault(words[1], set()).update(named(line))
    tags = []
    for item in text.split(".TP\n")[1:]:
        lines = item.split("\n")
        paragraph = re.split(r"\n\.(?:TP|SS|SH)\b", "\n".join(lines[1:]), maxsplit=1)[0]
        tags.append((troff_text([lines[0]]), " ".join(troff_text([l]) if l.startswith(".") else
                                                      re.sub(r"\\f[BIRP]", "", l)
                                                      for l in paragraph.splitlines())))
    return verbs, tags


def complete(completion, *words):
    script = (f"source {completion}; COMP_WORDS=({' '.join(shlex.quote(w) for w in words)}); "
              f"COMP_CWORD={len(words) - 1}; _vantorel_code; echo \"${{COMPREPLY[@]}}\"")
    return subprocess.run(["bash", "-c", script], capture_output=True, text=True,
                          timeout=20).stdout.split()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--source-dir", required=True)
    options = parser.parse_args()
    program, check = options.program, Checker()

    top = run(program, ["--help"])[1]
    verbs = [line.split()[0] for line in block(top, "Verbs (in any case):")
             if not line.startswith("    ")]
    program_options = option_lines(block(top, "Options (before or after the verb; each verb's own "
                                              "in its help):"))
    pages = {verb: option_lines(block(run(program, [verb, "--help"])[1], "Options:"))
             for verb in verbs}
    shown = {}  # option: its value's name, or None for a flag
    for entries in [program_options, *pages.values()]:
        for names, _ in entries:
            for name, value in names:
                check.expect(shown.get(name, value) == value, f"{name}: values {shown.get(name)}, {value}")
                shown[name] = value
    on_page = {verb: {name for names, _ in entries for name, _ in names if name.startswith("--")}
               for verb, entries in pages.items()}
    common = {name for names, _ in program_options for name, _ in names if name.startswith("--")}
    check.expect(common == {"--json", "--help", "--version"}, f"program's options: {common}")

    # Which verbs take an option, and what a value option needs.
    with tempfile.TemporaryDirectory() as folder:
        for name, value in shown.items():
            if name in common or not name.startswith("--"):
                continue
            takers = [verb for verb in verbs if name in on_page[verb]]
            owners = ", ".join(takers[:-1]) + (" and " if len(takers) > 1 else "") + takers[-1]
            for verb in verbs:
                status, out, err = run(program, [verb, name] + (["1"] if value else []))
                if verb in takers:
                    check.expect("is an option of" not in err and "unknown option" not in err,
                                 f"{verb} {name}: {err!r}")
                else:
                    check.expect((status, out, err) == (
                        2, "", f"vantorel-code: {name} is an option of {owners}, not of {verb}\n"),
                        f"{verb} {name}: {status} {err!r}")
            if value is None:
                status, _, err = run(program, [takers[0], f"{name}=yes"])
                check.expect(err == f"vantorel-code: {name} takes no value\n", f"{name}=yes: {err!r}")
                continue
            status, _, err = run(program, [takers[0], name])
            match = re.fullmatch(rf"vantorel-code: {name} needs a value, such as {name} (\S+)\n", err)
            check.expect(match is not None, f"{takers[0]} {name}: {err!r}")
            if match is None or name not in TRY:
                check.expect(name in TRY, f"{name}: no command to try it in")
                continue
            example = match.group(1)
            # An example that names a file names one that is there.
            with open(os.path.join(folder, example), "w") as f:
                f.write("1K\n")
            status, out, err = run(program, TRY[name] + [name, example], cwd=folder)
            check.expect(status == 0 and err == "", f"{TRY[name]} {name} {example}: {status} {err!r}")
            # A refusal of the option's value that names examples names this one.
            status, out, err = run(program, TRY[name] + [name, "x"], cwd=folder)
            said = re.search(r"such as (.*)\n", err)
            check.expect(said is None or example in said.group(1).split(" or "),
                         f"{name} x: {err!r}, the example is {example}")

    # The defaults the pages name are what the verbs do without the option.
    for verb, entries in pages.items():
        for name, default in defaults(entries).items():
            if verb not in DEFAULTS_IN:
                check.expect(False, f"{verb} {name}: no command to try the default {default} in")
                continue
            without = run(program, [verb] + DEFAULTS_IN[verb])
            given = run(program, [verb] + DEFAULTS_IN[verb] + [name, default])
            check.expect(without[0] == 0 and without == given,
                         f"{verb} {name} {default}: {without!r} and {given!r}")
    # divider's default --within is 10% up to its edge: 5.5K + 5.5K is 11K,
    # 10% above 10K, and the only total near it; 9.9% is too near for it.
    stock = ["divider", "--ratio", "0.5", "--total", "10K", "--stock", "-"]
    check.expect(run(program, stock, b"5.5K\n") ==
                 (0, "parts   R1     R2     ratio   deviation   R1 + R2   R1 | R2   at \u00b15%\n"
                     "2       5.5K   5.5K   0.5     0%          11K       2.75K     0.475..0.525\n", ""),
                 f"divider within the default: {run(program, stock, b'5.5K')!r}")
    check.expect(run(program, stock + ["--within", "9.9%"], b"5.5K\n") ==
                 (2, "", "vantorel-code: no divider of these parts has a total within 9.9% of 10K\n"),
                 "divider within 9.9%")

    # Bash completion.
    completion = os.path.join(options.source_dir, "cli", "vantorel-code.bash-completion")
    check.expect(set(complete(completion, "vantorel-code", "--")) == common,
                 f"completion before a verb: {complete(completion, 'vantorel-code', '--')}")
    for verb in verbs:
        offered = set(complete(completion, "vantorel-code", verb, "--"))
        check.expect(offered == on_page[verb], f"completion after {verb}: {sorted(offered)}, "
                                               f"the page names {sorted(on_page[verb])}")
    for name, value in shown.items():
        if name.startswith("--"):
            # After a value option, "5" is its value and "e" starts the verb.
            offered = complete(completion, "vantorel-code", name, "5", "e")
            check.expect(offered == (["encode"] if value else []),
                         f"completion after {name} 5: {offered}")

    # The man page.
    synopsis, tags = man_page(os.path.join(options.source_dir, "cli", "vantorel-code.1"))
    for verb, entries in pages.items():
        listed = {(name, value) for names, _ in entries for name, value in names
                  if name not in ("--help", "-h")}
        check.expect(synopsis.get(verb, set()) == listed,
                     f"man page synopsis of {verb}: {sorted(synopsis.get(verb, set()))}, "
                     f"the help: {sorted(listed)}")
    tagged = {pair for tag, _ in tags for pair in named(tag)}
    for name, value in shown.items():
        check.expect((name, value) in tagged, f"man page: no option {name} {value or ''}")
    for entries in pages.values():
        for name, default in defaults(entries).items():
            said = [text for tag, text in tags if name in dict(named(tag))]
            forms = [f"default {default}", f"Default: {default}", f"{default} (the default)"]
            check.expect(any(form in " ".join(text.split()) for text in said for form in forms),
                         f"man page: {name} without its default {default}: {said}")
    return check.done()


if __name__ == "__main__":
    sys.exit(main())
