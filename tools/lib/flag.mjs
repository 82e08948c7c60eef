// Draws "flag-<country>": the flag-icons 4:3 artwork centred on a neutral card with a soft shadow.
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { resolveCountry } from './map.mjs';
import { countryName } from './countries.mjs';

const require = createRequire(import.meta.url);
const flagDir = path.join(path.dirname(require.resolve('flag-icons/package.json')), 'flags', '4x3');

export const FLAG_WIDTH = 600;
export const FLAG_HEIGHT = 450;

// Puts a standalone SVG document inside another at the given box.
export function nestSvg(svgText, x, y, width, height) {
  const body = svgText.replace(/<\?xml[^>]*>/, '').replace(/<!--[\s\S]*?-->/g, '').trim();
  return body.replace(/<svg\b([^>]*)>/, (all, attrs) => {
    const kept = attrs.replace(/\s(width|height|x|y|id)="[^"]*"/g, '');
    return `<svg x="${x}" y="${y}" width="${width}" height="${height}" preserveAspectRatio="none"${kept}>`;
  });
}

export function flagSvg(picture, slug) {
  const code = resolveCountry(picture, slug);
  const file = path.join(flagDir, `${code.toLowerCase()}.svg`);
  if (!existsSync(file)) throw new Error(`${picture}: flag-icons has no flag for ${countryName(code)} (${code})`);
  const w = 432;
  const h = 324;
  const x = (FLAG_WIDTH - w) / 2;
  const y = (FLAG_HEIGHT - h) / 2 - 4;
  const flag = nestSvg(readFileSync(file, 'utf8'), x, y, w, h);
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${FLAG_WIDTH}" height="${FLAG_HEIGHT}" viewBox="0 0 ${FLAG_WIDTH} ${FLAG_HEIGHT}">
<defs>
<radialGradient id="velmora-bg" cx="50%" cy="45%" r="75%"><stop offset="0" stop-color="#f7f8fa"/><stop offset="1" stop-color="#d9dee6"/></radialGradient>
<filter id="velmora-shadow" x="-20%" y="-20%" width="140%" height="150%">
<feGaussianBlur in="SourceAlpha" stdDeviation="9"/><feOffset dx="0" dy="9" result="blur"/>
<feFlood flood-color="#1b2430" flood-opacity="0.32"/><feComposite in2="blur" operator="in"/>
<feMerge><feMergeNode/></feMerge>
</filter>
<clipPath id="velmora-card"><rect x="${x}" y="${y}" width="${w}" height="${h}" rx="10"/></clipPath>
</defs>
<rect width="${FLAG_WIDTH}" height="${FLAG_HEIGHT}" fill="url(#velmora-bg)"/>
<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="10" fill="#000" filter="url(#velmora-shadow)"/>
<g clip-path="url(#velmora-card)">${flag}</g>
<rect x="${x + 0.5}" y="${y + 0.5}" width="${w - 1}" height="${h - 1}" rx="10" fill="none" stroke="#1b2430" stroke-opacity="0.16"/>
</svg>`;
}
