#!/usr/bin/python3
"""The program's web page in headless Chromium, driven by Selenium.

Loads tallywick.html from disk and checks what the page shows against the
golden pages of the scripted back-end (tests/web/browser_pages.txt), the key
table with real key events (tests/web/browser_keys.txt), the end and the
restart, the start mode from the address, and memory over many switches and
errors.  The benchmark figures and the README picture come from here too.

Exit status 77 (skipped) when the page or the browser is not there, unless
CI=true: then that is a failure.

  browser_test.py --page build/web/tallywick.html [--bench FILE] [--picture FILE]
"""

import argparse
import json
import os
import statistics
import sys
import tempfile
import time
import unittest

SKIPPED = 77
HERE = os.path.dirname(os.path.abspath(__file__))
TESTS = os.path.dirname(HERE)
ROWS, COLUMNS = 25, 80
DEADLINE = 20.0  # seconds to wait for what a test expects

ARGS = None


def refuse(reason):
    """The browser tests cannot run here: skipped, or under CI a failure."""
    if os.environ.get('CI') == 'true':
        print('browser tests cannot be set up: %s' % reason, file=sys.stderr)
        sys.exit(1)
    print('browser tests skipped: %s' % reason)
    sys.exit(SKIPPED)


try:
    from selenium import webdriver
    from selenium.common.exceptions import WebDriverException
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
except ImportError:
    webdriver = None


def table_rows(name):
    """The rows of a table file of tests/web, split at blanks."""
    with open(os.path.join(HERE, name), encoding='utf-8') as file:
        return [line.split() for line in file if line.strip() and not line.startswith('#')]


# --- presses as Selenium sends them -----------------------------------------

if webdriver is not None:
    NAMED_KEYS = {
        'Enter': Keys.RETURN, 'KeypadEnter': Keys.ENTER, 'Tab': Keys.TAB,
        'Backspace': Keys.BACKSPACE, 'Escape': Keys.ESCAPE, 'Delete': Keys.DELETE,
        'Insert': Keys.INSERT, 'Home': Keys.HOME, 'End': Keys.END,
        'PageUp': Keys.PAGE_UP, 'PageDown': Keys.PAGE_DOWN,
        'ArrowUp': Keys.ARROW_UP, 'ArrowDown': Keys.ARROW_DOWN,
        'ArrowLeft': Keys.ARROW_LEFT, 'ArrowRight': Keys.ARROW_RIGHT,
        'Space': Keys.SPACE, 'Shift': Keys.SHIFT, 'Control': Keys.CONTROL,
        'Alt': Keys.ALT, 'Keypad7': Keys.NUMPAD7, 'Keypad.': Keys.DECIMAL,
        'Keypad+': Keys.ADD, 'Keypad-': Keys.SUBTRACT, 'Keypad*': Keys.MULTIPLY,
        'Keypad/': Keys.DIVIDE,
    }
    NAMED_KEYS.update({'F%d' % n: getattr(Keys, 'F%d' % n) for n in range(1, 13)})
    MODIFIERS = [('Shift+', Keys.SHIFT), ('Ctrl+', Keys.CONTROL), ('Alt+', Keys.ALT),
                 ('Meta+', Keys.META)]


def selenium_press(written):
    """(modifier keys, key) for a press as browser_keys.txt writes it; None
    for a key WebDriver cannot send (CapsLock, a dead key, media keys)."""
    modifiers = []
    found = True
    while found and len(written) > 1:
        found = False
        for prefix, key in MODIFIERS:
            if written.startswith(prefix) and len(written) > len(prefix):
                modifiers.append(key)
                written = written[len(prefix):]
                found = True
    if written in NAMED_KEYS:
        return modifiers, NAMED_KEYS[written]
    if len(written) == 1:
        return modifiers, written
    return None


# --- golden pages ------------------------------------------------------------

def read_golden(spec):
    """(25 text rows, 25 rows of colour marks) of a golden page under tests/."""
    with open(os.path.join(TESTS, spec), encoding='utf-8') as file:
        lines = file.read().split('\n')
    rows = [line[1:-1] for line in lines if line.startswith('|')]
    return rows[:ROWS], rows[ROWS:2 * ROWS]


