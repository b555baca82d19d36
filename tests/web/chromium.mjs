// Chromium for the browser tests: Debian's, or the one SAWDUST_CHROMIUM names.
import {execFileSync} from 'node:child_process';
import {join} from 'node:path';

export function findChromium() {
  if (process.env.SAWDUST_CHROMIUM) return process.env.SAWDUST_CHROMIUM;
  for (const folder of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      try {
        execFileSync('test', ['-x', join(folder, name)]);
        return join(folder, name);
      } catch {}
    }
  }
  throw new Error('no chromium on PATH (set SAWDUST_CHROMIUM)');
}

// Chromium's sandbox cannot start as root; anyone else keeps it.
export const launchOptions = () => ({
  executablePath: findChromium(),
  chromiumSandbox: process.getuid?.() !== 0,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
});
