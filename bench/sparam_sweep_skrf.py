"""The job `bench/sparam_sweep.sh` times, done with scikit-rf for comparison: read a two-port
Touchstone file, compute per frequency what `ombrix sparam` writes (magnitude, dB and angle of
every parameter; VSWR, return loss, mismatch loss, R and X of the reflections; group delay of
the transmissions) and write it as csv with six significant digits.

Usage: python3 sparam_sweep_skrf.py FILE.s2p OUT.csv
"""
import sys

import numpy as np
import skrf

network = skrf.Network(sys.argv[1])
f = network.f
columns = [f]
header = ["frequency [Hz]"]
omega = 2 * np.pi * f
for i in range(2):
    for j in range(2):
        name = f"S{i + 1}{j + 1}"
        s = network.s[:, i, j]
        mag = np.abs(s)
        columns += [mag, 20 * np.log10(mag), np.angle(s, deg=True)]
        header += [f"{name} magnitude", f"{name} [dB]", f"{name} angle [deg]"]
        if i == j:
            z = network.z0[:, i].real * (1 + s) / (1 - s)
            columns += [(1 + mag) / (1 - mag), -20 * np.log10(mag),
                        -10 * np.log10(1 - mag**2), z.real, z.imag]
            header += [f"{name} VSWR", f"{name} return loss [dB]",
                       f"{name} mismatch loss [dB]", f"{name} R [ohm]", f"{name} X [ohm]"]
        else:
            columns.append(-np.gradient(np.unwrap(np.angle(s)), omega))
            header.append(f"{name} group delay [s]")
np.savetxt(sys.argv[2], np.column_stack(columns), fmt="%.6g", delimiter=",",
           header=",".join(header), comments="")
