// The browser build played in a real browser: Debian's chromium, headless on its software GL,
// driven over the DevTools protocol. Run by `./dev web test` after the build.
//   BRONTOR_CHROMIUM   the browser to drive (default: chromium on PATH)
//   BRONTOR_SHOTS      where the screenshots go (default: build-web/screens)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, afterEach, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { serve } from '../serve.mjs';
import { launch, phone } from './chromium.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const buildDir = join(root, 'build-web');
const shots = process.env.BRONTOR_SHOTS ?? join(buildDir, 'screens');
let server, browser, site;
const contexts = [];

before(async () => {
  mkdirSync(shots, { recursive: true });
  server = await serve(buildDir, 0);
  site = `http://127.0.0.1:${server.address().port}/brontor.html`;
  // Sound waits for the page's first gesture, as on a phone.
  browser = await launch(undefined, ['--autoplay-policy=document-user-activation-required']);
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A page left running by a failed test would slow every test after it.
afterEach(async () => {
  while (contexts.length) await contexts.pop().close();
});

// A page in a browser context of its own (its own IndexedDB), or in the browser's default one,
// with every console error and uncaught exception collected in `errors`.
async function openPage({ incognito = true } = {}) {
  let page;
  if (incognito) {
    const context = await browser.createBrowserContext();
    contexts.push(context);
    page = await context.newPage();
  } else {
    // Chromium installs nothing from an incognito context.
    page = await browser.defaultBrowserContext().newPage();
    contexts.push(page);
  }
  await page.setViewport(phone);
  page.cdp = await page.createCDPSession();
  page.errors = [];
  page.on('console', (m) => m.type() === 'error' && page.errors.push(m.text()));
  page.on('pageerror', (e) => page.errors.push(String(e)));
  return page;
}

// Runs fn(...args) in the page. Unlike page.evaluate, it is no user gesture, so the page's
// sound stays locked until the test taps as a player would.
async function run(page, fn, ...args) {
  const { result, exceptionDetails } = await page.cdp.send('Runtime.evaluate', {
    expression: `(${fn})(...${JSON.stringify(args)})`,
    awaitPromise: true,
    returnByValue: true,
    userGesture: false,
  });
  if (exceptionDetails) throw new Error(exceptionDetails.exception?.description ?? exceptionDetails.text);
  return result.value;
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

async function until(what, check, ms = 15000) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) assert.fail(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

// Loads the game (again) and waits for its first frame. A question the navigation cuts off
// (the old page goes while it answers) is no answer yet.
async function load(page, query = '') {
  await page.goto('about:blank');
  await run(page, (url) => { location.href = url; }, site + query);
  const drawn = () => run(page, () => window.Module?.brontorPage?.firstFrameAt != null).catch((error) => {
    if (/navigated|context was destroyed/i.test(error.message)) return false;
    throw error;
  });
  await until('the first frame', drawn, 30000);
}

async function ask(page, request) {
  const answer = JSON.parse(await run(page, (line) => Module.request(line), JSON.stringify(request)));
  assert.equal(answer.ok, true, `${JSON.stringify(request)} -> ${JSON.stringify(answer)}`);
  return answer;
}

const state = (page) => ask(page, { cmd: 'state' });
const shown = async (page, object) => {
  const answer = JSON.parse(await run(page, (line) => Module.request(line), JSON.stringify({ cmd: 'ui', object })));
  return answer.ok && answer.elements.length > 0 && answer.elements[0].active;
};
const audio = (page) => run(page, () => Module.brontorPage.audioState());

// Taps a shown UI object with a finger, as a player would: its rect is in canvas pixels.
async function tapObject(page, object) {
  const answer = JSON.parse(await run(page, (line) => Module.request(line), JSON.stringify({ cmd: 'ui', object })));
  const [x, y, w, h] = answer.elements[0].rect;
  await page.touchscreen.tap((x + w / 2) / phone.deviceScaleFactor, (y + h / 2) / phone.deviceScaleFactor);
}

// A first launch asks about personalised ads before anything else; the player accepts.
async function answerConsent(page) {
  await until('the privacy question', () => shown(page, 'FirstPanel'));
  await tapObject(page, 'FirstPanel/Card/AcceptButton');
  await until('the question to close', async () => !(await shown(page, 'FirstPanel')));
  // The finger that answered is lifted a frame later; the start screen takes the next one.
  await sleep(500);
}

// A finger on the open road below the start screen's texts, as a player starts a run.
const tapRoad = (page) => page.touchscreen.tap(phone.width / 2, phone.height * 0.7);

// The page's stored files, straight from IndexedDB: { name: Uint8Array as number[] }.
const storedFiles = (page) =>
  run(
    page,
    () =>
      new Promise((done, fail) => {
        const open = indexedDB.open('brontor');
        open.onerror = () => fail(open.error);
        open.onsuccess = () => {
          const files = {};
          const cursor = open.result.transaction('files').objectStore('files').openCursor();
          cursor.onsuccess = () => {
            const at = cursor.result;
            if (!at) return done(files);
            files[at.key] = Array.from(at.value);
            at.continue();
          };
        };
      }),
  );

test('the page is small: .wasm, .js and .data together at most 1 MB compressed', () => {
  const compressed = ['brontor.wasm', 'brontor.js', 'brontor.data'].map(
    (f) => gzipSync(readFileSync(join(buildDir, f)), { level: 9 }).length,
  );
  const total = compressed.reduce((a, b) => a + b, 0);
  assert.ok(total <= 1000 * 1000, `${total} bytes compressed`);
});

test('the start screen fills a portrait phone, and a tap starts a run with sound', async () => {
  const page = await openPage();
  await load(page);
  const canvas = await run(page, () => [Module.canvas.width, Module.canvas.height]);
  assert.deepEqual(canvas, [phone.width * phone.deviceScaleFactor, phone.height * phone.deviceScaleFactor]);
  assert.equal(await shown(page, 'TapText'), true, 'the start screen asks for a tap');
  // The page's audio is made just after its first frame; it waits for a gesture.
  assert.equal(await until('the page to make its sound', async () => {
    const state = await audio(page);
    return state === 'none' ? null : state;
  }), 'suspended', 'no sound before a gesture');
  await answerConsent(page);
  await page.screenshot({ path: join(shots, 'start.png') });
  await tapRoad(page);
  const started = await until('the car to drive', async () => ((await state(page)).car.moveSpeed > 0 ? state(page) : null));
  // A few seconds' drive; on a busy machine the software GL may give only a few frames.
  await sleep(3000);
  await until('the car to drive on', async () => (await state(page)).car.z > started.car.z + 20);
  assert.equal(await audio(page), 'running', 'the tap started the sound');
  await page.screenshot({ path: join(shots, 'run.png') });
  assert.deepEqual(page.errors, []);
});

test('a stored level survives a reload, in the same bytes as the desktop stores', async () => {
  const page = await openPage();
  await load(page);
  await ask(page, { cmd: 'set', field: 'level', value: 7 });
  await ask(page, { cmd: 'save', record: 1 });
  const stored = await storedFiles(page);
  assert.ok(stored['playerInfo.dat'], `stored: ${Object.keys(stored)}`);
  await load(page);
  assert.equal((await state(page)).globals.level, 7);

  // The desktop build, from the same empty start, given the same two requests.
  const data = mkdtempSync(join(tmpdir(), 'brontor-web-test-'));
  try {
    execFileSync(join(root, 'build', 'brontor'), ['--headless', '--drive', '--data-dir', data], {
      input: '{"cmd":"set","field":"level","value":7}\n{"cmd":"save","record":1}\n',
      stdio: ['pipe', 'ignore', 'ignore'],
    });
    assert.deepEqual(stored['playerInfo.dat'], Array.from(readFileSync(join(data, 'playerInfo.dat'))));
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
  assert.deepEqual(page.errors, []);
});

test('a damaged record is kept aside and the game starts from its defaults', async () => {
  const page = await openPage();
  await load(page);
  await ask(page, { cmd: 'set', field: 'level', value: 5 });
  await ask(page, { cmd: 'save', record: 1 });
  const damaged = [1, 2, 3, 250, 251];
  await run(
    page,
    (bytes) =>
      new Promise((done, fail) => {
        const open = indexedDB.open('brontor');
        open.onsuccess = () => {
          const tx = open.result.transaction('files', 'readwrite');
          tx.objectStore('files').put(new Uint8Array(bytes), 'playerInfo.dat');
          tx.oncomplete = () => {
            open.result.close();
            done();
          };
          tx.onabort = () => fail(tx.error);
        };
      }),
    damaged,
  );
  await load(page);
  assert.equal((await state(page)).globals.level, 1, 'the defaults');
  await until('the damaged copy to be kept', async () => (await storedFiles(page))['playerInfo.dat.bad']);
  assert.deepEqual((await storedFiles(page))['playerInfo.dat.bad'], damaged);
  assert.ok(page.errors.length > 0, 'the damage is reported');
  for (const error of page.errors) assert.match(error, /cannot read .*playerInfo\.dat/);
});

test('a hidden page pauses the run and its sound, as losing focus does', async () => {
  const page = await openPage();
  await load(page);
  await answerConsent(page);
  // A player past the guided first run, whose runs have a pause button to pause behind.
  await ask(page, { cmd: 'set', field: 'firstRun', value: false });
  await ask(page, { cmd: 'save', record: 1 });
  await ask(page, { cmd: 'reload' });
  await tapRoad(page);
  await until('the car to drive', async () => (await state(page)).car.moveSpeed > 0);
  assert.equal((await state(page)).run.isPause, false);
  const other = await page.browserContext().newPage();
  await other.bringToFront();
  await until('the page to be hidden', () => run(page, () => document.hidden));
  // The browser hands a hidden page no frames; the pause comes with the page's own event.
  await until('the run to pause', async () => (await state(page)).run.isPause);
  await until('the sound to stop', async () => (await audio(page)) === 'suspended');
  const hiddenAt = (await state(page)).car.z;
  await sleep(1000);
  await page.bringToFront();
  await until('the sound to come back', async () => (await audio(page)) === 'running');
  assert.equal((await state(page)).run.isPause, true, 'the player resumes, not the page');
  assert.equal(await shown(page, 'PauseText'), true, 'the page comes back to the pause screen');
  assert.equal((await state(page)).car.z, hiddenAt, 'the run did not go on unseen');
  assert.deepEqual(page.errors, []);
});

test('the control choice offers tilt once the phone reports motion, asked on the first tap', async () => {
  const page = await openPage();
  // Level 2 opens the control choice at once.
  await load(page, '?level=2');
  await until('the control choice', () => shown(page, 'ControlOptionPanel'));
  assert.equal(await shown(page, 'TiltButton'), false, 'no motion yet, no tilt');
  // Browsers that ask before they give motion ask on the first tap (here on the card's title).
  await page.touchscreen.tap(phone.width / 2, phone.height * 0.33);
  await sleep(300);
  assert.equal(await shown(page, 'TiltButton'), false, 'still no motion, still no tilt');
  await run(page, () => {
    const fire = () =>
      window.dispatchEvent(
        new DeviceMotionEvent('devicemotion', { accelerationIncludingGravity: { x: -3, y: 9.3, z: 0 } }),
      );
    fire();
    window.motionTimer = setInterval(fire, 50);
  });
  await until('tilt to be offered', () => shown(page, 'TiltButton'));
  assert.deepEqual(page.errors, []);
});

// What the page asked of the phone, recorded by stand-ins for the browser's own calls, installed
// before the page's scripts run: vibration, the wake lock, full screen, and the share sheet
// (which can share files when `files` is set).
async function recordPhoneCalls(page, { files = true } = {}) {
  await page.evaluateOnNewDocument((files) => {
    const asked = (window.phoneCalls = { vibrate: [], wake: 0, released: 0, fullscreen: 0, shared: [] });
    navigator.vibrate = (pattern) => (asked.vibrate.push(pattern), true);
    Object.defineProperty(navigator, 'wakeLock', {
      value: {
        request: async () => {
          asked.wake++;
          const lock = new EventTarget();
          lock.release = async () => void asked.released++;
          return lock;
        },
      },
    });
    Element.prototype.requestFullscreen = async () => void asked.fullscreen++;
    if (files) {
      navigator.canShare = (data) => Boolean(data && data.files);
      navigator.share = async (data) => {
        const file = data.files[0];
        asked.shared.push({ name: file.name, type: file.type, size: file.size, title: data.title });
      };
    } else {
      delete Navigator.prototype.canShare;
      navigator.canShare = undefined;
    }
  }, files);
}

const phoneCalls = (page) => run(page, () => window.phoneCalls);

// A player past the guided first run, on the start screen of level 1 (two lanes, the car on the right).
async function pastTheGuidedRun(page) {
  await answerConsent(page);
  await ask(page, { cmd: 'set', field: 'firstRun', value: false });
  await ask(page, { cmd: 'save', record: 1 });
  await ask(page, { cmd: 'reload' });
}

test('the phone installs the game: manifest, icons, no installability errors, and it plays offline', async () => {
  const page = await openPage({ incognito: false });
  await load(page);
  const { url, data } = await page.cdp.send('Page.getAppManifest');
  assert.match(url, /manifest\.webmanifest$/);
  const manifest = JSON.parse(data);
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'portrait');
  assert.deepEqual(manifest.icons.map((i) => `${i.sizes} ${i.purpose ?? 'any'}`), ['192x192 any', '512x512 any', '512x512 maskable']);
  for (const icon of manifest.icons) {
    const size = await run(page, (src) => new Promise((done) => {
      const image = new Image();
      image.onload = () => done(`${image.naturalWidth}x${image.naturalHeight}`);
      image.onerror = () => done('missing');
      image.src = src;
    }), icon.src);
    assert.equal(size, icon.sizes, icon.src);
  }
  await until('the service worker', () => run(page, async () => (await navigator.serviceWorker.ready).active !== null));
  // After the first visit the worker answers for the page.
  await load(page);
  assert.equal(await run(page, () => navigator.serviceWorker.controller !== null), true);
  const { installabilityErrors } = await page.cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  assert.deepEqual(await run(page, async () => (await caches.keys()).filter((k) => k.startsWith('brontor-')).length), 1);

  await page.setOfflineMode(true);
  try {
    await load(page, '?level=3');
    assert.equal((await state(page)).globals.level, 3, 'the offline page answers the channel');
  } finally {
    await page.setOfflineMode(false);
  }
  assert.deepEqual(page.errors.filter((e) => !/net::ERR_INTERNET_DISCONNECTED/.test(e)), []);
});

test('the phone at 3x: sharp canvas, a touch swipe moves one lane, a smash buzzes, the screen stays awake', async () => {
  const page = await openPage();
  await recordPhoneCalls(page);
  await load(page);
  const canvas = await run(page, () => [Module.canvas.width, Module.canvas.height]);
  assert.deepEqual(canvas, [phone.width * 3, phone.height * 3], 'the canvas at the device pixel ratio');
  await pastTheGuidedRun(page);
  await tapRoad(page);
  await until('the car to drive', async () => (await state(page)).run.state === 'driving');
  await until('the lane change of the start to settle', async () => Math.abs((await state(page)).car.x - 5) < 0.5);
  const calls = await phoneCalls(page);
  assert.equal(calls.fullscreen, 1, 'the starting tap asks for full screen');
  assert.equal(calls.wake, 1, 'the screen is kept awake while driving');
  await page.screenshot({ path: join(shots, 'phone-run.png') });

  // One finger's swipe left moves one lane, while a second finger that lands meanwhile and rests
  // changes nothing.
  const y = phone.height * 0.75;
  const swipe = await page.touchscreen.touchStart(phone.width * 0.6, y);
  const resting = await page.touchscreen.touchStart(phone.width * 0.9, y);
  await swipe.move(phone.width * 0.45, y);
  await swipe.move(phone.width * 0.3, y);
  await swipe.end();
  await resting.end();
  await until('one lane left', async () => (await state(page)).car.laneNumber === 0);
  await sleep(500);
  assert.equal((await state(page)).car.laneNumber, 0, 'one lane, not two');

  // A police car ahead in the lane: the smash buzzes once, in the smash's pattern.
  const car = (await state(page)).car;
  await ask(page, { cmd: 'spawn', template: 'Police', x: car.x, y: 0, z: car.z + 30 });
  await until('the smash', async () => (await state(page)).car.stats.noOfCarSmashed > 0);
  await until('the buzz', async () => (await phoneCalls(page)).vibrate.length > 0);
  assert.deepEqual((await phoneCalls(page)).vibrate[0], [20]);
  assert.deepEqual((await state(page)).services.vibrations, ['smash']);

  // Pausing lets the screen sleep.
  await tapObject(page, 'PauseButton');
  await until('the pause', async () => (await state(page)).run.isPause);
  await until('the screen to be let sleep', async () => (await phoneCalls(page)).released === 1);
  assert.deepEqual(page.errors, []);
});

test('the phone shares the screenshot through its own sheet, links open in a new tab', async () => {
  const page = await openPage();
  await recordPhoneCalls(page);
  await load(page);
  await pastTheGuidedRun(page);
  const game = page.url();
  await tapObject(page, 'ShareButton');
  await until('the share sheet', async () => (await phoneCalls(page)).shared.length > 0 || (await shown(page, 'ShareSheet')), 20000);
  assert.deepEqual({ errors: page.errors, shares: (await state(page)).services.shares.length }, { errors: [], shares: 1 });
  const [shared] = (await phoneCalls(page)).shared;
  assert.equal(shared.name, 'screenshot.png');
  assert.equal(shared.type, 'image/png');
  assert.ok(shared.size > 1000, `${shared.size} bytes`);
  assert.equal(await shown(page, 'ShareSheet'), false, "the phone's sheet, not the game's card");

  await tapObject(page, 'ConsentButton');
  await until('the privacy card', () => shown(page, 'ConsentPanel'));
  const opened = new Promise((done) => page.browserContext().once('targetcreated', (t) => done(t.url())));
  await tapObject(page, 'ConsentPanel/Card/PrivacyPolicyButton');
  assert.match(await opened, /^https?:/);
  assert.equal(page.url(), game, 'the game stays in its tab');
  assert.equal((await state(page)).scene != null, true);
});

test("where the browser cannot share files, the game's own card shows the share", async () => {
  const page = await openPage();
  await recordPhoneCalls(page, { files: false });
  await load(page);
  await pastTheGuidedRun(page);
  await tapObject(page, 'ShareButton');
  await until("the game's share card", () => shown(page, 'ShareSheet'), 20000);
  assert.deepEqual((await phoneCalls(page)).shared, []);
});

test('the layout keeps clear of the safe area of a phone with a notch', async () => {
  const page = await openPage();
  await load(page);
  const notch = { top: 47, bottom: 34, left: 0, right: 0 };
  try {
    await page.cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: notch });
  } catch (error) {
    assert.fail(`this chromium cannot emulate a notch: ${error.message}`);
  }
  await until('the layout to move below the notch', async () => {
    const answer = JSON.parse(await run(page, (line) => Module.request(line), JSON.stringify({ cmd: 'ui', object: 'MusicButton' })));
    return answer.elements[0].rect[1] >= notch.top * 3;
  });
  await answerConsent(page);
  await page.screenshot({ path: join(shots, 'phone-notch.png') });
  assert.deepEqual(page.errors, []);
});
