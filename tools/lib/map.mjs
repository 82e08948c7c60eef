// Draws "map-<country>": the country's region from Natural Earth 50m shapes, the country
// in a strong colour, its neighbours muted, a marker at the capital.
import { createRequire } from 'node:module';
import {
  geoArea, geoAzimuthalEqualArea, geoCentroid, geoDistance, geoGraticule10, geoPath,
} from 'd3-geo';
import { feature } from 'topojson-client';
import { capitalOf, countryCode, countryName, naturalEarthCode } from './countries.mjs';

const require = createRequire(import.meta.url);

export const MAP_WIDTH = 600;
export const MAP_HEIGHT = 450;

// Islands within this distance of the main shape count as part of the shown country;
// farther ones (Alaska, French Guiana, Svalbard) would zoom the map out to nothing.
const NEARBY_RADIANS = (5 * Math.PI) / 180;
// An island smaller than this share of the main shape is shown when near, but does not
// carry the search on: Bear Island would otherwise pull Svalbard into Norway's frame.
const STEPPING_STONE_SHARE = 0.002;
// At least this much of the globe is shown across, so small countries keep their neighbours:
// three times the country's own extent, between these bounds. Tiny states thus get a closer
// zoom than mid-sized ones without the frame jumping between the two.
const MIN_SPAN_RADIANS = (4 * Math.PI) / 180;
const MAX_SPAN_RADIANS = (9 * Math.PI) / 180;
const SPAN_PER_EXTENT = 3;
// Share of the frame the country may fill.
const FILL_X = 0.62;
const FILL_Y = 0.68;

const COLORS = {
  seaTop: '#c4e6f7', seaBottom: '#8fc6e6', graticule: '#ffffff',
  coast: '#e6f5fc', land: '#efe7d6', landStroke: '#b8ab93',
  country: '#e5493a', countryStroke: '#8c2217',
  markerFill: '#ffffff', markerStroke: '#1f2d3d',
};

const worlds = new Map();
// Countries at one Natural Earth scale ('50m', or '10m' for states too small for 50m).
function loadWorld(scale = '50m') {
  if (worlds.has(scale)) return worlds.get(scale);
  const topo = require(`world-atlas/countries-${scale}.json`);
  const features = feature(topo, topo.objects.countries).features.map((f) => ({
    ...f, code: naturalEarthCode(f.properties.name),
  }));
  worlds.set(scale, { features });
  return worlds.get(scale);
}

function polygonsOf(geometry) {
  if (geometry.type === 'Polygon') return [geometry.coordinates];
  if (geometry.type === 'MultiPolygon') return geometry.coordinates;
  return [];
}

// The main shape of the country and the islands near it, as one MultiPolygon.
export function shownPart(features) {
  const polys = features.flatMap((f) => polygonsOf(f.geometry)).map((coordinates) => {
    const g = { type: 'Polygon', coordinates };
    return { g, area: geoArea(g), centroid: geoCentroid(g) };
  });
  if (polys.length === 0) return null;
  polys.sort((a, b) => b.area - a.area);
  const included = [polys[0]];
  const rest = polys.slice(1);
  const vertices = [];
  const addVertices = (p) => {
    const ring = p.g.coordinates[0];
    const step = Math.max(1, Math.floor(ring.length / 400));
    for (let i = 0; i < ring.length; i += step) vertices.push(ring[i]);
  };
  addVertices(polys[0]);
  let grew = true;
  while (grew) {
    grew = false;
    for (let i = rest.length - 1; i >= 0; i--) {
      const c = rest[i].centroid;
      if (vertices.some((v) => geoDistance(v, c) < NEARBY_RADIANS)) {
        included.push(rest[i]);
        if (rest[i].area >= polys[0].area * STEPPING_STONE_SHARE) addVertices(rest[i]);
        rest.splice(i, 1);
        grew = true;
      }
    }
  }
  return { type: 'MultiPolygon', coordinates: included.map((p) => p.g.coordinates) };
}

function projectionFor(shape) {
  const [lon, lat] = geoCentroid(shape);
  const projection = geoAzimuthalEqualArea().rotate([-lon, -lat]).clipAngle(100).scale(1).translate([0, 0]);
  const [[x0, y0], [x1, y1]] = geoPath(projection).bounds(shape);
  const fit = Math.min((MAP_WIDTH * FILL_X) / (x1 - x0), (MAP_HEIGHT * FILL_Y) / (y1 - y0));
  const extent = Math.max(x1 - x0, y1 - y0);
  const span = Math.min(MAX_SPAN_RADIANS, Math.max(MIN_SPAN_RADIANS, SPAN_PER_EXTENT * extent));
  const scale = Math.min(fit, MAP_WIDTH / span);
  return projection
    .scale(scale)
    .translate([MAP_WIDTH / 2 - (scale * (x0 + x1)) / 2, MAP_HEIGHT / 2 - (scale * (y0 + y1)) / 2])
    .clipExtent([[-8, -8], [MAP_WIDTH + 8, MAP_HEIGHT + 8]]);
}

