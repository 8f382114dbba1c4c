// The desktop shell, driven as a user would: window, menu keys, help window, quitting,
// links handed to the system, and what the web view refuses.
import assert from 'node:assert/strict';
import { once } from 'node:events';
import { readdir } from 'node:fs/promises';
import net from 'node:net';
import path from 'node:path';
import { describe, test } from 'node:test';

import { By, Key } from 'selenium-webdriver';

import {
  HELP_TITLE,
  MAIN_TITLE,
  closeWindow,
  findWindows,
  launchApp,
  pressKey,
  screenSize,
  sizeHints,
  sleep,
  waitFor,
  waitForTitle,
  waitForWindows,
  webProcessesOf,
  windowGeometry,
  withApp,
} from './harness.js';

const TIMEOUT = { timeout: 90000 };
// Long enough for a launched opener to have written its record.
const SETTLE_MS = 1500;

// The addresses handed to the system opener, once there is one.
function waitForOpened(home) {
  return waitFor(async () => {
    const opened = await home.openedAddresses();
    return opened.length > 0 && opened;
  }, 'the opener');
}

async function addLink(driver, { href, target }) {
  return driver.executeScript(
    (href, target) => {
      const link = document.createElement('a');
      link.href = href;
      if (target) link.target = target;
      link.textContent = 'lien de test';
      link.style.cssText = 'position:fixed;left:300px;top:300px;font-size:40px;z-index:99999';
      document.body.append(link);
      return link;
    },
    href,
    target,
  );
}

describe('main window', () => {
  test('loads the page from the store, titled "Toquelin", as a secure UTF-8 document', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForTitle(driver);
      assert.equal(await driver.getCurrentUrl(), 'toquelin://app/index.html');
      const page = await driver.executeScript(() => ({
        charset: document.characterSet,
        secure: window.isSecureContext,
      }));
      assert.deepEqual(page, { charset: 'UTF-8', secure: true });
    });
  });

  test('is 1200 wide, centred, not resizable, and gives the page 1200 × 700', TIMEOUT, async () => {
    await withApp(async (driver, app) => {
      const [window] = await waitForWindows(app.display, MAIN_TITLE);
      const geometry = await windowGeometry(app.display, window);
      assert.equal(geometry.width, 1200);
      const hints = await sizeHints(app.display, window);
      assert.deepEqual(hints.minimum, hints.maximum, 'minimum and maximum sizes differ');
      assert.deepEqual(hints.minimum, { width: geometry.width, height: geometry.height });
      const screen = await screenSize(app.display);
      assert.equal(geometry.x, Math.floor((screen.width - geometry.width) / 2));
      assert.equal(geometry.y, Math.floor((screen.height - geometry.height) / 2));

      const viewport = await driver.executeScript(() => [window.innerWidth, window.innerHeight]);
      assert.deepEqual(viewport, [1200, 700]);

      await driver.manage().window().setRect({ width: 900, height: 600 }).catch(() => {});
      await sleep(500);
      assert.deepEqual(await windowGeometry(app.display, window), geometry);
    });
  });

  test('on a screen scaled 2× that it would overflow, opens smaller with the whole page zoomed to fit', TIMEOUT, async () => {
    await withApp(
      async (driver, app) => {
        const [window] = await waitForWindows(app.display, MAIN_TITLE);
        // Device pixels: 960 × 540 logical ones, where the window would need 1200 × 727.
        const geometry = await windowGeometry(app.display, window);
        const screen = await screenSize(app.display);
        assert.ok(geometry.width <= screen.width && geometry.height <= screen.height, JSON.stringify(geometry));
        assert.equal(geometry.x, Math.floor((screen.width - geometry.width) / 2));
        assert.equal(geometry.y, Math.floor((screen.height - geometry.height) / 2));
        const hints = await sizeHints(app.display, window);
        assert.deepEqual(hints.minimum, hints.maximum, 'minimum and maximum sizes differ');

        await waitForTitle(driver);
        const page = await driver.executeScript(() => ({
          viewport: [window.innerWidth, window.innerHeight],
          scrolls: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
        }));
        // Laid out at its own size, and nothing out of sight to scroll to.
        assert.deepEqual(page.viewport, [1200, 700]);
        assert.ok(page.scrolls[0] <= 1200 && page.scrolls[1] <= 700, `scrolls over ${page.scrolls}`);
      },
      { env: { GDK_SCALE: '2' } },
    );
  });

  test('has no page-zoom keys', TIMEOUT, async () => {
    await withApp(async (driver, app) => {
      const [window] = await waitForWindows(app.display, MAIN_TITLE);
      for (const chord of ['ctrl+plus', 'ctrl+equal', 'ctrl+minus']) {
        await pressKey(app.display, window, chord);
      }
      await sleep(500);
      assert.equal(await driver.executeScript(() => window.innerWidth), 1200);
    });
  });
});

