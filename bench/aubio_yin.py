"""aubio's YIN (C) over the pitch benchmark's windows, timed call by call.

Reads JSON on stdin: {"tolerance", "minCalls", "minSeconds", "cases": [{"samples",
"sampleRate"}]}. Writes JSON on stdout: aubio's version and, per case, the
detected frequency and every call's cost in ms. Needs Debian's python3-aubio (run with /usr/bin/python3).
"""
import json
import sys
import time

import aubio
import numpy

WARM_UP_CALLS = 10


def time_case(case, tolerance, min_calls, min_seconds):
    window = numpy.array(case["samples"], dtype=numpy.float32)
    size = len(window)
    # Hop = window length: every call analyses exactly this window.
    detector = aubio.pitch("yin", size, size, case["sampleRate"])
    detector.set_unit("Hz")
    detector.set_tolerance(tolerance)
    for _ in range(WARM_UP_CALLS):
        detector(window)
    ms_per_call = []
    deadline = time.perf_counter() + min_seconds
    while len(ms_per_call) < min_calls or time.perf_counter() < deadline:
        start = time.perf_counter_ns()
        detector(window)
        ms_per_call.append((time.perf_counter_ns() - start) / 1e6)
    return {"frequency": float(detector(window)[0]), "msPerCall": ms_per_call}


def main():
    request = json.load(sys.stdin)
    results = [
        time_case(case, request["tolerance"], request["minCalls"], request["minSeconds"])
        for case in request["cases"]
    ]
    json.dump({"version": aubio.version, "cases": results}, sys.stdout)


if __name__ == "__main__":
    main()