// Resolves the country of a map or flag name; throws with a message naming the picture.
export function resolveCountry(picture, slug) {
  const code = countryCode(slug);
  if (!code) {
    throw new Error(`${picture}: unknown country "${slug}" (add an alias in tools/lib/countries.mjs)`);
  }
  return code;
}

export function mapSvg(picture, slug) {
  const code = resolveCountry(picture, slug);
  const { features } = loadWorld();
  let own = features.filter((f) => f.code === code);
  // Some island states (Tuvalu) are only in the 1:10m data; their neighbours stay at 50m.
  if (own.length === 0) own = loadWorld('10m').features.filter((f) => f.code === code);
  if (own.length === 0) {
    throw new Error(`${picture}: ${countryName(code)} (${code}) has no shape in Natural Earth 50m or 10m`);
  }
  const capital = capitalOf(code);
  if (!capital) throw new Error(`${picture}: no capital for ${code} in tools/data/capitals.tsv`);

  const shape = shownPart(own);
  const projection = projectionFor(shape);
  const path = geoPath(projection).digits(1);

  const others = features.filter((f) => f.code !== code);
  const land = others.map((f) => path(f)).filter(Boolean).join('');
  const ownPath = own.map((f) => path(f)).filter(Boolean).join('');

  const [[bx0, by0], [bx1, by1]] = path.bounds(shape);
  // A country still too small to see at the closest zoom gets a ring around it; scattered
  // atolls are instead outlined thickly, since one ring around them would cover the frame.
  const small = path.area(shape) < 220 || Math.max(bx1 - bx0, by1 - by0) < 16;
  const scattered = small && Math.max(bx1 - bx0, by1 - by0) > 60;
  let halo = '';
  if (small && !scattered) {
    const [cx, cy] = path.centroid(shape);
    const r = Math.max(17, Math.hypot(bx1 - bx0, by1 - by0) / 2 + 9);
    halo = `<circle cx="${cx.toFixed(1)}" cy="${cy.toFixed(1)}" r="${r.toFixed(1)}" fill="${COLORS.country}" fill-opacity="0.22" stroke="${COLORS.country}" stroke-width="4"/>`;
  }
  const ownStroke = scattered ? `stroke="${COLORS.country}" stroke-width="5"` : `stroke="${COLORS.countryStroke}" stroke-width="1.3"`;

  const [mx, my] = projection([capital.lon, capital.lat]);
  const marker = `<g filter="url(#shadow)"><circle cx="${mx.toFixed(1)}" cy="${my.toFixed(1)}" r="7.5" fill="${COLORS.markerFill}" stroke="${COLORS.markerStroke}" stroke-width="2.6"/>`
    + `<circle cx="${mx.toFixed(1)}" cy="${my.toFixed(1)}" r="2.6" fill="${COLORS.markerStroke}"/></g>`;

  return `<svg xmlns="http://www.w3.org/2000/svg" width="${MAP_WIDTH}" height="${MAP_HEIGHT}" viewBox="0 0 ${MAP_WIDTH} ${MAP_HEIGHT}">
<defs>
<linearGradient id="sea" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${COLORS.seaTop}"/><stop offset="1" stop-color="${COLORS.seaBottom}"/></linearGradient>
<filter id="shadow" x="-20%" y="-20%" width="140%" height="140%">
<feGaussianBlur in="SourceAlpha" stdDeviation="2.2"/><feOffset dx="1.2" dy="2" result="blur"/>
<feFlood flood-color="#10202c" flood-opacity="0.38"/><feComposite in2="blur" operator="in"/>
<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>
</defs>
<rect width="${MAP_WIDTH}" height="${MAP_HEIGHT}" fill="url(#sea)"/>
<path d="${path(geoGraticule10())}" fill="none" stroke="${COLORS.graticule}" stroke-opacity="0.28" stroke-width="0.7"/>
<path d="${land}${ownPath}" fill="none" stroke="${COLORS.coast}" stroke-opacity="0.7" stroke-width="5" stroke-linejoin="round"/>
<path d="${land}" fill="${COLORS.land}" stroke="${COLORS.landStroke}" stroke-width="0.8" stroke-linejoin="round"/>
<g filter="url(#shadow)"><path d="${ownPath}" fill="${COLORS.country}" ${ownStroke} stroke-linejoin="round"/></g>
${halo}
${marker}
<rect x="0.5" y="0.5" width="${MAP_WIDTH - 1}" height="${MAP_HEIGHT - 1}" fill="none" stroke="#000" stroke-opacity="0.12"/>
</svg>`;
}
