#!/usr/bin/python3
"""The program's frames replayed into a terminal model, cell by cell.

The program runs on a pseudo-terminal of 80x25 under a terminal description;
everything it sends goes into a pyte screen (pyte 0.8 has no REP, so the
screen here adds it, as xterm does it: the last character drawn, again). Each
case types its keys and waits until the model shows the golden page's text;
then every cell's look must be the golden's: reverse video for the
highlights, bold for the title, neither for the rest, and the normal colours
light grey on black where the description has colours. A wrong byte anywhere
(a move, a repeat count, a look switched on or left on) shows as a wrong
cell. A few small frames are also compared byte for byte with the short form
the terminal's own sequences give.

usage: frame_replay_test.py --program PATH --tests DIR
"""
import argparse
import os
import pty
import select
import signal
import struct
import sys
import termios
import time
import fcntl

import pyte

DEADLINE = 10.0
ROWS, COLUMNS = 25, 80

ESC = '\033'
KEYS = {'Enter': '\r', 'F9': ESC + '[20~', 'F10': ESC + '[21~', 'F1': ESC + 'OP', 'Esc': ESC}


class RepeatingScreen(pyte.Screen):
    """A pyte screen that takes REP (CSI n b): the last character drawn,
    n more times, in the look it was drawn in."""

    def __init__(self, columns, lines):
        super().__init__(columns, lines)
        self.last_drawn = None

    def draw(self, data):
        super().draw(data)
        if data:
            self.last_drawn = data[-1]

    def erase_in_display(self, how=0, *args, **kwargs):
        # pyte erases only the cells it has stored; a terminal erases every
        # cell, in the current background (bce) as xterm and tmux do.
        super().erase_in_display(how, *args, **kwargs)
        rows = {0: range(self.cursor.y + 1, self.lines), 1: range(self.cursor.y)}.get(how, range(self.lines))
        for y in rows:
            for x in range(self.columns):
                self.buffer[y][x] = self.cursor.attrs

    def repeat_last(self, count=1, *args, **kwargs):
        if self.last_drawn is not None:
            self.draw(self.last_drawn * max(count, 1))


class RepeatingStream(pyte.ByteStream):
    csi = dict(pyte.ByteStream.csi, b='repeat_last')


def read_golden(path):
    """The golden page: 25 rows of characters and 25 rows of marks."""
    lines = open(path, encoding='utf-8').read().split('\n')
    rows = [line[1:-1] for line in lines[1:1 + ROWS]]
    marks = [line[1:-1] for line in lines[2 + ROWS:2 + 2 * ROWS]]
    return rows, marks


class Program:
    def __init__(self, path, term, extra_env):
        env = {'PATH': os.environ.get('PATH', '/usr/bin:/bin'), 'TERM': term, 'LANG': 'C.UTF-8',
               'HOME': os.environ.get('HOME', '/tmp')}
        env.update(extra_env)
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.execve(path, [path], env)
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack('HHHH', ROWS, COLUMNS, 0, 0))
        os.kill(self.pid, signal.SIGWINCH)
        self.screen = RepeatingScreen(COLUMNS, ROWS)
        self.stream = RepeatingStream(self.screen)
        self.received = b''

    def pump(self, timeout):
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if not ready:
            return b''
        try:
            data = os.read(self.fd, 65536)
        except OSError:
            return b''
        self.received += data
        self.stream.feed(data)
        return data

    def type(self, keys):
        for key in keys:
            os.write(self.fd, KEYS.get(key, key).encode())

    def rows(self):
        return [''.join(self.screen.buffer[y][x].data for x in range(COLUMNS)) for y in range(ROWS)]

    def wait_for(self, done):
        end = time.monotonic() + DEADLINE
        while time.monotonic() < end:
            if done():
                return True
            self.pump(0.05)
        return done()

    def end(self):
        os.write(self.fd, ESC.encode())
        end = time.monotonic() + DEADLINE
        while time.monotonic() < end:
            pid, _ = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                break
            self.pump(0.05)
        else:
            os.kill(self.pid, signal.SIGKILL)
            os.waitpid(self.pid, 0)
        os.close(self.fd)


def look_fault(cell, mark, coloured):
    """What is wrong with a cell's look for its golden mark, or None."""
    want_reverse, want_bold = mark == 'R', mark == 'B'
    if cell.reverse != want_reverse:
        return 'reverse %s' % cell.reverse
    if cell.bold != want_bold:
        return 'bold %s' % cell.bold
    if coloured and (cell.fg != 'white' or cell.bg != 'black'):
        return 'colours %s on %s' % (cell.fg, cell.bg)
    if not coloured and (cell.fg != 'default' or cell.bg != 'default'):
        return 'colours %s on %s' % (cell.fg, cell.bg)
    return None