# What the page shows: each cell's character and its colours as the marks of
# the golden pages (. 7 on 0, R 0 on 7, B 15 on 0).
READ_PAGE = """
const marks = {'rgb(170, 170, 170)/rgb(0, 0, 0)': '.', 'rgb(0, 0, 0)/rgb(170, 170, 170)': 'R',
               'rgb(255, 255, 255)/rgb(0, 0, 0)': 'B'};
const text = [], colours = [];
for (const row of document.querySelectorAll('#screen > div')) {
  let t = '', c = '';
  for (const cell of row.children) {
    const style = getComputedStyle(cell);
    t += cell.textContent;
    c += marks[style.color + '/' + style.backgroundColor] || '?';
  }
  text.push(t);
  colours.push(c);
}
return [text, colours];
"""


class PageTest(unittest.TestCase):
    driver = None

    @classmethod
    def setUpClass(cls):
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for flag in ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update',
                     '--disable-sync', '--window-size=1000,640',
                     '--user-data-dir=' + tempfile.mkdtemp(prefix='tallywick-chromium-')]:
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument('--no-sandbox')  # Chromium will not start as root without it
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        cls.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)

    @classmethod
    def tearDownClass(cls):
        if cls.driver is not None:
            cls.driver.quit()

    def tearDown(self):
        # A failed request, a script error or an abort of the program shows here.
        errors = [entry['message'] for entry in self.driver.get_log('browser')
                  if entry['level'] == 'SEVERE']
        self.assertEqual(errors, [], 'the page reported errors')

    # --- helpers ---------------------------------------------------------------

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait_for(self, what, condition):
        deadline = time.monotonic() + DEADLINE
        while not condition():
            if time.monotonic() > deadline:
                self.fail('waited %g s for %s' % (DEADLINE, what))
            time.sleep(0.02)

    def open(self, query=''):
        self.driver.get('file://' + os.path.abspath(ARGS.page) + ('' if query == '-' else query))
        self.wait_for('the first page', lambda: self.js(
            'return typeof TallywickPage == "object" && TallywickPage.test.firstFrameAt !== null'
            ' && TallywickPage.waiting()'))

    def keys_produced(self):
        return self.js('return TallywickPage.test.keysProduced')

    def cell(self, row, column):
        return self.driver.find_elements('css selector', '#screen > div')[row - 1] \
            .find_elements('css selector', 'span')[column - 1]

    def press(self, *written, wait=True):
        """Real key events, one press at a time, and "Click:row,column" a
        left-button press on that cell; then waits until the program has taken
        each key and waits again."""
        if any(press.startswith('Click:') for press in written):
            for press in written:
                if press.startswith('Click:'):
                    row, column = map(int, press[len('Click:'):].split(','))
                    clicks = self.js('return TallywickPage.test.clicks.length')
                    ActionChains(self.driver).move_to_element(self.cell(row, column)).click().perform()
                    self.wait_for('the click taken', lambda: self.js(
                        'return TallywickPage.test.clicks.length > arguments[0] && TallywickPage.waiting()',
                        clicks))
                else:
                    self.press(press, wait=wait)
            return
        before = self.keys_produced()
        actions = ActionChains(self.driver)
        for press in written:
            modifiers, key = selenium_press(press)
            for modifier in modifiers:
                actions.key_down(modifier)
            actions.send_keys(key)
            for modifier in reversed(modifiers):
                actions.key_up(modifier)
        actions.perform()
        if wait:
            self.wait_until_taken(before + len(written))

    def wait_until_taken(self, count):
        self.wait_for('%d keys taken' % count, lambda: self.js(
            'return TallywickPage.test.keysProduced >= arguments[0] && TallywickPage.waiting()', count))

    def shown(self):
        return self.js(READ_PAGE)

    def assert_page(self, golden, name):
        text, colours = self.shown()
        want_text, want_colours = golden
        for row in range(ROWS):
            self.assertEqual(text[row], want_text[row], '%s: text of row %d' % (name, row + 1))
            self.assertEqual(colours[row], want_colours[row], '%s: colours of row %d' % (name, row + 1))

    def status(self):
        return self.js('return document.getElementById("status").textContent')

    def heap(self):
        """(allocator bytes in use in the WebAssembly heap, JavaScript heap
        bytes in use after a collection)."""
        self.driver.execute_cdp_cmd('HeapProfiler.collectGarbage', {})
        js_heap = self.driver.execute_cdp_cmd('Runtime.getHeapUsage', {})['usedSize']
        return self.js('return TallywickPage.heapInUse()'), js_heap


