// Resolves emoji by CLDR short name and draws them: "emoji-<name>" pictures on a soft
// coloured card, and transparent "icon-<name>" category icons.
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { slugify } from './countries.mjs';
import { nestSvg } from './flag.mjs';

const require = createRequire(import.meta.url);
const twemojiDir = path.dirname(require.resolve('@twemoji/svg/package.json'));
const ownArtDir = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'art');

// Older Unicode names that content may use for an emoji now listed under another name.
const NAME_ALIASES = { 'european-castle': 'castle' };

// Subjects no emoji shows; drawn for this game in the same flat style (tools/art/).
const OWN_ART = { pyramid: 'pyramid.svg', pagoda: 'pagoda.svg' };

export const EMOJI_WIDTH = 600;
export const EMOJI_HEIGHT = 450;
export const ICON_SIZE = 256;

let byName = null;
function names() {
  if (byName) return byName;
  const data = require('unicode-emoji-json/data-by-emoji.json');
  byName = new Map();
  for (const [emoji, info] of Object.entries(data)) byName.set(slugify(info.name), emoji);
  return byName;
}

export function emojiFor(name) {
  return names().get(NAME_ALIASES[name] ?? name) ?? null;
}

// Twemoji files are named by code points in hex; the variation selector is dropped
// unless the emoji is a joined sequence.
function twemojiFile(emoji) {
  const points = [...emoji].map((c) => c.codePointAt(0).toString(16));
  const candidates = [points.join('-')];
  if (!points.includes('200d')) candidates.unshift(points.filter((p) => p !== 'fe0f').join('-'));
  return candidates.map((c) => path.join(twemojiDir, `${c}.svg`)).find((f) => existsSync(f)) ?? null;
}

// Returns the SVG text for a name (Twemoji, or the game's own art), or throws naming the picture.
export function twemojiSvg(picture, name) {
  if (name in OWN_ART) return readFileSync(path.join(ownArtDir, OWN_ART[name]), 'utf8');
  const emoji = emojiFor(name);
  if (!emoji) throw new Error(`${picture}: "${name}" is not a CLDR emoji short name`);
  const file = twemojiFile(emoji);
  if (!file) throw new Error(`${picture}: Twemoji 15 has no artwork for ${emoji} ("${name}")`);
  return readFileSync(file, 'utf8');
}

// Soft backgrounds, each [centre, edge]; the one farthest in hue from the artwork is used
// so that the emoji stands out from its card.
const PALETTE = [
  { hue: 205, stops: ['#e3f2fd', '#b9dcf5'] },
  { hue: 150, stops: ['#e4f6ec', '#bfe6cf'] },
  { hue: 45, stops: ['#fff6dc', '#f8e2a8'] },
  { hue: 15, stops: ['#fde9e1', '#f6c7b6'] },
  { hue: 280, stops: ['#f1e8fa', '#d9c7ef'] },
  { hue: 180, stops: ['#e0f5f4', '#b5e2de'] },
  { hue: 330, stops: ['#fce8f1', '#f2c4d8'] },
];

function hueOf(hex) {
  const n = hex.length === 4 ? hex.slice(1).split('').map((c) => parseInt(c + c, 16))
    : [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
  const [r, g, b] = n.map((v) => v / 255);
  const max = Math.max(r, g, b);
  const min = Math.min(r, g, b);
  const d = max - min;
  if (d < 0.12) return null; // greys carry no hue worth avoiding
  let h;
  if (max === r) h = ((g - b) / d) % 6;
  else if (max === g) h = (b - r) / d + 2;
  else h = (r - g) / d + 4;
  return { hue: (h * 60 + 360) % 360, weight: d };
}

function hueDistance(a, b) {
  const d = Math.abs(a - b) % 360;
  return d > 180 ? 360 - d : d;
}

export function backgroundFor(svgText) {
  const hues = [...svgText.matchAll(/fill="(#[0-9a-fA-F]{3}(?:[0-9a-fA-F]{3})?)"/g)]
    .map((m) => hueOf(m[1])).filter(Boolean);
  let best = PALETTE[0];
  let bestScore = -1;
  for (const entry of PALETTE) {
    // Distance to the nearest coloured fill, weighted by its saturation.
    const score = hues.length === 0 ? 0 : Math.min(...hues.map((h) => hueDistance(h.hue, entry.hue) + (1 - h.weight) * 60));
    if (score > bestScore) { best = entry; bestScore = score; }
  }
  return best.stops;
}

const SHADOW = (id, blur, dy, opacity) => `<filter id="${id}" x="-25%" y="-25%" width="150%" height="160%">
<feGaussianBlur in="SourceAlpha" stdDeviation="${blur}"/><feOffset dx="0" dy="${dy}" result="blur"/>
<feFlood flood-color="#1b2430" flood-opacity="${opacity}"/><feComposite in2="blur" operator="in"/>
<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>`;

export function emojiPictureSvg(picture, name) {
  const art = twemojiSvg(picture, name);
  const [centre, edge] = backgroundFor(art);
  // Large enough to read as the subject of the picture, with room for the shadow.
  const size = 336;
  const x = (EMOJI_WIDTH - size) / 2;
  const y = (EMOJI_HEIGHT - size) / 2 - 6;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${EMOJI_WIDTH}" height="${EMOJI_HEIGHT}" viewBox="0 0 ${EMOJI_WIDTH} ${EMOJI_HEIGHT}">
<defs>
<radialGradient id="velmora-bg" cx="50%" cy="46%" r="70%"><stop offset="0" stop-color="#ffffff"/><stop offset="0.35" stop-color="${centre}"/><stop offset="1" stop-color="${edge}"/></radialGradient>
${SHADOW('velmora-shadow', 7, 9, 0.22)}
</defs>
<rect width="${EMOJI_WIDTH}" height="${EMOJI_HEIGHT}" fill="url(#velmora-bg)"/>
<g filter="url(#velmora-shadow)">${nestSvg(art, x, y, size, size)}</g>
</svg>`;
}

export function iconSvg(picture, name) {
  const art = twemojiSvg(picture, name);
  const pad = 14;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${ICON_SIZE}" height="${ICON_SIZE}" viewBox="0 0 ${ICON_SIZE} ${ICON_SIZE}">
<defs>${SHADOW('velmora-shadow', 3, 4, 0.25)}</defs>
<g filter="url(#velmora-shadow)">${nestSvg(art, pad, pad - 3, ICON_SIZE - 2 * pad, ICON_SIZE - 2 * pad)}</g>
</svg>`;
}
