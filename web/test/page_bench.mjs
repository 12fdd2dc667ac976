// The browser build's figures beside their goals, run by `./dev web bench` under Xvfb:
// - page to first frame in headless chromium (SwiftShader), at most 1 s;
// - a repeat visit, served by the service worker's cache, to its first frame on the screen: median
//   of five at most 300 ms. Each visit is a page of its own (the last one closed), as a player
//   opening the installed game again; a reload of a page still playing, which first tears down
//   the running game, is shown beside it. The browser keeps the sound locked until a gesture, as a
//   phone does, and the bench never makes one. The time the page handed its first frame's draws
//   to the GPU process is shown beside: the player sees the frame only once SwiftShader has run
//   them, which in a new page's first frame also builds the GPU's pipelines for its programs;
// - frame time in the browser within 1.5x of the desktop build's on the same software GL: the
//   page in chromium on Mesa's llvmpipe (ANGLE over OpenGL, in an Xvfb window) against the
//   desktop build in an Xvfb window on llvmpipe, the same drawable size, the same driven frames.
//   The headless SwiftShader figure is printed beside them.
// Frames are stepped through the automation channel one at a time, each waited for until the
// GL has finished it, so the figure is the whole frame: game, physics, drawing.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import { serve } from '../serve.mjs';
import { launch, llvmpipe, phone, swiftshader } from './chromium.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const drawable = [phone.width * phone.deviceScaleFactor, phone.height * phone.deviceScaleFactor];
const warmup = 30;
const measured = Number(process.env.BRONTOR_BENCH_FRAMES ?? 150);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const range = (xs, unit = 'ms') =>
  `min ${Math.min(...xs).toFixed(0)} / median ${median(xs).toFixed(0)} / max ${Math.max(...xs).toFixed(0)} ${unit}`;

// Waits for the page's first frame and answers when it was drawn (ms from the navigation's start).
// Asked without a user gesture (puppeteer's own evaluate makes one), which would unlock the sound.
async function firstFrameOf(page) {
  const cdp = await page.createCDPSession();
  const end = Date.now() + 30000;
  try {
    for (;;) {
      const { result } = await cdp.send('Runtime.evaluate', {
        expression: 'window.Module?.brontorPage?.firstFrameAt ?? null',
        returnByValue: true,
        userGesture: false,
      });
      if (result.value != null) return result.value;
      if (Date.now() > end) throw new Error('no first frame');
      await sleep(20);
    }
  } finally {
    await cdp.detach();
  }
}

async function firstFrame(context, site) {
  const page = await context.newPage();
  await page.setViewport(phone);
  await page.goto(site);
  const ms = await firstFrameOf(page);
  await page.close();
  return ms;
}

// When a navigation's first frame reached the screen (ms from the navigation's start), read from
// the browser's own trace: the first frame the display showed after the page's first compositor
// frame that followed `drawn`, the page's own mark of its first frame.
const traced = ['viz', 'blink.user_timing', 'disabled-by-default-display.framedisplayed'];
function shownAt(trace, drawn) {
  const events = JSON.parse(new TextDecoder().decode(trace)).traceEvents;
  const start = events.find((e) => e.name === 'navigationStart' && /brontor\.html/.test(e.args?.data?.documentLoaderURL ?? ''));
  if (!start) throw new Error('no navigation in the trace');
  const at = (e) => (e.ts - start.ts) / 1000;
  const byTime = (a, b) => a.ts - b.ts;
  // The browser's own frames (its window, client 0) go on while the page starts; the page's do not.
  const pageFrame = events
    .filter((e) => e.name === 'Surface::CommitFrame' && !/FrameSinkId\(0,/.test(e.args?.SurfaceId ?? '') && at(e) >= drawn)
    .sort(byTime)[0];
  const shown = pageFrame && events.filter((e) => e.name === 'Display::FrameDisplayed' && e.ts > pageFrame.ts).sort(byTime)[0];
  if (!shown) throw new Error('the first frame never reached the screen in the trace');
  return at(shown);
}

// Navigates `page` to `site` and times its first frame: { drawn, shown } in ms from the start.
async function timedVisit(page, site) {
  await page.tracing.start({ categories: traced });
  let trace;
  let drawn;
  try {
    await page.goto(site);
    drawn = await firstFrameOf(page);
    // Long enough for the slowest first frame seen here to be shown.
    await sleep(1500);
  } finally {
    trace = await page.tracing.stop();
  }
  return { drawn, shown: shownAt(trace, drawn) };
}

async function fromTheCache(page) {
  if (!(await page.evaluate(() => navigator.serviceWorker.controller !== null))) throw new Error('not from the cache');
}

// First frames of repeat visits: after a first visit that installs the service worker, each
// visit's page comes from its cache. A fresh page each time (the last one closed and let go),
// and reloads of one page still playing.
async function repeatVisits(context, site, count = 5) {
  let page = await context.newPage();
  await page.setViewport(phone);
  await page.goto(site);
  await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active !== null, { timeout: 30000 });
  await page.close();
  const visits = [];
  for (let i = 0; i < count; ++i) {
    await sleep(300);
    page = await context.newPage();
    await page.setViewport(phone);
    visits.push(await timedVisit(page, site));
    await fromTheCache(page);
    if (i < count - 1) await page.close();
  }
  const reloads = [];
  for (let i = 0; i < count; ++i) {
    reloads.push(await timedVisit(page, site));
    await fromTheCache(page);
  }
  await page.close();
  return { visits, reloads };
}

