// Plays the built page in headless Chromium as a 360x640 touch phone: waits for the game
// to run, saves screenshots, taps, goes back, and checks that a file written to the data
// folder is back after a reload (the IndexedDB round trip). Exit 0 when all held.
// usage: node check_page.js BUILD_DIR NODE_MODULES_DIR  (scripts/web-build.sh --check)
"use strict";
const { spawn } = require("child_process");
const path = require("path");
const zlib = require("zlib");

const buildDir = path.resolve(process.argv[2] || "build/web");
const modules = path.resolve(process.argv[3] || "build/web-deps/node/node_modules");
const puppeteer = require(path.join(modules, "puppeteer-core"));
const port = 8800 + (process.pid % 100);
const url = `http://127.0.0.1:${port}/`;
const marker = "/velmora-data/page-check.txt";

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures++;
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Resolves with the first console line that contains `text`, or null after `ms`.
function waitForLine(lines, text, ms) {
  return new Promise((done) => {
    const started = Date.now();
    const poll = () => {
      const line = lines.find((l) => l.includes(text));
      if (line || Date.now() - started > ms) return done(line || null);
      setTimeout(poll, 20);
    };
    poll();
  });
}

// The colour at CSS point (x, y) of the page, as [r, g, b], from a one-point screenshot.
// Any PNG row filter leaves a row's first pixel as it is, so no unfiltering is needed.
async function colourAt(page, x, y) {
  const png = Buffer.from(await page.screenshot({ clip: { x, y, width: 1, height: 1 } }));
  const idat = [];
  let colourType = 0;
  for (let at = 8; at < png.length; ) {
    const length = png.readUInt32BE(at);
    const type = png.toString("ascii", at + 4, at + 8);
    if (type === "IHDR") colourType = png[at + 8 + 9];
    if (type === "IDAT") idat.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  if (colourType !== 2 && colourType !== 6) throw new Error("unexpected PNG colour type " + colourType);
  const raw = zlib.inflateSync(Buffer.concat(idat));
  return [raw[1], raw[2], raw[3]];
}

async function main() {
  const server = spawn("python3", ["-m", "http.server", String(port), "--bind", "127.0.0.1", "-d", buildDir], {
    stdio: "ignore",
  });
  process.on("exit", () => server.kill());  // also when this run dies early
  await sleep(500);
  const browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    // Software WebGL: the machine checking may have no GPU at all.
    args: ["--no-sandbox", "--disable-gpu", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required"],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    let lines = [];
    page.on("console", (m) => lines.push(m.text()));
    page.on("pageerror", (e) => lines.push("pageerror: " + e.message));

    const t0 = Date.now();
    await page.goto(url, { waitUntil: "load" });
    const running = await waitForLine(lines, "velmora: running in the browser", 30000);
    const startMs = Date.now() - t0;
    check(running !== null, `the game runs (after ${startMs} ms from navigation)`);
    if (!running) console.log("     console so far: " + lines.join(" | "));
    await sleep(2000);  // let the first screen settle
    await page.screenshot({ path: path.join(buildDir, "check-start.png") });
    const size = await page.evaluate(() => {
      const c = document.getElementById("canvas");
      const r = c.getBoundingClientRect();
      return { w: c.width, h: c.height, cssW: r.width, cssH: r.height };
    });
    console.log(`     canvas ${size.w}x${size.h} pixels shown at ${size.cssW}x${size.cssH} CSS pixels`);
    check(Math.abs(size.cssW / size.cssH - 9 / 16) < 0.01, "the canvas is a 9:16 portrait box");
    check(size.w === Math.round(size.cssW * 2), "the canvas renders at the device's pixel density");

    // The main menu's Shop button (the 720x1280 canvas shown at half size) opens a panel
    // over a still part of the menu's background just above the button.
    const probe = [90, 400];
    const before = await colourAt(page, ...probe);
    await page.touchscreen.tap(180, 428);
    await sleep(800);
    const afterTap = await colourAt(page, ...probe);
    await page.screenshot({ path: path.join(buildDir, "check-tap.png") });
    console.log(`     colour at ${probe} before the tap ${before}, after ${afterTap}`);
    check(before.join() !== afterTap.join(), "a tap reaches the game (the Shop button opens its panel)");

    // The back gesture must stay in the game (it becomes the back key), not leave the page.
    await page.evaluate(() => history.back());
    await sleep(500);
    const stayed = await page.evaluate(() => ({
      url: location.href,
      status: document.getElementById("status").textContent,
    }));
    check(stayed.url === url && stayed.status === "", "the back gesture stays in the running game");
    const afterBack = await colourAt(page, ...probe);
    await page.screenshot({ path: path.join(buildDir, "check-back.png") });
    console.log(`     colour at ${probe} after the back gesture ${afterBack}`);
    check(afterBack.join() !== afterTap.join(), "the back gesture reaches the game as its back key");

    const stamp = `written at ${t0}`;
    await page.evaluate((file, text) => Module.FS.writeFile(file, text), marker, stamp);
    await sleep(1500);  // a frame notices the write, then IndexedDB takes the copy
    // Looked up in IndexedDB itself, so leaving the page (which saves too) cannot stand in
    // for the save after the frame.
    const stored = await page.evaluate((file) => new Promise((done) => {
      const open = indexedDB.open("/velmora-data");
      open.onerror = () => done(false);
      open.onsuccess = () => {
        const db = open.result;
        if (!db.objectStoreNames.contains("FILE_DATA")) return done(false);
        const get = db.transaction("FILE_DATA").objectStore("FILE_DATA").get(file);
        get.onsuccess = () => done(get.result !== undefined);
        get.onerror = () => done(false);
      };
    }), marker);
    check(stored, "the write reached IndexedDB while the page was still open");
    const firstLines = lines;
    lines = [];
    await page.reload({ waitUntil: "load" });
    check((await waitForLine(lines, "velmora: running in the browser", 30000)) !== null, "the game runs after a reload");
    const restored = await page.evaluate((file) => {
      try {
        return Module.FS.readFile(file, { encoding: "utf8" });
      } catch (e) {
        return null;
      }
    }, marker);
    check(restored === stamp, "a file written to the data folder survives the reload");
    await page.evaluate((file) => Module.FS.unlink(file), marker);
    await sleep(1000);

    const all = firstLines.concat(lines);
    const bad = all.filter((l) => /Aborted|pageerror|exception|RuntimeError/i.test(l));
    check(bad.length === 0, "no errors on the console" + (bad.length ? ": " + bad.join(" | ") : ""));
    // Everything but the software GL's performance notes, for the record.
    for (const line of all.filter((l) => !l.includes("GL Driver Message"))) console.log("     console: " + line);
  } finally {
    await browser.close();
    server.kill();
  }
  console.log(failures ? `page check FAILED: ${failures} failure(s)` : "page check passed");
  process.exit(failures ? 1 : 0);
}

main().catch((e) => {
  console.error("page check could not run: " + e.message);
  process.exit(1);
});