# Each case: a golden page and the keys that bring a fresh program to it.
CASES = [
    ('title', 'web/golden/title.txt', []),
    ('calculator start', 'calculator/golden/startup.txt', ['x']),
    ('calculation', 'web/golden/calculation.txt', ['x', '1', '2', '.', '5', 'Enter', '3', '+', '4', '*']),
    ('logic legend', 'web/golden/logic_legend.txt', ['x', 'F9']),
    ('division error', 'web/golden/division_error.txt', ['x', '1', 'Enter', '0', '/']),
    ('conversion', 'conversion/golden/decimal_255.txt', ['x', 'F10', '1', '2', '5', '5', 'Enter']),
    ('switched back', 'web/golden/multi_page_back.txt', ['x', '1', '2', 'F10', 'F10']),
]

# The descriptions: xterm's with REP (as in xterm itself), one without rep,
# and one without colours whose cursor cannot be hidden.
TERMS = [
    ('xterm-256color', {'XTERM_VERSION': 'XTerm(379)'}, True),
    ('tmux-256color', {}, True),
    ('xterm-mono', {}, False),
]

# Frames compared byte for byte: after the calculator's first page, the
# digit 5 (a number begins in the X field), in each description.
DIGIT_FRAMES = {
    # The footer's row ends with an erasure (EL) that leaves the cursor in the
    # X field's column: four rows up.
    'xterm-256color': ESC + '[4A 5.',
    # Without bce the footer's blanks are written out: the cursor ends
    # further right, and the absolute move is as short as any.
    'tmux-256color': ESC + '[21;53H 5.',
    # The cursor is parked on the last cell and goes back there.
    'xterm-mono': ESC + '[21;53H 5.' + ESC + '[25;80H',
}


def run_case(program_path, tests_dir, term, env, coloured, name, golden, keys):
    rows, marks = read_golden(os.path.join(tests_dir, golden))
    program = Program(program_path, term, env)
    faults = []
    try:
        program.type(keys)
        if not program.wait_for(lambda: program.rows() == rows):
            shown = program.rows()
            for y in range(ROWS):
                if shown[y] != rows[y]:
                    faults.append('row %d: %r, not %r' % (y + 1, shown[y], rows[y]))
            return faults
        for y in range(ROWS):
            for x in range(COLUMNS):
                fault = look_fault(program.screen.buffer[y][x], marks[y][x], coloured)
                if fault:
                    faults.append('row %d column %d (%r, mark %s): %s' % (
                        y + 1, x + 1, rows[y][x], marks[y][x], fault))
                    break
    finally:
        program.end()
    return faults


def run_digit_frame(program_path, tests_dir, term, env, coloured):
    rows, _ = read_golden(os.path.join(tests_dir, 'calculator/golden/startup.txt'))
    program = Program(program_path, term, env)
    try:
        program.type(['x'])
        # The whole page, and the cursor where its frame leaves it: where it
        # cannot be hidden, parked on the last cell.
        parked = lambda: coloured or (program.screen.cursor.y, program.screen.cursor.x) == (ROWS - 1, COLUMNS - 1)
        if not program.wait_for(lambda: program.rows() == rows and parked()):
            return ['no calculator page']
        before = len(program.received)
        program.type(['5'])
        program.wait_for(lambda: program.rows()[20][52:55] == ' 5.')
        want = DIGIT_FRAMES[term].encode()
        program.wait_for(lambda: len(program.received) - before >= len(want))
        got = program.received[before:]
        if got != want:
            return ['the digit frame is %r, not %r' % (got, want)]
        return []
    finally:
        program.end()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--program', required=True)
    parser.add_argument('--tests', required=True)
    arguments = parser.parse_args()
    failures = 0
    for term, env, coloured in TERMS:
        for name, golden, keys in CASES:
            faults = run_case(arguments.program, arguments.tests, term, env, coloured, name, golden, keys)
            print('%-6s %s, %s' % ('ok' if not faults else 'FAILED', term, name))
            for fault in faults[:10]:
                print('    ' + fault)
            failures += bool(faults)
        faults = run_digit_frame(arguments.program, arguments.tests, term, env, coloured)
        print('%-6s %s, the digit frame byte for byte' % ('ok' if not faults else 'FAILED', term))
        for fault in faults:
            print('    ' + fault)
        failures += bool(faults)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