describe('window shown without its page', () => {
  test('a stalled web process still gets the window on screen, with a line saying why', TIMEOUT, async () => {
    const app = await launchApp();
    let webProcess = null;
    try {
      // Looked for without pause: it must be stopped before it has loaded the page.
      const deadline = Date.now() + 10000;
      while (!webProcess && Date.now() < deadline) [webProcess] = await webProcessesOf(app.child.pid);
      assert.ok(webProcess, 'no web process started');
      process.kill(webProcess, 'SIGSTOP');
      await waitForWindows(app.display, MAIN_TITLE, 1, 15000);
      assert.equal(
        app.stdout(),
        [
          'Création du menu...',
          'Menu créé avec succès',
          'Fenêtre main affichée sans sa page : chargement non terminé après 8000 ms',
          '',
        ].join('\n'),
      );
    } finally {
      if (webProcess) process.kill(webProcess, 'SIGCONT');
      await app.stop();
    }
  });
});

describe('menu keys', () => {
  test('writes the set-up lines, then F1 twice gives one help window', TIMEOUT, async () => {
    const app = await launchApp();
    try {
      const [main] = await waitForWindows(app.display, MAIN_TITLE);
      assert.equal(app.stdout(), 'Création du menu...\nMenu créé avec succès\n');

      await pressKey(app.display, main, 'F1');
      const [help] = await waitForWindows(app.display, HELP_TITLE);
      const geometry = await windowGeometry(app.display, help);
      assert.deepEqual([geometry.width, geometry.height], [900, 700]);
      await pressKey(app.display, main, 'F1');
      await waitFor(() => app.stdout().includes('La fenêtre help existe déjà, focus...'), 'the focus line');
      assert.deepEqual(await findWindows(app.display, HELP_TITLE), [help]);
      assert.equal(
        app.stdout(),
        [
          'Création du menu...',
          'Menu créé avec succès',
          'Menu cliqué : guide',
          'Ouverture de l\'aide...',
          'Création de la fenêtre help...',
          'Fenêtre help créée avec succès',
          'Menu cliqué : guide',
          'Ouverture de l\'aide...',
          'La fenêtre help existe déjà, focus...',
          '',
        ].join('\n'),
      );
    } finally {
      await app.stop();
    }
  });

  test('F1 after the help window was closed opens a new one', TIMEOUT, async () => {
    const app = await launchApp();
    try {
      const [main] = await waitForWindows(app.display, MAIN_TITLE);
      await pressKey(app.display, main, 'F1');
      const [first] = await waitForWindows(app.display, HELP_TITLE);
      await closeWindow(app.display, first);
      await waitForWindows(app.display, HELP_TITLE, 0);
      assert.equal(app.child.exitCode, null, 'closing the help window ended the program');

      await pressKey(app.display, main, 'F1');
      const [second] = await waitForWindows(app.display, HELP_TITLE);
      assert.notEqual(second, first);
      assert.equal(app.stdout().split('Création de la fenêtre help...').length - 1, 2);
      // The closed window's web process ended with it, and nothing was reloaded.
      assert.doesNotMatch(app.stdout(), /Page de la fenêtre/);
    } finally {
      await app.stop();
    }
  });

  test('Ctrl+Q ends the program with status 0', TIMEOUT, async () => {
    const app = await launchApp();
    try {
      const [main] = await waitForWindows(app.display, MAIN_TITLE);
      await pressKey(app.display, main, 'ctrl+q');
      const { code, signal } = await app.exited;
      assert.deepEqual({ code, signal }, { code: 0, signal: null });
      assert.match(app.stdout(), /Menu cliqué : quit\nFermeture de l'application\.\.\.\n$/);
      assert.equal(app.stderr(), '');
    } finally {
      await app.stop();
    }
  });
});

describe('command line', () => {
  test('refuses arguments other than --automation and --lang fr|en, before opening any window', TIMEOUT, async () => {
    const FRENCH_USAGE = 'Usage : toquelin [--automation] [--lang fr|en]\n';
    const cases = [
      [['--help'], FRENCH_USAGE],
      [['--lang', 'de'], FRENCH_USAGE],
      [['--automation', '--lang'], FRENCH_USAGE],
      // The usage line in the language asked for, from the catalog the build made.
      [['--lang', 'en', '--help'], 'Usage: toquelin [--automation] [--lang fr|en]\n'],
    ];
    for (const [args, usage] of cases) {
      const app = await launchApp({ args });
      try {
        const { code } = await app.exited;
        assert.equal(code, 2, args.join(' '));
        assert.equal(app.stderr(), usage, args.join(' '));
        // Nothing of the set-up, which comes before any window.
        assert.equal(app.stdout(), '', args.join(' '));
      } finally {
        await app.stop();
      }
    }
  });

  test('without a display, says so on standard error and fails', TIMEOUT, async () => {
    const app = await launchApp({ env: { DISPLAY: '', WAYLAND_DISPLAY: '' } });
    try {
      const { code } = await app.exited;
      assert.notEqual(code, 0);
      assert.match(app.stderr(), /affichage/);
    } finally {
      await app.stop();
    }
  });
});

describe('link diversion', () => {
  test('a _blank https link goes to the system opener and the page stays', TIMEOUT, async () => {
    await withApp(async (driver, app) => {
      await waitForTitle(driver);
      const link = await addLink(driver, { href: 'https://www.example.com/chemin?x=1', target: '_blank' });
      await link.click();
      const opened = await waitForOpened(app.home);
      assert.deepEqual(opened, ['https://www.example.com/chemin?x=1']);
      assert.equal(await driver.getCurrentUrl(), 'toquelin://app/index.html');
    });
  });

  test("the footer's link to the maker's site opens in the system browser", TIMEOUT, async () => {
    await withApp(async (driver, app) => {
      await waitForTitle(driver);
      const link = await driver.findElement(By.css('#footer a[target="_blank"]'));
      const address = await link.getAttribute('href');
      await link.click();
      assert.deepEqual(await waitForOpened(app.home), [address]);
      assert.equal(await driver.getCurrentUrl(), 'toquelin://app/index.html');
    });
  });

  test('an Alt-click on a _blank https link is not diverted', TIMEOUT, async () => {
    await withApp(async (driver, app) => {
      await waitForTitle(driver);
      const link = await addLink(driver, { href: 'https://www.example.com/', target: '_blank' });
      await driver.actions().keyDown(Key.ALT).click(link).keyUp(Key.ALT).perform();
      await sleep(SETTLE_MS);
      assert.deepEqual(await app.home.openedAddresses(), []);
      assert.equal(await driver.getCurrentUrl(), 'toquelin://app/index.html');
    });
  });

  test('links the system must not open, and plain links, are not diverted', TIMEOUT, async () => {
    await withApp(async (driver, app) => {
      await waitForTitle(driver);
      const hostile = await addLink(driver, { href: 'file:///etc/passwd', target: '_blank' });
      await hostile.click();
      await driver.executeScript((link) => link.remove(), hostile);
      const plain = await addLink(driver, { href: 'https://www.example.com/plain' });
      await driver.executeScript((link) => link.addEventListener('click', (event) => event.preventDefault()), plain);
      await plain.click();
      await sleep(SETTLE_MS);
      assert.deepEqual(await app.home.openedAddresses(), []);
      assert.equal(await driver.getCurrentUrl(), 'toquelin://app/index.html');
    });
  });

  test('a click made by a page script opens nothing; the same link clicked by the user does', TIMEOUT, async () => {
    await withApp(async (driver, app) => {
      await waitForTitle(driver);
      // One click at a time: a navigation started before the last one was decided cancels it.
      for (const dispatched of [false, true]) {
        for (const href of ['https://www.example.com/script', 'http://127.0.0.1:8080/script']) {
          for (const target of ['', '_blank']) {
            await driver.executeScript(
              (href, target, dispatched) => {
                const link = document.createElement('a');
                link.href = href;
                link.target = target;
                document.body.append(link);
                if (dispatched) {
                  link.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, button: 0, view: window }));
                } else {
                  link.click();
                }
                link.remove();
              },
              href,
              target,
              dispatched,
            );
            await sleep(300);
          }
        }
      }
      await sleep(SETTLE_MS);
      assert.deepEqual(await app.home.openedAddresses(), []);
      assert.equal(await driver.getCurrentUrl(), 'toquelin://app/index.html');

      const plain = await addLink(driver, { href: 'https://www.example.com/plain' });
      await plain.click();
      assert.deepEqual(await waitForOpened(app.home), ['https://www.example.com/plain']);
      assert.equal(await driver.getCurrentUrl(), 'toquelin://app/index.html');
    });
  });

  test('page scripts cannot reach the open-address handler', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForTitle(driver);
      const reachable = await driver.executeScript(() => Boolean(window.webkit?.messageHandlers?.openAddress));
      assert.equal(reachable, false);
    });
  });
});

