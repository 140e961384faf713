# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""Orca, the screen reader, run for a test: started with its debug output on a pty, so that it
arrives line by line, and read back as what it spoke (the SPEECH OUTPUT records) and where it
saw the focus. Shared by the Orca tests; they run it on the bus, X server and speech server that
atspi.sh, xvfb.sh and speech.sh start."""
import os
import pty
import re
import select
import subprocess
import time

RECORD = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)$")
STAMPED = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
CONTINUED = " " * 18  # Orca indents the further lines of a record
# The record's text ends at the quote before the voice Orca spoke it in.
VOICE = re.compile(r"^(.*)'(?: voice=\S+)? ?\{.*\}$", re.DOTALL)
FOCUS = re.compile(r"EVENT MANAGER: locusOfFocus: (.*) activeScript:")


class Orca:
    """Orca running on a pty, and what it has written so far. A wait that runs out, or Orca
    ending, raises AssertionError."""

    def __init__(self):
        self.master, slave = pty.openpty()
        # /dev/stdout is the pty: Orca opens its debug file line-buffered. Its own words in
        # English, whatever the machine's locale.
        self.process = subprocess.Popen(
            ["/usr/bin/orca", "--debug-file=/dev/stdout"],
            stdin=subprocess.DEVNULL, stdout=slave, stderr=slave, start_new_session=True,
            env=dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE=""))
        os.close(slave)
        self.lines = []
        self.partial = b""

    def pump(self, seconds):
        ready, _, _ = select.select([self.master], [], [], seconds)
        if not ready:
            return
        try:
            data = os.read(self.master, 1 << 16)
        except OSError:  # Orca closed the pty
            data = b""
        if not data:
            if self.process.poll() is not None:
                raise AssertionError("Orca ended with status %s" % self.process.returncode)
            return
        *complete, self.partial = (self.partial + data).split(b"\n")
        self.lines += [line.decode("utf-8", "replace").rstrip("\r") for line in complete]

    def spoken(self):
        """The texts of the SPEECH OUTPUT records so far, in order."""
        records = []
        current = None
        for line in self.lines:
            match = RECORD.match(line)
            if match:
                if current is not None:
                    records.append(current)
                current = match.group(1)
            elif current is not None and line.startswith(CONTINUED) and not STAMPED.match(line):
                current += "\n" + line[len(CONTINUED):]
            elif current is not None:
                records.append(current)
                current = None
        if current is not None:
            records.append(current)
        texts = []
        for record in records:
            match = VOICE.match(record)
            texts.append(match.group(1) if match else record)
        return texts

    def focus(self):
        """Where Orca saw the focus, each time it moved, as its debug output names the object."""
        return [m.group(1) for m in map(FOCUS.search, self.lines) if m]

    def wait_for(self, what, condition, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if condition():
                return
            self.pump(0.2)
        if condition():
            return
        raise AssertionError("waited %d s for %s" % (seconds, what))

    def wait_started(self, seconds=60):
        """Waits for the last thing Orca does before it waits for events."""
        self.wait_for("Orca to start",
                      lambda: any("ORCA: Starting registry" in line for line in self.lines),
                      seconds)

    def settle(self, seconds):
        """Reads what Orca writes until it has written nothing for `seconds`."""
        count = -1
        while count != len(self.lines):
            count = len(self.lines)
            end = time.monotonic() + seconds
            while time.monotonic() < end:
                self.pump(end - time.monotonic())

    def report(self):
        """Orca's last lines and all it said, for a failure's message."""
        return "Orca's last lines:\n%s\nOrca said: %r" % ("\n".join(self.lines[-40:]),
                                                           self.spoken())

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        os.close(self.master)


def same(spoken, message):
    """Orca marks the end of a phrase that ends in a letter with a full stop."""
    return spoken in (message, message + ".")


def key_echo(text):
    """Orca's echo of a key typed: a digit, Return or a function key."""
    return re.fullmatch(r"return|\d|F\d+", text.strip()) is not None