// Per-frame milliseconds of the driven page: a started run, stepped frame by frame.
async function pageFrames(gl, site) {
  const browser = await launch(gl);
  try {
    const page = await browser.newPage();
    await page.setViewport(phone);
    await page.goto(`${site}?drive&seed=1`);
    await page.waitForFunction(() => window.Module?.brontorPage?.firstFrameAt != null, { timeout: 30000 });
    return await page.evaluate(
      async (w, h, warm, count) => {
        const gl = Module.ctx;
        const pixel = new Uint8Array(4);
        const frame = async () => {
          await Module.request('{"cmd":"step","frames":1}');
          gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
        };
        await Module.request(JSON.stringify({ cmd: 'tap', x: w / 2, y: h * 0.7 }));
        for (let i = 0; i < warm; ++i) await frame();
        const start = performance.now();
        for (let i = 0; i < count; ++i) await frame();
        return (performance.now() - start) / count;
      },
      ...drawable,
      warmup,
      measured,
    );
  } finally {
    await browser.close();
  }
}

// The same for the desktop build in a window of the same size.
async function desktopFrames() {
  const data = mkdtempSync(join(tmpdir(), 'brontor-bench-'));
  const game = spawn(join(root, 'build', 'brontor'), ['--drive', '--seed', '1', '--data-dir', data, '--screen', drawable.join('x')], {
    stdio: ['pipe', 'pipe', 'ignore'],
  });
  const answers = createInterface({ input: game.stdout });
  const waiting = [];
  answers.on('line', () => waiting.shift()?.());
  const ask = (request) => new Promise((done) => {
    waiting.push(done);
    game.stdin.write(JSON.stringify(request) + '\n');
  });
  try {
    await ask({ cmd: 'tap', x: drawable[0] / 2, y: drawable[1] * 0.7 });
    for (let i = 0; i < warmup; ++i) await ask({ cmd: 'step', frames: 1 });
    const start = performance.now();
    for (let i = 0; i < measured; ++i) await ask({ cmd: 'step', frames: 1 });
    return (performance.now() - start) / measured;
  } finally {
    game.stdin.end();
    game.kill();
    rmSync(data, { recursive: true, force: true });
  }
}

const server = await serve(join(root, 'build-web'), 0);
const site = `http://127.0.0.1:${server.address().port}/brontor.html`;
try {
  // Sound waits for the page's first gesture, as on a phone.
  const browser = await launch(swiftshader, ['--autoplay-policy=document-user-activation-required']);
  const cold = await firstFrame(browser.defaultBrowserContext(), site);
  const warm = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.createBrowserContext();
    warm.push(await firstFrame(context, site));
    await context.close();
  }
  const repeat = await repeatVisits(browser.defaultBrowserContext(), site);
  await browser.close();
  const shown = repeat.visits.map((v) => v.shown);
  console.log(`repeat visit from the service worker's cache to first frame on screen (headless chromium, SwiftShader): ` +
    `${range(shown)}  [goal median <= 300 ms: ${median(shown) <= 300 ? 'met' : 'NOT met'}]; ` +
    `drawn by the page: ${range(repeat.visits.map((v) => v.drawn))}`);
  console.log(`reload of a page still playing, from the cache, to first frame on screen: ${range(repeat.reloads.map((v) => v.shown))}; ` +
    `drawn: ${range(repeat.reloads.map((v) => v.drawn))}`);
  // Each later page is a first visit (a fresh context, no caches) in a browser already running;
  // the very first page also waits for the browser's own start (its GPU process, its compiler).
  const worst = Math.max(...warm);
  console.log(`page to first frame (headless chromium, SwiftShader), first visits: median ${median(warm).toFixed(0)} ms, ` +
    `worst ${worst.toFixed(0)} ms  [goal <= 1000 ms: ${worst <= 1000 ? 'met' : 'NOT met'}]; ` +
    `the first page after starting the browser: ${cold.toFixed(0)} ms`);

  const desktop = await desktopFrames();
  const browserLlvmpipe = await pageFrames(llvmpipe, site);
  const browserSwiftshader = await pageFrames(swiftshader, site);
  const ratio = browserLlvmpipe / desktop;
  console.log(`frame at ${drawable.join('x')}, llvmpipe: desktop ${desktop.toFixed(1)} ms, browser ${browserLlvmpipe.toFixed(1)} ms, ` +
    `ratio ${ratio.toFixed(2)}  [goal <= 1.5: ${ratio <= 1.5 ? 'met' : 'NOT met'}]`);
  console.log(`frame at ${drawable.join('x')}, browser on SwiftShader (headless): ${browserSwiftshader.toFixed(1)} ms`);
} finally {
  server.close();
}
