// Chooses the drawing for a picture name and writes missing pictures and icons.
import { existsSync, mkdirSync, readdirSync, statSync } from 'node:fs';
import path from 'node:path';
import { cpus } from 'node:os';
import { mapSvg, MAP_WIDTH, MAP_HEIGHT } from './map.mjs';
import { flagSvg, FLAG_WIDTH, FLAG_HEIGHT } from './flag.mjs';
import { emojiPictureSvg, iconSvg, EMOJI_WIDTH, EMOJI_HEIGHT, ICON_SIZE } from './emoji.mjs';
import { checkJpeg, svgToJpeg, svgToTransparentPng } from './raster.mjs';

// Returns { svg(), width, height } for a picture name, or throws a message naming it.
export function pictureRecipe(name) {
  const m = /^(map|flag|emoji)-([a-z0-9]+(?:-[a-z0-9]+)*)$/.exec(name);
  if (!m) throw new Error(`${name}: not a picture name (map-<country>, flag-<country> or emoji-<name>)`);
  const [, kind, rest] = m;
  if (kind === 'map') return { svg: () => mapSvg(name, rest), width: MAP_WIDTH, height: MAP_HEIGHT };
  if (kind === 'flag') return { svg: () => flagSvg(name, rest), width: FLAG_WIDTH, height: FLAG_HEIGHT };
  return { svg: () => emojiPictureSvg(name, rest), width: EMOJI_WIDTH, height: EMOJI_HEIGHT };
}

export function iconRecipe(name) {
  const m = /^icon-([a-z0-9]+(?:-[a-z0-9]+)*)$/.exec(name);
  if (!m) throw new Error(`${name}: not an icon name (icon-<emoji name>)`);
  return { svg: () => iconSvg(name, m[1]), width: ICON_SIZE, height: ICON_SIZE };
}

// Runs jobs with a bounded number in flight (each spawns rsvg-convert and ImageMagick).
async function pool(items, limit, fn) {
  let next = 0;
  const workers = Array.from({ length: Math.min(limit, items.length) }, async () => {
    while (next < items.length) {
      const item = items[next++];
      await fn(item);
    }
  });
  await Promise.all(workers);
}

// Draws what is missing (or everything with force). Returns a report object.
export async function buildPictures({ images, icons }, { imagesDir, iconsDir, force, jobs }) {
  mkdirSync(imagesDir, { recursive: true });
  mkdirSync(iconsDir, { recursive: true });
  const tasks = [];
  for (const [name, uses] of images) {
    tasks.push({ name, uses, out: path.join(imagesDir, `${name}.jpg`), recipe: () => pictureRecipe(name), jpeg: true });
  }
  for (const [name, uses] of icons) {
    tasks.push({ name, uses, out: path.join(iconsDir, `${name}.png`), recipe: () => iconRecipe(name), jpeg: false });
  }
  const report = { drawn: [], kept: [], failed: [] };
  await pool(tasks, jobs ?? Math.max(1, Math.min(6, cpus().length - 1)), async (task) => {
    try {
      const recipe = task.recipe();
      if (!force && existsSync(task.out)) {
        if (task.jpeg) checkJpeg(task.out);
        report.kept.push({ name: task.name, bytes: statSync(task.out).size });
        return;
      }
      const svg = recipe.svg();
      const result = task.jpeg
        ? await svgToJpeg(svg, task.out, recipe.width, recipe.height)
        : await svgToTransparentPng(svg, task.out, recipe.width, recipe.height);
      report.drawn.push({ name: task.name, ...result });
    } catch (err) {
      report.failed.push({ name: task.name, message: err.message, uses: task.uses });
    }
  });
  return report;
}

// Pictures and icons on disk that no content file names, as paths relative to assets/.
export function listUnused({ images, icons }, imagesDir, iconsDir) {
  const unused = [];
  if (existsSync(imagesDir)) {
    for (const f of readdirSync(imagesDir).sort()) {
      if (f.endsWith('.jpg') && !images.has(f.slice(0, -4))) unused.push(`images/${f}`);
    }
  }
  if (existsSync(iconsDir)) {
    for (const f of readdirSync(iconsDir).sort()) {
      if (/^icon-.*\.png$/.test(f) && !icons.has(f.slice(0, -4))) unused.push(`Resources/${f}`);
    }
  }
  return unused;
}
