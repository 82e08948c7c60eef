// Turns Fredoka SemiBold (weight 600, Latin subset) from its WOFF2 into the TTF the game loads.
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';

const require = createRequire(import.meta.url);

export const FONT_FILE = 'Fredoka-SemiBold.ttf';

export function buildFont(fontsDir, licensesDir, { force }) {
  const pkg = path.dirname(require.resolve('@fontsource/fredoka/package.json'));
  const out = path.join(fontsDir, FONT_FILE);
  mkdirSync(fontsDir, { recursive: true });
  mkdirSync(licensesDir, { recursive: true });
  copyFileSync(path.join(pkg, 'LICENSE'), path.join(licensesDir, 'OFL-Fredoka.txt'));
  if (existsSync(out) && !force) return `${FONT_FILE} already there`;
  const dir = mkdtempSync(path.join(tmpdir(), 'velmora-font-'));
  try {
    // woff2_decompress writes NAME.ttf next to NAME.woff2.
    const woff2 = path.join(dir, 'fredoka.woff2');
    copyFileSync(path.join(pkg, 'files', 'fredoka-latin-600-normal.woff2'), woff2);
    execFileSync('woff2_decompress', [woff2], { stdio: 'pipe' });
    copyFileSync(path.join(dir, 'fredoka.ttf'), out);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  return `${FONT_FILE} written`;
}