describe('web view', () => {
  test('never leaves the app: script navigations and new windows are refused', TIMEOUT, async () => {
    await withApp(async (driver, app) => {
      await waitForTitle(driver);
      const opened = await driver.executeScript(() => {
        const popup = window.open('toquelin://app/help.html');
        window.location.href = 'https://www.example.com/';
        return popup === null;
      });
      assert.equal(opened, true, 'window.open gave a window');
      await sleep(SETTLE_MS);
      assert.equal(await driver.getCurrentUrl(), 'toquelin://app/index.html');
      assert.deepEqual(await app.home.openedAddresses(), []);
      assert.deepEqual(await findWindows(app.display, HELP_TITLE), []);
    });
  });

  test('reaches no network: requests to a local server never arrive', TIMEOUT, async () => {
    const arrivals = [];
    const server = net.createServer((socket) => {
      arrivals.push(socket.remoteAddress);
      socket.destroy();
    });
    server.listen(0, '127.0.0.1');
    await once(server, 'listening');
    const base = `127.0.0.1:${server.address().port}`;
    let attempts = null;
    try {
      await withApp(async (driver) => {
        await waitForTitle(driver);
        attempts = await driver.executeAsyncScript((base, done) => {
          const outcome = (promise) =>
            promise.then(
              () => 'answered',
              (error) => error.name,
            );
          (async () => {
            const socket = (() => {
              try {
                new WebSocket(`ws://${base}/socket`);
                return 'opened';
              } catch (error) {
                return error.name;
              }
            })();
            const picture = new Image();
            picture.src = `http://${base}/picture.png`;
            navigator.sendBeacon(`http://${base}/beacon`, 'x');
            done({
              fetch: await outcome(fetch(`http://${base}/cors`)),
              fetchNoCors: await outcome(fetch(`http://${base}/no-cors`, { mode: 'no-cors' })),
              socket,
            });
          })().catch((error) => done({ error: String(error) }));
        }, base);
        await sleep(SETTLE_MS);
      });
      assert.deepEqual(arrivals, []);
      assert.deepEqual(attempts, { fetch: 'TypeError', fetchNoCors: 'TypeError', socket: 'SecurityError' });
    } finally {
      server.close();
    }
  });

  test('serves byte ranges and fails missing paths as network errors', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForTitle(driver);
      const result = await driver.executeAsyncScript((done) => {
        (async () => {
          const whole = await (await fetch('index.html')).text();
          const part = await fetch('index.html?v=2', { headers: { Range: 'bytes=2-9' } });
          const missing = await fetch('media/absent.png').then(
            (response) => `answered ${response.status}`,
            (error) => error.name,
          );
          done({
            partStatus: part.status,
            partMatches: (await part.text()) === whole.slice(2, 10),
            contentRange: part.headers.get('Content-Range'),
            missing,
          });
        })().catch((error) => done({ error: String(error) }));
      });
      assert.equal(result.partStatus, 206);
      assert.equal(result.partMatches, true);
      assert.match(result.contentRange, /^bytes 2-9\/\d+$/);
      assert.equal(result.missing, 'TypeError');
    });
  });

  test('writes nothing of its own to disk', TIMEOUT, async () => {
    await withApp(async (driver, app) => {
      await waitForTitle(driver);
      await driver.executeScript(() => {
        localStorage.setItem('essai', 'x'.repeat(10000));
        indexedDB.open('essai');
      });
      await sleep(SETTLE_MS);
      const written = [];
      for (const [name, dir] of Object.entries(app.home.dirs)) {
        for (const entry of await readdir(dir, { recursive: true })) written.push(path.join(name, entry));
      }
      const opener = path.join('XDG_DATA_HOME', 'applications', 'toquelin-test-opener.desktop');
      assert.deepEqual(
        written.filter((entry) => /toquelin|webkit/i.test(entry) && entry !== opener),
        [],
      );
    });
  });
});
