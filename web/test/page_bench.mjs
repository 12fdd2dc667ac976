// The browser build's figures beside their goals, run by `./dev web bench` under Xvfb:
// - page to first frame in headless chromium (SwiftShader), at most 1 s;
// - a repeat visit, served by the service worker's cache, to first frame: median of five at most
//   300 ms;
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

async function firstFrame(context, site) {
  const page = await context.newPage();
  await page.setViewport(phone);
  await page.goto(site);
  await page.waitForFunction(() => window.Module?.brontorPage?.firstFrameAt != null, { timeout: 30000 });
  const ms = await page.evaluate(() => Module.brontorPage.firstFrameAt);
  await page.close();
  return ms;
}

// First frames of repeat visits: after a first visit that installs the service worker, each load
// of the page comes from its cache.
async function repeatVisits(context, site, count = 5) {
  const page = await context.newPage();
  await page.setViewport(phone);
  await page.goto(site);
  await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active !== null, { timeout: 30000 });
  const times = [];
  for (let i = 0; i < count; ++i) {
    await page.goto(site);
    await page.waitForFunction(() => window.Module?.brontorPage?.firstFrameAt != null, { timeout: 30000 });
    if (!(await page.evaluate(() => navigator.serviceWorker.controller !== null))) throw new Error('not from the cache');
    times.push(await page.evaluate(() => Module.brontorPage.firstFrameAt));
  }
  await page.close();
  return times;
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
  const browser = await launch(swiftshader);
  const cold = await firstFrame(browser.defaultBrowserContext(), site);
  const warm = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.createBrowserContext();
    warm.push(await firstFrame(context, site));
    await context.close();
  }
  const repeat = await repeatVisits(browser.defaultBrowserContext(), site);
  await browser.close();
  console.log(`repeat visit from the service worker's cache to first frame (headless chromium, SwiftShader): ` +
    `min ${Math.min(...repeat).toFixed(0)} / median ${median(repeat).toFixed(0)} / max ${Math.max(...repeat).toFixed(0)} ms ` +
    `[goal median <= 300 ms: ${median(repeat) <= 300 ? 'met' : 'NOT met'}]`);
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
