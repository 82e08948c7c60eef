// Gathers every picture name the content refers to, remembering where each was seen
// so that a name the pipeline cannot draw can be traced to its file and question.
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';

// Adds one use of a name; `where` is "file.json question <uuid>" or similar.
function note(map, name, where) {
  if (typeof name !== 'string' || name === '') return;
  if (!map.has(name)) map.set(name, []);
  map.get(name).push(where);
}

// Returns { images: Map(name -> [where]), icons: Map(name -> [where]) } over all folders.
export function collectNames(contentDirs) {
  const images = new Map();
  const icons = new Map();
  for (const dir of contentDirs) {
    const files = readdirSync(dir).filter((f) => f.endsWith('.json')).sort();
    for (const file of files) {
      const full = path.join(dir, file);
      let data;
      try {
        data = JSON.parse(readFileSync(full, 'utf8'));
      } catch (err) {
        throw new Error(`${full}: not valid JSON (${err.message})`);
      }
      if (Array.isArray(data.questions)) {
        for (const q of data.questions) {
          const where = `${full} question ${q.uuid ?? '(no uuid)'}`;
          note(images, q.image, where);
          if (q.answerType === 'image_abcd' && Array.isArray(q.answer?.answers)) {
            for (const a of q.answer.answers) note(images, a, where);
          }
        }
      }
      if (Array.isArray(data.infoCards)) {
        for (const card of data.infoCards) {
          note(images, card.image, `${full} info card ${card.shortName ?? card.no ?? '?'}`);
        }
      }
      if (Array.isArray(data.categories)) {
        const walk = (list) => {
          for (const c of list) {
            note(icons, c.categoryImage, `${full} category ${c.id}`);
            note(icons, c.categoryImage2, `${full} category ${c.id}`);
            if (Array.isArray(c.categories)) walk(c.categories);
          }
        };
        walk(data.categories);
      }
    }
  }
  return { images, icons };
}
