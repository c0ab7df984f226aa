#!/usr/bin/env python3
"""Runs a tour of every screen under strace and checks where the program reads and writes.

    scripts/file_access_tour.py [--program build/app/varendal] [--disc build/sample-disc]
                                [--tour scripts/tours/every_screen.drive] [--trace FILE]

The program may read its disc folders, its private directory (the scratch files and the
single-copy lock, under $XDG_RUNTIME_DIR, here a fresh temporary folder), its own folder
(where it looks for the sample disc), its settings file (under $XDG_CONFIG_HOME, here a
fresh temporary folder too, and that one path only) and the system's own files (shared
libraries, the substitute face, /proc and /sys); it may write only in its private directory.
Anything else is listed and the script ends with status 1. Status 77 when strace is missing.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# What every program on the system reads as it starts and runs: the loader and its cache,
# libraries, locale and font files, the kernel's own views.
SYSTEM_READS = (
    "/etc/ld.so.cache", "/etc/ld.so.preload", "/etc/selinux/", "/etc/gcrypt/", "/etc/gnutls/", "/etc/localtime",
    "/lib/", "/lib64/", "/usr/lib/", "/usr/lib64/", "/usr/share/fonts/", "/usr/share/locale/",
    "/usr/share/zoneinfo/", "/proc/", "/sys/devices/system/", "/sys/fs/selinux", "/selinux",
    "/dev/null", "/dev/urandom", "/dev/shm/",
)
WRITE_FLAGS = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND")
CHANGING_CALLS = ("mkdir", "mkdirat", "unlink", "unlinkat", "rmdir", "rename", "renameat", "renameat2",
                  "link", "linkat", "symlink", "symlinkat", "chmod", "fchmodat", "truncate", "utimensat",
                  "chown", "fchownat", "mknod", "mknodat", "creat")
CALL = re.compile(r'^(?:\[pid\s+)?(\d+)\]?\s+(\w+)\((.*)$')
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')


def under(path, folder):
    folder = folder.rstrip("/")
    return path == folder or path.startswith(folder + "/")


def paths_of(call, args):
    """The path arguments of one traced call (the first one, or both of a rename or link)."""
    found = QUOTED.findall(args)
    if call == "execve":
        return found[:1]
    if call in ("readlink", "readlinkat"):
        return found[:1]
    if call.startswith(("rename", "link", "symlink")):
        return found[:2]
    return found[:1]


def judge(trace_lines, allowed_reads, allowed_exact, private_dir, cwd):
    reads, writes, problems = {}, {}, []
    for line in trace_lines:
        match = CALL.match(line)
        if not match:
            continue
        _, call, args = match.groups()
        writing = call in CHANGING_CALLS or (call.startswith("open") and any(f in args for f in WRITE_FLAGS))
        for path in paths_of(call, args):
            if path == "":
                continue  # a call on an open descriptor (AT_EMPTY_PATH)
            path = os.path.normpath(os.path.join(cwd, path))
            if writing:
                ok = under(path, private_dir) or path == "/dev/null"
                writes[path] = writes.get(path, 0) + 1
                if not ok:
                    problems.append(f"writes outside the private directory: {call} {path}")
            else:
                ok = (path in allowed_exact or any(under(path, folder) for folder in allowed_reads) or
                      any(path.startswith(prefix) or path == prefix.rstrip("/") for prefix in SYSTEM_READS))
                reads[path] = reads.get(path, 0) + 1
                if not ok:
                    problems.append(f"reads outside its folders: {call} {path}")
    return reads, writes, sorted(set(problems))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", default=os.path.join(ROOT, "build/app/varendal"))
    parser.add_argument("--disc", default=os.path.join(ROOT, "build/sample-disc"))
    parser.add_argument("--tour", default=os.path.join(ROOT, "scripts/tours/every_screen.drive"))
    parser.add_argument("--trace", help="keep strace's output in this file")
    options = parser.parse_args()
    if shutil.which("strace") is None:
        print("strace is not installed (apt-get install strace)", file=sys.stderr)
        return 77

    program = os.path.realpath(options.program)
    disc = os.path.realpath(options.disc)
    with tempfile.TemporaryDirectory() as scratch:
        runtime = os.path.join(scratch, "runtime")
        os.mkdir(runtime, 0o700)
        trace = options.trace or os.path.join(scratch, "trace.txt")
        config = os.path.join(scratch, "config")
        settings = os.path.join(config, "varendal", "varendal.conf")
        os.makedirs(os.path.dirname(settings))
        with open(settings, "w", encoding="utf-8") as written:
            written.write("# the file-access tour's settings: none, the file is only read\n")
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=config)
        env.pop("SDL_AUDIODRIVER", None)
        with open(options.tour, "rb") as tour:
            run = subprocess.run(["strace", "-f", "-qq", "-e", "trace=file", "-o", trace, program, "--drive",
                                  "--no-fallback", "--disc", disc, "--seed", "1"],
                                 stdin=tour, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, timeout=600)
        out = run.stdout.decode("utf-8", "replace")
        with open(trace, encoding="utf-8", errors="replace") as traced:
            lines = traced.readlines()
        # The runtime folder itself is looked at as the private directory is made in it, and a
        # library looks there for the session bus.
        allowed = [disc, os.path.join(runtime, "varendal"), program, os.path.dirname(program)]
        allowed_exact = [runtime, os.path.join(runtime, "bus"), settings]
        # Where the sample disc of an installed program lies (../share/varendal/sample-disc from
        # its folder) is looked at, whether or not it is there.
        allowed_exact.append(os.path.join(os.path.dirname(os.path.dirname(program)), "share", "varendal", "sample-disc"))
        reads, writes, problems = judge(lines, allowed, allowed_exact, os.path.join(runtime, "varendal"),
                                        os.getcwd())
        left = sorted(set(os.listdir(os.path.join(runtime, "varendal"))) - {"varendal.lock"}) \
            if os.path.isdir(os.path.join(runtime, "varendal")) else []

    screens = sorted(set(re.findall(r"^\d+ open (\S+)$", out, re.M)))
    errors = re.findall(r"^\d+ error .*$", out, re.M)
    on_disc = sum(1 for path in reads if under(path, disc))
    print(f"screens opened: {len(screens)} ({' '.join(screens)})")
    print(f"paths read: {len(reads)} ({on_disc} on the disc); paths written or changed: {len(writes)}")
    print(f"file calls traced: {len(lines)}; error lines: {len(errors)}; scratch files left: {len(left)}")
    for problem in problems:
        print("PROBLEM", problem)
    for error in errors:
        print("PROBLEM", error)
    if left:
        print("PROBLEM scratch files left:", " ".join(left))
    if run.returncode != 0:
        print(f"PROBLEM the program ended with status {run.returncode}: {run.stderr.decode()[-2000:]}")
    if not out.rstrip().endswith(" end"):
        print("PROBLEM the tour did not reach its end")
    failed = problems or errors or left or run.returncode != 0 or not out.rstrip().endswith(" end")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
