#!/usr/bin/env python3
"""Start-up time of harnwick-ombrix beside a plain Qt window with as many controls.

Each program is built with a probe (bench/first_paint_probe.cpp) that prints the steady clock
once its first window has been painted; the time is taken from just before the process is
started. Both run under one Xvfb server, alternately, after one warm-up run each; the
figures are medians of the runs.

usage: startup.py BUILD_DIR [RUNS]
"""
import os
import statistics
import subprocess
import sys
import time

PROGRAMS = {
    "harnwick-ombrix": "bench/harnwick-ombrix-startup",
    "plain Qt window": "bench/plain-qt-startup",
}


def start_display():
    reader, writer = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(writer), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
        pass_fds=[writer], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(writer)
    with os.fdopen(reader) as numbers:
        display = ":" + numbers.readline().strip()
    return server, display


def milliseconds_to_first_paint(program, environment):
    started = time.monotonic_ns()
    result = subprocess.run([program], env=environment, capture_output=True, text=True,
                            timeout=60, check=True)
    return (int(result.stdout.split()[-1]) - started) / 1e6


def main():
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    server, display = start_display()
    environment = dict(os.environ, DISPLAY=display)
    environment.pop("QT_QPA_PLATFORM", None)
    try:
        paths = {name: os.path.join(build, path) for name, path in PROGRAMS.items()}
        for path in paths.values():
            milliseconds_to_first_paint(path, environment)
        times = {name: [] for name in paths}
        for _ in range(runs):
            for name, path in paths.items():
                times[name].append(milliseconds_to_first_paint(path, environment))
    finally:
        server.terminate()
        server.wait()

    medians = {name: statistics.median(values) for name, values in times.items()}
    for name, values in times.items():
        print(f"{name:16} median {medians[name]:7.1f} ms   runs: "
              + " ".join(f"{value:.1f}" for value in values))
    ratio = medians["harnwick-ombrix"] / medians["plain Qt window"]
    print(f"ratio {ratio:.3f} (goal: at most 1.15)")


if __name__ == "__main__":
    main()
