// The browser test: Debian's headless Chromium, driven over the DevTools protocol on a pipe (no npm
// packages), plays the game's page as a phone would.
//
//   node scripts/web/browser-test.mjs --url http://127.0.0.1:PORT/ --out DIR
//
// 1. session: the page plays the playtest script /playtest/session.txt (the runner the desktop's
//    --script uses); it must end with status 0 and its save must reach IndexedDB.
// 2. reload: the page is opened again and plays /playtest/reloaded.txt, which expects the session's
//    cars on the board: the save came back from the browser's storage.
// 3. touch: the page is opened without a script and gets real touches from the browser (a tap on
//    the driving menu's garage button, one on the buy button, a drag of one car onto the other);
//    the page is opened again and
//    /playtest/touched.txt expects the merged car the touches made.
// 4. hidden: the tab is hidden while the game runs; the game pauses at once (its log says so) and
//    saves, and goes on when the tab shows again.
// 5. resize: the window turns to landscape; the canvas follows it (page-turned.png shows the
//    portrait picture letterboxed into it).
// page-touched.png is the page itself after the touches, as the phone shows it.
// The scripts play with a fixed seed, frame time and start date, as the desktop's headless run of
// the same script does (scripts/web/test.sh compares their screenshots). The screenshots and dumps
// the scripts wrote are copied to DIR, with the game's output lines.
// Exit status 0 when every step passed.

import { spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const options = { url: null, out: "web-test", chromium: "chromium", timeout: 180 };
for (let i = 2; i < process.argv.length; i += 2) {
  const key = process.argv[i].replace(/^--/, "");
  if (!(key in options)) {
    console.error(`unknown option --${key}`);
    process.exit(2);
  }
  options[key] = process.argv[i + 1];
}
if (!options.url) {
  console.error("usage: node browser-test.mjs --url URL [--out DIR] [--chromium PATH] [--timeout S]");
  process.exit(2);
}
mkdirSync(options.out, { recursive: true });
const started = Date.now();
const say = (text) => console.log(`[web ${((Date.now() - started) / 1000).toFixed(1)}s] ${text}`);

// ------------------------------------------------------------ the browser and its pipe

const profile = mkdtempSync(join(tmpdir(), "roadlet-chromium-"));
const chromium = spawn(options.chromium, [
  "--headless=new", "--remote-debugging-pipe", "--no-sandbox", "--no-first-run",
  "--no-default-browser-check", "--disable-extensions", "--mute-audio", `--user-data-dir=${profile}`,
  // WebGL on the CPU: the machines that run this have no GPU.
  "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
  "about:blank",
], { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
let chromiumErrors = "";
chromium.stderr.on("data", (d) => { chromiumErrors = (chromiumErrors + d).slice(-4000); });
const toBrowser = chromium.stdio[3];
const fromBrowser = chromium.stdio[4];

let nextId = 1;
const waiting = new Map();
const listeners = [];
let buffer = Buffer.alloc(0);
fromBrowser.on("data", (chunk) => {
  buffer = Buffer.concat([buffer, chunk]);
  let end;
  while ((end = buffer.indexOf(0)) >= 0) {
    const message = JSON.parse(buffer.subarray(0, end).toString("utf8"));
    buffer = buffer.subarray(end + 1);
    if (message.id && waiting.has(message.id)) {
      const { resolve, reject, method } = waiting.get(message.id);
      waiting.delete(message.id);
      if (message.error) {
        reject(new Error(`${method}: ${message.error.message}`));
      } else {
        resolve(message.result);
      }
    } else if (message.method) {
      for (const listener of listeners) {
        listener(message);
      }
    }
  }
});
chromium.on("exit", (code) => {
  for (const { reject } of waiting.values()) {
    reject(new Error(`chromium exited (${code}): ${chromiumErrors}`));
  }
});

function send(method, params = {}, sessionId = undefined) {
  const id = nextId++;
  const message = { id, method, params };
  if (sessionId) {
    message.sessionId = sessionId;
  }
  toBrowser.write(JSON.stringify(message) + "\0");
  return new Promise((resolve, reject) => waiting.set(id, { resolve, reject, method }));
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// ------------------------------------------------------------ one page, as a phone shows it

const phone = { width: 390, height: 780 };
const { targetId } = await send("Target.createTarget", { url: "about:blank" });
const { sessionId } = await send("Target.attachToTarget", { targetId, flatten: true });
const page = (method, params) => send(method, params, sessionId);
const gameLines = [];
listeners.push((m) => {
  if (m.sessionId !== sessionId) {
    return;
  }
  if (m.method === "Runtime.consoleAPICalled") {
    gameLines.push(m.params.args.map((a) => a.value ?? a.description ?? "").join(" "));
  } else if (m.method === "Runtime.exceptionThrown") {
    gameLines.push("page exception: " + (m.params.exceptionDetails.exception?.description ?? m.params.exceptionDetails.text));
  }
});
await page("Runtime.enable");
await page("Page.enable");
await page("Emulation.setDeviceMetricsOverride", { width: phone.width, height: phone.height, deviceScaleFactor: 2, mobile: true });
await page("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 1 });

async function evaluate(expression) {
  const { result, exceptionDetails } = await page("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
  if (exceptionDetails) {
    throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
  }
  return result.value;
}

async function waitFor(what, expression, seconds = Number(options.timeout)) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const value = await evaluate(`(() => { try { return ${expression}; } catch (e) { return null; } })()`);
    if (value) {
      return value;
    }
    const error = await evaluate("window.roadlet && window.roadlet.error");
    if (error) {
      throw new Error(`${what}: ${error}`);
    }
    if (Date.now() > until) {
      throw new Error(`${what}: not within ${seconds} s`);
    }
    await sleep(100);
  }
}

async function open(query) {
  const loaded = new Promise((resolve) => listeners.push((m) => {
    if (m.sessionId === sessionId && m.method === "Page.loadEventFired") {
      resolve();
    }
  }));
  await page("Page.navigate", { url: options.url + query });
  await loaded;
}

// Copies what the scripts wrote (/SAVE/playtest) into the output folder.
async function collect(save, names) {
  for (const name of names) {
    const data = await evaluate(`window.roadlet.readFile("/${save}/playtest/${name}")`);
    if (data === null) {
      throw new Error(`the script wrote no ${name}`);
    }
    writeFileSync(join(options.out, name), Buffer.from(data, "base64"));
  }
}

// Plays a playtest script in the page and waits until its save is in IndexedDB.
async function playScript(name, save, outputs) {
  const args = ["--seed", "7", "--frame-time", "0.0222222", "--clock", "2026-01-01 10:00:00"];
  await open(`?save=${save}&script=/playtest/${name}` + args.map((a) => "&arg=" + encodeURIComponent(a)).join(""));
  const status = await waitFor(`the script ${name}`, "window.roadlet.scriptStatus !== null && window.roadlet.scriptStatus + 1");
  if (status - 1 !== 0) {
    const lines = await evaluate("window.roadlet.lines.slice(-15).join('\\n')");
    throw new Error(`the script ${name} ended with status ${status - 1}:\n${lines}`);
  }
  await waitFor(`the save of ${name} in IndexedDB`, "Module.roadletSyncs > 0 && window.roadlet.saved()");
  await collect(save, outputs);
  say(`${name}: status 0, its save in IndexedDB`);
}

// A point of the game's canvas (720 x 1280 units, origin bottom left) on the page, where the
// engine letterboxes the canvas into the window.
function onPage(x, y) {
  const scale = Math.min(phone.width / 720, phone.height / 1280);
  const left = (phone.width - 720 * scale) / 2;
  const top = (phone.height - 1280 * scale) / 2;
  return { x: left + x * scale, y: top + (1280 - y) * scale };
}

async function touch(type, point) {
  const touchPoints = type === "touchEnd" ? [] : [{ x: point.x, y: point.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await page("Input.dispatchTouchEvent", { type, touchPoints });
}

async function tap(point) {
  await touch("touchStart", point);
  await sleep(120);
  await touch("touchEnd", point);
  await sleep(400);
}

async function drag(from, to) {
  await touch("touchStart", from);
  await sleep(150);
  for (let i = 1; i <= 10; ++i) {
    await touch("touchMove", { x: from.x + ((to.x - from.x) * i) / 10, y: from.y + ((to.y - from.y) * i) / 10 });
    await sleep(40);
  }
  await touch("touchEnd", to);
  await sleep(600);
}

const failures = [];
async function step(name, body) {
  try {
    await body();
  } catch (e) {
    failures.push(name);
    say(`${name} FAILED: ${e.message}`);
  }
}

try {
  // A fresh profile: no save yet.
  await step("session", () => playScript("session.txt", "save", ["garage.png", "merged.png", "session.json"]));
  await step("reload", () => playScript("reloaded.txt", "save", ["reloaded.png", "reloaded.json"]));
  await step("touch", async () => {
    // A save of its own (another IndexedDB database): a new player with one car.
    await open("?save=touch");
    // The game starts on the driving level reached: its garage button leads home.
    await waitFor("the first driving level in the page", "window.roadlet.lines.some(l => /Game start/.test(l))");
    await sleep(1500);
    await tap(onPage(78, 350));
    await sleep(1500);
    // The buy button puts a car beside the first; the first is dragged onto it.
    await tap(onPage(360, 180));
    await drag(onPage(270, 750), onPage(450, 750));
    // The page as the phone shows it: the canvas letterboxed into the screen.
    const shot = await page("Page.captureScreenshot", { format: "png" });
    writeFileSync(join(options.out, "page-touched.png"), Buffer.from(shot.data, "base64"));
    await waitFor("the touched garage's save in IndexedDB", "window.roadlet.saved()");
    await playScript("touched.txt", "touch", ["touched.png", "touched.json"]);
  });
  await step("hidden", async () => {
    await open("?save=touch");
    await waitFor("the game in the page", "window.roadlet.lines.some(l => /drawing with/.test(l))");
    await sleep(500);
    // The tab goes to the background and comes back: the game pauses at once (and saves) and
    // goes on afterwards.
    const visibility = (hidden) => evaluate(`(() => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => ${hidden} });
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "${hidden ? "hidden" : "visible"}" });
      document.dispatchEvent(new Event("visibilitychange"));
      return true;
    })()`);
    await visibility(true);
    await waitFor("the pause when the tab is hidden", "window.roadlet.lines.some(l => /goes to the background/.test(l))", 5);
    await waitFor("the save when the tab is hidden", "window.roadlet.saved()", 10);
    await visibility(false);
    await waitFor("the game back when the tab shows", "window.roadlet.lines.some(l => /comes back/.test(l))", 5);
    say("hidden: the game paused and came back");
  });
  await step("resize", async () => {
    // The phone turned, or the browser's window resized: the canvas follows the window (at the
    // screen's pixel ratio) and the engine letterboxes the portrait picture into it.
    await page("Emulation.setDeviceMetricsOverride", { width: 780, height: 390, deviceScaleFactor: 2, mobile: true });
    await waitFor("the canvas following the window", "(() => { const c = document.getElementById('canvas'); return c.width === 1560 && c.height === 780; })()", 10);
    const shot = await page("Page.captureScreenshot", { format: "png" });
    writeFileSync(join(options.out, "page-turned.png"), Buffer.from(shot.data, "base64"));
    await page("Emulation.setDeviceMetricsOverride", { width: phone.width, height: phone.height, deviceScaleFactor: 2, mobile: true });
    say("resize: the canvas followed the window");
  });
} finally {
  writeFileSync(join(options.out, "page-output.txt"), gameLines.join("\n") + "\n");
  chromium.kill("SIGTERM");
  await new Promise((r) => (chromium.exitCode !== null ? r() : chromium.on("exit", r)));
  // Chromium's helpers may still be writing into the profile for a moment after it exits.
  try {
    rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  } catch (e) {
    say(`the browser's profile ${profile} could not be removed: ${e.message}`);
  }
}
if (failures.length > 0) {
  say(`failed: ${failures.join(", ")}`);
  process.exit(1);
}
say("every step passed");
