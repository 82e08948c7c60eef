// Builds the TTF the game loads: Fredoka SemiBold (weight 600), whose package splits it into
// a Latin and a Latin Extended WOFF2. Both are unpacked with woff2_decompress and merged with
// fonttools, then every character the content uses is checked against the merged font.
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';

const require = createRequire(import.meta.url);

export const FONT_FILE = 'Fredoka-SemiBold.ttf';
const SUBSETS = ['latin', 'latin-ext'];
const WEIGHT = 600;

// fonttools stamps the merged font with the current time unless told a fixed one; a fixed
// stamp keeps the TTF byte-identical from run to run.
const FIXED_TIME = { ...process.env, SOURCE_DATE_EPOCH: '1704067200' };

function run(cmd, args) {
  try {
    return execFileSync(cmd, args, { stdio: ['ignore', 'pipe', 'pipe'], maxBuffer: 64 * 1024 * 1024, env: FIXED_TIME })
      .toString();
  } catch (err) {
    throw new Error(`${cmd} ${args.join(' ')}: ${String(err.stderr ?? err.message).trim()}`);
  }
}

// The code points the font maps, read from its cmap table as ttx dumps it.
export function fontCodePoints(ttf) {
  const xml = run('fonttools', ['ttx', '-q', '-t', 'cmap', '-o', '-', ttf]);
  return new Set([...xml.matchAll(/<map code="0x([0-9a-fA-F]+)"/g)].map((m) => parseInt(m[1], 16)));
}

// Every character beyond ASCII that the content's JSON texts use, with a count (line breaks
// in two-line answers are layout, not glyphs).
export function contentCharacters(contentDirs) {
  const seen = new Map();
  const walk = (v) => {
    if (typeof v === 'string') {
      for (const ch of v) {
        const cp = ch.codePointAt(0);
        if (cp > 0x7e) seen.set(cp, (seen.get(cp) ?? 0) + 1);
      }
    } else if (Array.isArray(v)) v.forEach(walk);
    else if (v && typeof v === 'object') Object.values(v).forEach(walk);
  };
  for (const dir of contentDirs) {
    for (const f of readdirSync(dir).filter((n) => n.endsWith('.json')).sort()) {
      walk(JSON.parse(readFileSync(path.join(dir, f), 'utf8')));
    }
  }
  return seen;
}

function merge(pkg, out) {
  const dir = mkdtempSync(path.join(tmpdir(), 'velmora-font-'));
  try {
    const parts = SUBSETS.map((subset) => {
      const woff2 = path.join(dir, `${subset}.woff2`);
      copyFileSync(path.join(pkg, 'files', `fredoka-${subset}-${WEIGHT}-normal.woff2`), woff2);
      // woff2_decompress writes NAME.ttf next to NAME.woff2.
      run('woff2_decompress', [woff2]);
      return path.join(dir, `${subset}.ttf`);
    });
    const merged = path.join(dir, 'merged.ttf');
    run('fonttools', ['merge', ...parts, `--output-file=${merged}`]);
    copyFileSync(merged, out);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// Writes the font unless present; returns { status, missing } where missing lists the
// content's characters that the font has no glyph for. Its licence is written by licenses.mjs.
export function buildFont(fontsDir, contentDirs, { force }) {
  const pkg = path.dirname(require.resolve('@fontsource/fredoka/package.json'));
  const out = path.join(fontsDir, FONT_FILE);
  mkdirSync(fontsDir, { recursive: true });
  let status = `${FONT_FILE} already there`;
  if (force || !existsSync(out)) {
    merge(pkg, out);
    status = `${FONT_FILE} written`;
  }
  const have = fontCodePoints(out);
  const used = contentCharacters(contentDirs);
  const missing = [...used.keys()].filter((cp) => !have.has(cp)).sort((a, b) => a - b)
    .map((cp) => `U+${cp.toString(16).toUpperCase().padStart(4, '0')} ${String.fromCodePoint(cp)} (${used.get(cp)}×)`);
  return { status: `${status}; ${used.size} non-ASCII characters in the content, ${missing.length} without a glyph`, missing };
}
