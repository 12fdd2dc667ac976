// Debian's chromium as the browser test and bench start it.
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import puppeteer from 'puppeteer-core';

// A phone held upright: 390 x 844 points at three device pixels each, with touch.
export const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// WebGL2 on the CPU (this machine has no GPU): SwiftShader headless, or Mesa's llvmpipe through
// ANGLE's OpenGL backend, which needs a window (Xvfb).
export const swiftshader = { headless: true, args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'] };
export const llvmpipe = { headless: false, args: ['--use-gl=angle', '--use-angle=gl', '--ignore-gpu-blocklist'] };

export function findChromium() {
  if (process.env.BRONTOR_CHROMIUM) return process.env.BRONTOR_CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch {}
    }
  }
  throw new Error('no chromium on PATH (set BRONTOR_CHROMIUM)');
}

export function launch(gl = swiftshader, extra = []) {
  const args = [
    ...gl.args,
    ...extra,
    // Nothing but the local server: the machine has no other network.
    '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-quic',
  ];
  // Chromium refuses to run as root inside its sandbox; users are not root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: findChromium(), headless: gl.headless, args });
}
