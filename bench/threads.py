#!/usr/bin/python3
# bench/run's count of what processes cost: the CPU and the context switches
# of every thread that lives while it watches, those that end meanwhile too.
#
#   threads.py PID...
#       Watches the processes until its input closes. For each line it reads,
#       it prints one line: the monotonic clock's nanoseconds, then four
#       figures for each PID, in their order: "CPU_NS SWITCHES SEEN ENDED",
#       the CPU nanoseconds and the switches (voluntary and not) of every
#       thread it has seen, each from the thread's start, and how many
#       threads it has seen and seen end. Two such lines give the figures of
#       the time between them.
#
# Why a watch: the kernel keeps the counts of a thread in /proc only while the
# thread lives. Read at the start and the end of a window, /proc/PID/task
# loses every thread that ends inside it, and /proc/PID/status gives the main
# thread's switches alone; the whole process's own totals (getrusage) keep
# the ended threads' switches, but no other process can read them. So every
# thread is read every POLL_S and its last reading is kept once it is gone.
# What the last reading cannot hold is the end itself: the switch out of a
# thread that ends is counted after its task has left /proc, so each thread
# seen to end adds one switch. A thread that waits again between its last
# reading and its end, or that starts and ends between two readings, is
# counted short: one that runs more than once in its last POLL_S, or lives
# less than POLL_S.
import os
import select
import sys
import time

POLL_S = 0.01


def reading(pid, tid):
    """A thread's CPU nanoseconds and switches since its start, or None once
    it is gone."""
    try:
        with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
            cpu = int(f.read().split()[0])
        with open(f"/proc/{pid}/task/{tid}/status") as f:
            status = f.read()
    except (OSError, ValueError, IndexError):
        return None
    switches = sum(int(line.split()[1]) for line in status.splitlines() if line.startswith(("voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:")))
    return cpu, switches


class Process:
    def __init__(self, pid):
        self.pid = pid
        self.live = {}  # tid -> its last reading
        self.ended_cpu = 0
        self.ended_switches = 0
        self.seen = 0
        self.ended = 0

    def poll(self):
        try:
            tids = set(os.listdir(f"/proc/{self.pid}/task"))
        except OSError:
            tids = set()
        for tid in tids:
            last = reading(self.pid, tid)
            if last is None:
                continue
            if tid not in self.live:
                self.seen += 1
            self.live[tid] = last
        for tid in [tid for tid in self.live if tid not in tids]:
            cpu, switches = self.live.pop(tid)
            self.ended_cpu += cpu
            self.ended_switches += switches + 1
            self.ended += 1

    def totals(self):
        cpu = self.ended_cpu + sum(c for c, _ in self.live.values())
        switches = self.ended_switches + sum(s for _, s in self.live.values())
        return f"{cpu} {switches} {self.seen} {self.ended}"


def main(argv):
    if len(argv) < 2 or not all(arg.isdigit() for arg in argv[1:]):
        print("usage: threads.py PID...", file=sys.stderr)
        return 2
    processes = [Process(int(pid)) for pid in argv[1:]]
    next_poll = time.monotonic()
    while True:
        for process in processes:
            process.poll()
        next_poll += POLL_S
        ready, _, _ = select.select([sys.stdin], [], [], max(0.0, next_poll - time.monotonic()))
        if ready:
            if not sys.stdin.readline():
                return 0
            for process in processes:
                process.poll()
            print(time.monotonic_ns(), *(process.totals() for process in processes), flush=True)
        if next_poll < time.monotonic():
            next_poll = time.monotonic()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
