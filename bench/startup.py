#!/usr/bin/env python3
"""Start-up time of harnwick-ombrix, or of harnwick-ombrix-toolbox, beside a plain Qt window
with as many controls.

Each program is built with a probe (bench/first_paint_probe.cpp) that prints the steady clock
once its first window has been painted; the time is taken from just before the process is
started. Both run under one Xvfb server, alternately, after one warm-up run each; the
figures are medians of the runs. The toolbox runs with a fresh settings folder, as on a
first run.

usage: startup.py BUILD_DIR [RUNS] [--toolbox]
"""
import os
import tempfile
import statistics
import subprocess
import sys
import time

# The program measured, then its yardstick.
PAIRS = {
    "window": {
        "harnwick-ombrix": "bench/harnwick-ombrix-startup",
        "plain Qt window": "bench/plain-qt-startup",
    },
    "toolbox": {
        "harnwick-ombrix-toolbox": "bench/harnwick-ombrix-toolbox-startup",
        "plain Qt toolbox": "bench/plain-qt-toolbox-startup",
    },
}


def start_display():
    # -noreset: the server would otherwise reset as each program leaves, and refuse the next
    # one that connects while it does.
    reader, writer = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(writer), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
         "-noreset"],
        pass_fds=[writer], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(writer)
    with os.fdopen(reader) as numbers:
        display = ":" + numbers.readline().strip()
    return server, display


def milliseconds_to_first_paint(program, environment):
    started = time.monotonic_ns()
    result = subprocess.run([program], env=environment, capture_output=True, text=True,
                            timeout=60)
    if result.returncode != 0:
        sys.exit(f"{program} ended with status {result.returncode}:\n{result.stderr}")
    return (int(result.stdout.split()[-1]) - started) / 1e6


def main():
    arguments = [argument for argument in sys.argv[1:] if argument != "--toolbox"]
    programs = PAIRS["toolbox" if "--toolbox" in sys.argv else "window"]
    build = arguments[0]
    runs = int(arguments[1]) if len(arguments) > 1 else 10
    server, display = start_display()
    configuration = tempfile.TemporaryDirectory()
    environment = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=configuration.name)
    environment.pop("QT_QPA_PLATFORM", None)
    try:
        paths = {name: os.path.join(build, path) for name, path in programs.items()}
        for path in paths.values():
            milliseconds_to_first_paint(path, environment)
        times = {name: [] for name in paths}
        for _ in range(runs):
            for name, path in paths.items():
                times[name].append(milliseconds_to_first_paint(path, environment))
    finally:
        server.terminate()
        server.wait()
        configuration.cleanup()

    medians = {name: statistics.median(values) for name, values in times.items()}
    for name, values in times.items():
        print(f"{name:24} median {medians[name]:7.1f} ms   runs: "
              + " ".join(f"{value:.1f}" for value in values))
    program, yardstick = programs
    ratio = medians[program] / medians[yardstick]
    print(f"ratio {ratio:.3f} (goal: at most 1.15)")


if __name__ == "__main__":
    main()