class BrowserTest(PageTest):

    def test_pages_match_the_golden_pages_of_the_scripted_back_end(self):
        for row in table_rows('browser_pages.txt'):
            name, golden, address, keys = row[0], row[1], row[2], row[3:]
            with self.subTest(name):
                self.open(address)
                if keys:
                    self.press(*keys)
                self.assert_page(read_golden(golden), name)

    def test_each_press_gives_its_key_code_and_the_programs_keys_stay_with_the_page(self):
        cases = [(press, code) for press, code in table_rows('browser_keys.txt')
                 if selenium_press(press) is not None and code != '27']  # Esc would end the run
        self.open()
        self.js('TallywickPage.test.keys = []; window.kept = [];'
                'window.addEventListener("keydown", (e) => kept.push([e.key, e.defaultPrevented]));')
        for press, _ in cases:
            self.press(press, wait=False)
        expected = [code for _, code in cases if code != 'none']
        self.wait_until_taken(len(expected))
        self.assertEqual(self.js('return TallywickPage.test.keys'), expected)
        kept = dict((key, prevented) for key, prevented in self.js('return kept'))
        for key in ['F1', 'F3', 'F5', 'F10', 'Tab', 'Enter', 'Backspace', '/']:
            self.assertTrue(kept[key], '%s is kept from the browser' % key)
        for key in ['Shift', 'Control', 'Meta']:
            self.assertFalse(kept[key], '%s is left to the browser' % key)
        self.assertEqual(self.js('return TallywickPage.test.starts'), 1, 'F5 did not reload the page')
        self.assertGreater(self.js('return TallywickPage.test.beeps'), 0, 'the unknown keys rang the bell')

    # Zoom, moving between tabs, the developer tools and full screen.
    BROWSER_OWN_KEYS = ['Ctrl+-', 'Ctrl+=', 'Ctrl++', 'Ctrl+0', 'Ctrl+Tab', 'Ctrl+Shift+Tab',
                        'Ctrl+PageUp', 'Ctrl+PageDown', 'Ctrl+Shift+I', 'Ctrl+Shift+J',
                        'Ctrl+Shift+C', 'F12', 'F11']

    def test_the_browsers_own_keys_are_left_to_the_browser_and_change_nothing(self):
        self.open()
        self.press('x', '1', '2', '3')
        typed = self.shown()
        self.open()
        self.press('x', '1', '2')
        self.js('window.kept = []; window.addEventListener("keydown", (e) => {'
                '  if (!["Shift", "Control", "Alt"].includes(e.key)) kept.push([e.key, e.defaultPrevented]); });')
        produced, beeps = self.keys_produced(), self.js('return TallywickPage.test.beeps')
        for press in self.BROWSER_OWN_KEYS:
            self.press(press, wait=False)
        self.wait_for('each press seen', lambda: len(self.js('return kept')) == len(self.BROWSER_OWN_KEYS))
        kept = self.js('return kept')
        for press, (key, prevented) in zip(self.BROWSER_OWN_KEYS, kept):
            self.assertFalse(prevented, '%s (%s) is left to the browser' % (press, key))
        self.assertEqual(self.keys_produced(), produced, 'no key reached the program')
        self.press('3')
        self.assertEqual(self.shown(), typed, 'the page is as if only x 1 2 3 were typed')
        self.assertEqual(self.js('return TallywickPage.test.beeps'), beeps)

    def test_esc_ends_the_program_and_a_key_or_a_click_starts_it_again(self):
        self.open()
        title = self.shown()
        self.press('x', '1', 'Escape')
        self.wait_for('the end said', lambda: 'Tallywick has ended.' in self.status())
        text, colours = self.shown()
        self.assertEqual(text, [' ' * COLUMNS] * ROWS)
        self.press('7', wait=False)
        self.wait_for('the title again', lambda: self.shown() == title)
        self.assertEqual(self.status(), '')
        self.assertEqual(self.js('return TallywickPage.test.starts'), 2)
        self.press('x', 'Escape')
        self.wait_for('the end said', lambda: 'Tallywick has ended.' in self.status())
        ActionChains(self.driver).move_to_element(
            self.driver.find_element('id', 'screen')).click().perform()
        self.wait_for('the title after a click', lambda: self.shown() == title)
        self.assertEqual(self.js('return TallywickPage.test.starts'), 3)

    def test_keep_keeps_the_registers_in_the_pages_storage_across_a_reload(self):
        self.open('?keep')
        self.js('localStorage.removeItem("tallywick-registers")')
        self.open('?keep')
        self.press('x', '2', 'Enter', '3', '+')
        stored = self.js('return localStorage.getItem("tallywick-registers")')
        self.assertTrue(stored.startswith('tallywick registers 1\n'), stored)
        self.assertIn('\nX        +A0000000000000 83 5\n', stored)
        self.open('?keep')
        self.press('x')
        self.assertEqual(self.shown()[0][20][51:54], ' 5.')
        self.open()
        self.press('x')
        self.assertEqual(self.shown()[0][20][51:54], ' 0.')
        self.js('localStorage.removeItem("tallywick-registers")')

    def test_a_left_button_press_reports_the_cell_under_it(self):
        self.open()
        self.press('x')
        text, _ = self.shown()
        for row, column in [(1, 1), (25, 80), next((r + 1, line.index('AF4') + 1)
                                                   for r, line in enumerate(text) if 'AF4' in line)]:
            ActionChains(self.driver).move_to_element(self.cell(row, column)).click().perform()
            self.wait_for('the press reported', lambda: self.js(
                'return TallywickPage.test.clicks.length > 0 && TallywickPage.waiting()'))
            self.assertEqual(self.js('return TallywickPage.test.clicks.splice(0)'), [[row, column]])

    def test_the_page_fits_the_window_and_asks_the_network_nothing(self):
        try:
            for width, height in [(1000, 640), (640, 900), (1600, 420)]:
                self.driver.set_window_size(width, height)
                self.open()
                fits = self.js('const e = document.documentElement, s = document.getElementById("screen").getBoundingClientRect();'
                               'return [e.scrollWidth <= innerWidth, e.scrollHeight <= innerHeight,'
                               '        s.width >= innerWidth * 0.8 || s.height >= innerHeight * 0.8]')
                self.assertEqual(fits, [True, True, True], 'at %dx%d' % (width, height))
                fetched = self.js('return performance.getEntriesByType("resource").map((r) => r.name)')
                self.assertEqual([name for name in fetched if not name.startswith('data:')], [])
        finally:
            self.driver.set_window_size(1000, 640)

    # --- a phone: the key pad ---------------------------------------------------

    # The same keys tapped on the pad (its labels; a list: a modifier, then
    # the key it holds for) and typed: the title's key, a sum, a memory
    # store, a subtraction, Alt-F4 (absolute value), F9, F10 and a conversion
    # from hexadecimal with its complement.
    PAD_TAPS = [('0', '0'), ('1', '1'), ('2', '2'), ('Enter', 'Enter'), ('3', '3'), ('+', '+'),
                ('F1', 'F1'), ('3', '3'), ('4', '4'), ('\u2212', '-'), (['Alt', 'F4'], 'Alt+F4'),
                ('\u00d7', '*'), ('F9', 'F9'), ('F10', 'F10'), ('2', '2'), ('F', 'F'), ('F', 'F'),
                ('Enter', 'Enter'), ('5', '5')]

    def emulate_phone(self, width, height):
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': 3, 'mobile': True})
        self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})

    def emulate_desktop(self):
        self.driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
        self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})

    def tap(self, x, y):
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [{'x': x, 'y': y}]})
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})

    def tap_pad(self, label):
        """A tap on the pad's key of that label; then waits until the program
        has taken it, unless it is a modifier."""
        before = self.keys_produced()
        x, y = self.js("""
            const key = [...document.querySelectorAll('#pad button')].find((b) => b.textContent === arguments[0]);
            const box = key.getBoundingClientRect();
            return [box.left + box.width / 2, box.top + box.height / 2];""", label)
        self.tap(x, y)
        if label not in ('Shift', 'Ctrl', 'Alt'):
            self.wait_until_taken(before + 1)

    def layout(self):
        """The boxes of the grid, the pad and the window, and whether the pad shows."""
        return self.js("""
            const box = (id) => { const b = document.getElementById(id).getBoundingClientRect();
                                  return [b.left, b.top, b.right, b.bottom]; };
            return {screen: box('screen'), pad: box('pad'), window: [0, 0, innerWidth, innerHeight],
                    padShown: getComputedStyle(document.getElementById('pad')).display !== 'none',
                    fontSize: parseFloat(document.body.style.fontSize)};""")

    def assert_inside_and_apart(self, layout, what):
        inside = lambda box, outer: (box[0] >= outer[0] - 0.5 and box[1] >= outer[1] - 0.5 and
                                     box[2] <= outer[2] + 0.5 and box[3] <= outer[3] + 0.5)
        screen, pad = layout['screen'], layout['pad']
        self.assertTrue(inside(screen, layout['window']), '%s: the grid is inside the window' % what)
        self.assertTrue(inside(pad, layout['window']), '%s: the pad is inside the window' % what)
        apart = pad[0] >= screen[2] or pad[2] <= screen[0] or pad[1] >= screen[3] or pad[3] <= screen[1]
        self.assertTrue(apart, '%s: the pad does not cover the grid' % what)

    def test_on_a_phone_the_pad_shows_apart_from_the_grid_and_a_tap_is_the_key_typed(self):
        try:
            for width, height, smallest_font in [(390, 844, 7.5), (844, 390, 11)]:
                self.emulate_phone(width, height)
                self.open()
                layout = self.layout()
                self.assertTrue(layout['padShown'], 'a touch screen shows the pad at %dx%d' % (width, height))
                self.assert_inside_and_apart(layout, '%dx%d' % (width, height))
                self.assertGreaterEqual(layout['fontSize'], smallest_font, 'the text at %dx%d' % (width, height))
            self.emulate_phone(390, 844)
            self.open()
            self.press(*[typed for _, typed in self.PAD_TAPS])
            typed = self.shown()
            self.open()
            for taps, _ in self.PAD_TAPS:
                for label in taps if isinstance(taps, list) else [taps]:
                    self.tap_pad(label)
            self.assertEqual(self.shown(), typed, 'the taps gave the page the typed keys gave')
            self.assertEqual(self.js('return document.querySelectorAll(\'#pad [aria-pressed="true"]\').length'), 0,
                             'a modifier holds for one key only')
        finally:
            self.emulate_desktop()

    def test_elsewhere_the_pad_is_behind_the_keys_button_and_sends_the_keys(self):
        self.open()
        self.assertFalse(self.layout()['padShown'])
        self.driver.find_element('id', 'pad-toggle').click()
        layout = self.layout()
        self.assertTrue(layout['padShown'])
        self.assert_inside_and_apart(layout, 'the pad shown')
        self.js('TallywickPage.test.keys = []')
        # The title's key, 7, Shift-Tab, Ctrl-0 (the browser's: no key) and Delete.
        for label in ['0', '7', 'Shift', 'Tab', 'Ctrl', '0', 'Del']:
            self.driver.find_element('xpath', '//div[@id="pad"]/button[text()="%s"]' % label).click()
        self.wait_for('the keys taken', lambda: len(self.js('return TallywickPage.test.keys')) >= 4
                      and self.js('return TallywickPage.waiting()'))
        self.assertEqual(self.js('return TallywickPage.test.keys'), ['48', '55', '0;15', '0;83'])
        self.driver.find_element('id', 'pad-toggle').click()
        self.assertFalse(self.layout()['padShown'])

    # --- a screen reader ------------------------------------------------------

    # Keys, and what the live region says after the last of them: what that
    # key changed.
    SPOKEN = [
        ([], 'Tallywick. Press any key to continue'),
        (['x'], 'Calculator Program. math keys. X 0'),
        (['x', '1', '2'], '12'),
        (['x', '1', '2', 'Enter', '3', '+'], 'X 15'),
        (['x', '2', 'Enter', '3', '/'], 'X 0.6666666666666667'),
        (['x', '1', 'Enter', '0', '/'], 'X 0. Division by Zero'),
        (['x', '7', 'F1'], 'Store in memory 1 to 6. X 7'),
        (['x', '7', 'F1', '3'], 'M3 7'),
        (['x', 'F9'], 'logic keys'),
        (['x', 'F10'], 'Conversion Program. Enter Choice'),
        (['x', 'F10', '2'], 'Enter Hexadecimal Number (0 to FFFFF)'),
        (['x', 'F10', '2', 'F', 'F', 'Enter'],
         'Enter Choice. Decimal: 255, Hexadecimal: FF, Binary: 11111111, Octal: 377'),
        (['x', 'F10', '1', '2', '0', '0', '0', '0', '0', '0', 'Enter'], 'Enter Choice. Out of Range'),
        (['x', 'F10', 'F10'], 'Calculator Program'),
    ]

    def spoken(self):
        return self.js('return document.getElementById("spoken").textContent')

    def test_the_live_region_says_what_each_key_changed(self):
        self.open()
        self.assertEqual(self.js('return document.getElementById("spoken").getAttribute("aria-live")'), 'polite')
        self.assertEqual(self.js('return [...document.querySelectorAll("#screen > div")]'
                                 '.every((row) => row.getAttribute("aria-hidden") === "true")'), True,
                         'the grid of characters is hidden from assistive technology')
        for keys, words in self.SPOKEN:
            with self.subTest(' '.join(keys)):
                self.open()
                if keys:
                    self.press(*keys)
                self.assertEqual(self.spoken(), words)

    # --- copying ---------------------------------------------------------------

    def clipboard(self):
        return self.driver.execute_async_script(
            'const done = arguments[0]; navigator.clipboard.readText().then(done, (e) => done("refused: " + e));')

    def copied_by(self, action):
        """The clipboard's text after `action`, which changes nothing on the
        page: the grid, the keys given and the bell stay as they were."""
        self.driver.execute_async_script(
            'const done = arguments[0]; navigator.clipboard.writeText("nothing copied").then(done, done);')
        before = self.shown(), self.keys_produced(), self.js('return TallywickPage.test.beeps')
        copies = self.js('return TallywickPage.test.copies.length')
        action()
        self.wait_for('the copy', lambda: self.js('return TallywickPage.test.copies.length') > copies
                      or self.clipboard() != 'nothing copied')
        self.assertEqual((self.shown(), self.keys_produced(), self.js('return TallywickPage.test.beeps')), before)
        return self.clipboard()

    def right_click(self, row, column):
        return lambda: ActionChains(self.driver).context_click(self.cell(row, column)).perform()

    def pad_copy(self):
        return lambda: self.js('[...document.querySelectorAll("#pad button")]'
                               '.find((b) => b.textContent === "Copy").click()')

    def test_a_right_click_on_a_value_and_the_pads_copy_key_copy_its_plain_text(self):
        self.driver.execute_cdp_cmd('Browser.grantPermissions', {
            'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
        self.open()
        # X = 4; level 1 = 4, level 2 = 2/3; M1 = 2/3, shown as a single.
        self.press('x', '2', 'Enter', '3', '/', 'F1', '1', '4', 'Enter')
        for what, action, text in [
                ('the X field', self.right_click(21, 60), '4'),
                ('stack level 2', self.right_click(13, 60), '0.6666666666666667'),
                ('memory M1, label and all', self.right_click(5, 3), '0.6666666666666667'),
                ('the pad on the calculator', self.pad_copy(), '4')]:
            self.assertEqual(self.copied_by(action), text, what)
        self.press('5', '.', '2')
        self.assertEqual(self.copied_by(self.pad_copy()), '5.2', 'the number being typed')
        self.press('Enter', 'F10', '2', 'F', 'F', 'Enter')
        for what, action, text in [
                ('the decimal result', self.right_click(15, 25), '255'),
                ('the binary result', self.right_click(15, 60), '11111111'),
                ('the hexadecimal result', self.right_click(17, 27), 'FF'),
                ('the pad on the conversion screen', self.pad_copy(),
                 'Decimal: 255\nHexadecimal: FF\nBinary: 11111111\nOctal: 377\n')]:
            self.assertEqual(self.copied_by(action), text, what)
        # Off every field: nothing is copied, nothing changes.
        self.driver.execute_async_script(
            'const done = arguments[0]; navigator.clipboard.writeText("nothing copied").then(done, done);')
        copies = self.js('return TallywickPage.test.copies.length')
        self.press('F10')  # a key after the click shows it was taken and did nothing
        self.right_click(1, 1)()
        self.press('F10')
        self.assertEqual(self.js('return TallywickPage.test.copies.length'), copies)
        self.assertEqual(self.clipboard(), 'nothing copied')

    def test_on_a_phone_a_long_press_on_a_value_copies_it_and_a_tap_does_not(self):
        self.driver.execute_cdp_cmd('Browser.grantPermissions', {
            'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
        try:
            self.emulate_phone(844, 390)
            self.open()
            for label in ['0', '4', '2', 'Enter']:
                self.tap_pad(label)
            x, y = self.js('const box = arguments[0].getBoundingClientRect();'
                           'return [box.left + box.width / 2, box.top + box.height / 2];', self.cell(21, 60))

            def long_press():
                self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {
                    'type': 'touchStart', 'touchPoints': [{'x': x, 'y': y}]})
                time.sleep(0.7)  # the press is held, which is what makes it long
                self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
            self.assertEqual(self.copied_by(long_press), '42')
            copies = self.js('return TallywickPage.test.copies.length')
            self.tap(x, y)
            self.tap_pad('1')  # the tap before it was taken and did nothing
            self.assertEqual(self.js('return TallywickPage.test.copies.length'), copies)
        finally:
            self.emulate_desktop()

    def test_without_the_clipboard_api_a_copy_goes_through_the_selection(self):
        self.driver.execute_cdp_cmd('Browser.grantPermissions', {
            'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
        self.open()
        self.press('x', '1', '2', 'Enter')
        self.js('window.clipboardApi = navigator.clipboard;'
                'Object.defineProperty(navigator, "clipboard", {value: undefined});')
        self.right_click(21, 60)()
        self.wait_for('the copy', lambda: self.js('return TallywickPage.test.copies.length') == 1)
        self.assertEqual(self.driver.execute_async_script(
            'const done = arguments[0]; clipboardApi.readText().then(done, (e) => done("refused: " + e));'), '12')

    def test_only_the_cells_that_changed_are_drawn(self):
        self.open()
        self.assertEqual(self.js('return TallywickPage.test.cellsDrawn'), ROWS * COLUMNS)
        for key, most in [('x', ROWS * COLUMNS), ('1', 24), ('F9', 4 * 44)]:  # X field; legend rows
            self.press(key)
            self.assertLessEqual(self.js('return TallywickPage.test.cellsDrawn'), most, key)

    def refusal(self, query, expected):
        """Opens the page with `query` and waits for its message to hold `expected`."""
        self.driver.get('file://' + os.path.abspath(ARGS.page) + query)
        self.wait_for('the message', lambda: expected in self.js(
            'return document.getElementById("message").textContent'))
        return self.js('return document.getElementById("message").textContent')

    def test_a_bad_address_says_what_is_wrong_with_every_character_of_it(self):
        self.refusal('?equipment-byte=300', "--equipment-byte: '300' is not a number from 0 to 255")
        self.assertEqual(self.refusal('?%00a%07', "unknown option"), "tallywick: unknown option '--\\x00a\\x07'")
        too_long = self.refusal('?single-page&' + 'x' * 1500, 'bytes long')
        self.assertEqual(too_long, 'tallywick: the address\'s options (its part from the "?") are 1513 bytes long;'
                                   ' the page reads at most 1024')

    def message_fits(self):
        """The message is inside the window, wrapped, and scrolls: [inside,
        no wider than its box, scrolled down by, the document itself scrolls]."""
        return self.js("""
            const m = document.getElementById('message'), box = m.getBoundingClientRect();
            m.scrollTop = 1e6;
            const e = document.documentElement;
            return [box.left >= 0 && box.top >= 0 && box.right <= innerWidth + 0.5 && box.bottom <= innerHeight + 0.5,
                    m.scrollWidth <= m.clientWidth, m.scrollTop,
                    e.scrollWidth > innerWidth || e.scrollHeight > innerHeight];""")

    def test_the_help_and_a_long_message_wrap_and_scroll_in_the_window(self):
        try:
            self.driver.set_window_size(420, 360)
            help_text = self.refusal('?help', '?equipment-byte=N')
            for option in ['?single-page', '?help', '?version']:
                self.assertIn(option, help_text)
            for shell_only in ['--rpn', 'ESCDELAY', 'standard input']:
                self.assertNotIn(shell_only, help_text)
            inside, wrapped, scrolled, page_scrolls = self.message_fits()
            self.assertEqual([inside, wrapped, page_scrolls], [True, True, False], 'the help')
            self.assertGreater(scrolled, 0, 'the help scrolls')
            value = '9' * 900
            long_message = self.refusal('?equipment-byte=' + value, 'is not a number')
            self.assertIn(value, long_message, 'no character is lost')
            inside, wrapped, scrolled, page_scrolls = self.message_fits()
            self.assertEqual([inside, wrapped, page_scrolls], [True, True, False], 'the long message')
        finally:
            self.driver.set_window_size(1000, 640)

    def test_served_over_http_the_page_asks_for_nothing_else(self):
        import functools
        import http.server
        import threading
        requests = []

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                requests.append(self.path)

        server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(
            Handler, directory=os.path.dirname(os.path.abspath(ARGS.page))))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            page = '/' + os.path.basename(ARGS.page)
            self.driver.get('http://127.0.0.1:%d%s' % (server.server_address[1], page))
            self.wait_for('the page loaded and drawn', lambda: self.js(
                'return document.readyState === "complete" && TallywickPage.test.firstFrameAt !== null'))
            # A browser asks for an icon after the page has loaded: a second to
            # let such a request arrive, which the page's own icon makes needless.
            time.sleep(1)
            self.assertEqual(requests, [page])
        finally:
            server.shutdown()
            server.server_close()

    def dispatch_keys(self, key, count):
        """`count` key events made by the page's own script, each dispatched
        once the program waits again: fast, for warming up."""
        self.driver.execute_async_script("""
            const [key, count, done] = arguments;
            (async () => {
              for (let i = 0; i < count; ++i) {
                window.dispatchEvent(new KeyboardEvent('keydown', {key: key}));
                // The program wakes and runs the key a few microtasks later.
                for (let turn = 0; turn < 50 && !TallywickPage.waiting(); ++turn) await null;
                while (!TallywickPage.waiting()) await new Promise((r) => setTimeout(r, 0));
              }
              done();
            })();""", key, count)

    def test_memory_stays_flat_over_1000_switches_and_1000_errors(self):
        self.driver.set_script_timeout(DEADLINE)
        self.open()
        self.press('x')
        # The queues of keys and of trapped presses (blocks of a deque) grow to
        # their working size over the first couple of thousand keys.
        for key in ['F10', '/']:  # 0 / 0: division by zero, each one an error
            self.dispatch_keys(key, 2500)
        before = self.heap()
        for _ in range(10):
            self.press(*['F10'] * 100)
        after_switches = self.heap()
        for _ in range(10):
            self.press(*['/'] * 100)
        after_errors = self.heap()
        print('\nmemory (wasm allocator bytes, JS heap bytes): before %s, after 1000 F10 %s,'
              ' after 1000 errors more %s' % (before, after_switches, after_errors))
        self.assertEqual(after_switches[0], before[0], 'the wasm heap after 1000 switches')
        self.assertEqual(after_errors[0], before[0], 'the wasm heap after 1000 errors')
        # The JavaScript heap after a collection: far less than 100 bytes an event.
        self.assertLess(after_switches[1] - before[1], 100 * 1000, 'the JS heap after switches')
        self.assertLess(after_errors[1] - after_switches[1], 100 * 1000, 'the JS heap after errors')
        # Still responsive: the last error's message stands, and F10 switches.
        self.assertIn('Division by Zero', ''.join(self.shown()[0]))
        self.press('F10')
        self.assertIn('Conversion Program', self.shown()[0][0])

    def test_benchmark_size_title_time_and_key_to_frame_latency(self):
        self.open()
        title_ms = self.js('return TallywickPage.test.firstFrameAt')
        self.press('x')
        self.js('TallywickPage.test.latencies = []')
        keys = next(row for row in table_rows('browser_pages.txt') if row[0] == 'calculation')[4:]
        for key in keys:
            self.press(key)
        self.wait_for('a frame for each key', lambda: self.js(
            'return TallywickPage.test.latencies.length') >= len(keys))
        latencies = self.js('return TallywickPage.test.latencies')
        # The page's own work while the program waits for a key (no polling).
        self.driver.execute_cdp_cmd('Performance.enable', {})
        task = lambda: next(m['value'] for m in self.driver.execute_cdp_cmd(
            'Performance.getMetrics', {})['metrics'] if m['name'] == 'TaskDuration')
        idle_start, idle_task = time.monotonic(), task()
        time.sleep(2)  # an idle spell to measure, not a wait for a result
        idle_ms_per_s = (task() - idle_task) * 1000 / (time.monotonic() - idle_start)
        figures = {
            'page_bytes': os.path.getsize(ARGS.page),
            'title_drawn_ms': round(title_ms, 1),
            'key_to_frame_median_ms': round(statistics.median(latencies), 1),
            'keys': len(latencies),
            'idle_task_ms_per_s': round(idle_ms_per_s, 2),
        }
        print('\nbenchmark: ' + json.dumps(figures))
        self.assertLess(figures['page_bytes'], 1024 * 1024)
        if ARGS.bench:
            with open(ARGS.bench, 'w', encoding='utf-8') as file:
                json.dump(figures, file, indent=2)
        if ARGS.picture:
            self.driver.save_screenshot(ARGS.picture)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument('--page', required=True)
    parser.add_argument('--bench', help='write the benchmark figures here (JSON)')
    parser.add_argument('--picture', help='save a picture of the page after a calculation here')
    ARGS, rest = parser.parse_known_args()
    if webdriver is None:
        refuse('Selenium is not installed (Debian package python3-selenium)')
    if not os.path.exists(ARGS.page):
        refuse('%s is not built (make web)' % ARGS.page)
    for program in ['/usr/bin/chromium', '/usr/bin/chromedriver']:
        if not os.path.exists(program):
            refuse('%s is not installed (Debian packages chromium, chromium-driver)' % program)
    try:
        PageTest.setUpClass()
        PageTest.tearDownClass()
    except WebDriverException as error:
        refuse('Chromium does not start: %s' % error.msg)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == '__main__':
    main()
