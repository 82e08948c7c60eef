// Resolves a country's common short name (as used in picture names: "united-kingdom")
// to its ISO alpha-2 code, its Natural Earth shapes and its capital.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const require = createRequire(import.meta.url);
const here = path.dirname(fileURLToPath(import.meta.url));

// Lowercase, accents and apostrophes dropped, anything else joined by single hyphens.
export function slugify(text) {
  return text
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .toLowerCase()
    .replace(/['’:.]/g, '')
    .replace(/&/g, ' and ')
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-+|-+$/g, '');
}

// Common names that do not match the country data's own names.
const NAME_ALIASES = {
  'united-states-of-america': 'US', usa: 'US', america: 'US',
  uk: 'GB', britain: 'GB', 'great-britain': 'GB',
  'czech-republic': 'CZ',
  turkey: 'TR', turkiye: 'TR',
  'cote-divoire': 'CI', 'ivory-coast': 'CI',
  'east-timor': 'TL', 'timor-leste': 'TL',
  'dr-congo': 'CD', 'democratic-republic-of-congo': 'CD', 'congo-kinshasa': 'CD',
  congo: 'CG', 'republic-of-congo': 'CG', 'congo-brazzaville': 'CG',
  vatican: 'VA', 'holy-see': 'VA',
  swaziland: 'SZ', macedonia: 'MK', burma: 'MM',
  'cape-verde': 'CV', 'the-bahamas': 'BS', 'the-gambia': 'GM',
  'south-korea': 'KR', korea: 'KR', 'north-korea': 'KP',
  'the-netherlands': 'NL', holland: 'NL',
  'sao-tome': 'ST', 'saint-kitts': 'KN', 'st-lucia': 'LC',
  'saint-vincent': 'VC', 'federated-states-of-micronesia': 'FM',
  'bosnia': 'BA', 'bosnia-herzegovina': 'BA',
  'palestinian-territories': 'PS',
};

// Natural Earth 50m abbreviates or spells these differently; extra shapes that
// belong to a country's internationally recognised territory are mapped to it too.
const NATURAL_EARTH_ALIASES = {
  'Antigua and Barb.': 'AG', 'Bosnia and Herz.': 'BA', 'Central African Rep.': 'CF',
  'Dem. Rep. Congo': 'CD', Congo: 'CG', 'Dominican Rep.': 'DO', 'Eq. Guinea': 'GQ',
  'S. Sudan': 'SS', "Côte d'Ivoire": 'CI', 'Timor-Leste': 'TL', eSwatini: 'SZ',
  Macedonia: 'MK', Turkey: 'TR', 'United States of America': 'US', Vatican: 'VA',
  'St. Kitts and Nevis': 'KN', 'St. Vin. and Gren.': 'VC', 'Solomon Is.': 'SB',
  'Marshall Is.': 'MH', 'São Tomé and Principe': 'ST', 'W. Sahara': 'EH',
  'Faeroe Is.': 'FO', 'Falkland Is.': 'FK', Åland: 'AX', 'St-Barthélemy': 'BL',
  'St-Martin': 'MF', 'Cayman Is.': 'KY', 'Cook Is.': 'CK', 'British Virgin Is.': 'VG',
  'U.S. Virgin Is.': 'VI', 'N. Mariana Is.': 'MP', 'Turks and Caicos Is.': 'TC',
  'Pitcairn Is.': 'PN', 'Fr. Polynesia': 'PF', 'Wallis and Futuna Is.': 'WF',
  'St. Pierre and Miquelon': 'PM', 'Br. Indian Ocean Ter.': 'IO',
  'Fr. S. Antarctic Lands': 'TF', 'Heard I. and McDonald Is.': 'HM',
  'S. Geo. and the Is.': 'GS', 'Curaçao': 'CW',
  Somaliland: 'SO', 'N. Cyprus': 'CY',
};

let cache = null;

function load() {
  if (cache) return cache;
  const { countries } = require('countries-list');
  const bySlug = new Map();
  for (const [code, info] of Object.entries(countries)) bySlug.set(slugify(info.name), code);
  for (const [slug, code] of Object.entries(NAME_ALIASES)) bySlug.set(slug, code);

  const capitals = new Map();
  const table = readFileSync(path.join(here, '..', 'data', 'capitals.tsv'), 'utf8');
  for (const line of table.split('\n')) {
    if (!line.trim() || line.startsWith('#')) continue;
    const [code, name, lat, lon] = line.split('\t');
    capitals.set(code, { name, lat: Number(lat), lon: Number(lon) });
  }
  cache = { countries, bySlug, capitals };
  return cache;
}

// The alpha-2 code of a common name, or null.
export function countryCode(slug) {
  return load().bySlug.get(slug) ?? null;
}

export function countryName(code) {
  return load().countries[code]?.name ?? code;
}

export function capitalOf(code) {
  return load().capitals.get(code) ?? null;
}

// The alpha-2 code a Natural Earth feature belongs to, or null (disputed areas, Antarctica).
export function naturalEarthCode(featureName) {
  if (featureName in NATURAL_EARTH_ALIASES) return NATURAL_EARTH_ALIASES[featureName];
  return load().bySlug.get(slugify(featureName)) ?? null;
}
