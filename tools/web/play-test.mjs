// Plays the web build as a child would, in headless Chromium: loads the page, waits for the
// title, opens the parents' and the rating page (new tabs) and shares, switches the sound off,
// taps the start button's outline and reaches the fridge (scene 2); then reloads and finds the
// sound switch as it was left. Opened from a link, the back key on the title (Escape on the
// desktop, the browser's back on the phone) leaves the game for the linking page. Pictures go to OUT.
//   node play-test.mjs --site DIR --out DIR [--phone]
// --phone plays in a 390 x 844 viewport at device pixel ratio 3 with touch, tapping.
// It prints the time from navigation to the title and the title's frame rate.
import fs from "node:fs";
import path from "node:path";
import {serve, addressOf, launchBrowser} from "./browser.mjs";

const kDesign = {width: 640, height: 960};
// Design points, origin at the lower left (the input scripts' points).
const kStartButton = {x: 320, y: 360};
const kSoundSwitch = {x: 70, y: 900};
const kParentsButton = {x: 570, y: 900};
const kRateButton = {x: 570, y: 66};
const kShareButton = {x: 70, y: 66};
const kSwitchBox = 36;
const kWaitMs = 60000;
// The title's entrance has played by then, and the buttons take touches.
const kTitleSettleMs = 6000;
const kFpsWindowMs = 3000;
const kRetapMs = 4000;
const kMostTaps = 5;

function parseArguments(argv) {
  const options = {site: "", out: "", phone: false};
  for (let index = 0; index < argv.length; ++index) {
    if (argv[index] === "--phone") {
      options.phone = true;
    } else if (argv[index] === "--site" || argv[index] === "--out") {
      options[argv[index].slice(2)] = argv[++index];
    }
  }
  if (!options.site || !options.out) {
    console.error("usage: play-test.mjs --site DIR --out DIR [--phone]");
    process.exit(2);
  }
  return options;
}

function fail(message) {
  throw new Error(message);
}

// Where a design point is on the page, from the canvas's place and size.
async function pagePoint(page, point) {
  const box = await page.$eval("#canvas", (canvas) => {
    const rect = canvas.getBoundingClientRect();
    return {left: rect.left, top: rect.top, width: rect.width, height: rect.height};
  });
  return {x: box.left + point.x / kDesign.width * box.width,
          y: box.top + (kDesign.height - point.y) / kDesign.height * box.height};
}

async function tap(page, point, phone) {
  const at = await pagePoint(page, point);
  if (phone) {
    await page.touchscreen.tap(at.x, at.y);
  } else {
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    await new Promise((resolve) => setTimeout(resolve, 80));
    await page.mouse.up();
  }
}

// Taps again, as a child would, while what the tap should bring has not come: on a slow machine
// the title may still be arriving when the first tap lands.
async function tapUntil(page, point, phone, awaited) {
  let done = false;
  const result = awaited.then(() => { done = true; });
  for (let taps = 0; taps < kMostTaps && !done; ++taps) {
    await tap(page, point, phone);
    await Promise.race([result, new Promise((resolve) => setTimeout(resolve, kRetapMs))]);
  }
  await result;
}

// The pixels around a design point, as PNG bytes of the page's own screenshot of that box.
async function pictureAround(page, point) {
  const at = await pagePoint(page, point);
  const scale = (await page.$eval("#canvas", (canvas) => canvas.getBoundingClientRect().width)) / kDesign.width;
  const half = kSwitchBox * scale;
  return page.screenshot({clip: {x: at.x - half, y: at.y - half, width: 2 * half, height: 2 * half},
                          encoding: "base64"});
}

class GameLog {
  constructor(page) {
    this.lines = [];
    this.waiters = [];
    page.on("console", (message) => this.add(message.text()));
    page.on("pageerror", (error) => this.add("page error: " + error.message));
  }
  add(line) {
    this.lines.push({line, at: Date.now()});
    this.waiters = this.waiters.filter((waiter) => !waiter(line));
  }
  // Resolves when a line (from now on) contains the text.
  waitFor(text, what) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no "${text}" (${what}) in ${kWaitMs / 1000} s`)), kWaitMs);
      this.waiters.push((line) => {
        if (line.includes("page error:") || line.includes("Bramblo stopped")) {
          clearTimeout(timer);
          reject(new Error(line));
          return true;
        }
        if (!line.includes(text)) {
          return false;
        }
        clearTimeout(timer);
        resolve(Date.now());
        return true;
      });
    });
  }
}

async function titleFramesPerSecond(page) {
  return page.evaluate((windowMs) => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    function count(now) {
      ++frames;
      if (now - start < windowMs) {
        requestAnimationFrame(count);
      } else {
        resolve(frames * 1000 / (now - start));
      }
    }
    requestAnimationFrame(count);
  }), kFpsWindowMs);
}

// The button opens a new tab on the page; it is closed again.
async function opensTab(browser, page, button, urlEnd, phone) {
  const opened = browser.waitForTarget((target) => target.url().endsWith(urlEnd), {timeout: kWaitMs});
  await tap(page, button, phone);
  const target = await opened.catch(() => fail(`no new tab with ${urlEnd}`));
  const tab = await target.page();
  if (tab) {
    await tab.close();
  }
  await page.bringToFront();
}

async function openTitle(page, log, url) {
  const title = log.waitFor("SceneManager::showScene nType == 0", "the title");
  const started = Date.now();
  await page.goto(url);
  const shown = await title;
  await new Promise((resolve) => setTimeout(resolve, kTitleSettleMs));
  return shown - started;
}

const options = parseArguments(process.argv.slice(2));
fs.mkdirSync(options.out, {recursive: true});
const prefix = options.phone ? "phone-" : "";
const kLinkingPage = "/__linking.html";
const server = await serve(options.site, 0, "127.0.0.1",
                           {[kLinkingPage]: () => '<!DOCTYPE html><a id="play" href="/index.html">Play</a>'});
const browser = await launchBrowser();
let status = 0;
let log = null;
try {
  const page = await browser.newPage();
  if (options.phone) {
    await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
  } else {
    await page.setViewport({width: 640, height: 960});
  }
  log = new GameLog(page);
  const url = `${addressOf(server)}/index.html`;
  const toTitleMs = await openTitle(page, log, url);
  const fps = await titleFramesPerSecond(page);
  await page.screenshot({path: path.join(options.out, prefix + "web-title.png")});
  const soundOn = await pictureAround(page, kSoundSwitch);

  await opensTab(browser, page, kParentsButton, "/Parents/parents.html", options.phone);
  await opensTab(browser, page, kRateButton, "/Parents/parents.html#rating", options.phone);
  const shared = log.waitFor("Share: ", "the share button's answer");
  await tap(page, kShareButton, options.phone);
  await shared;

  await tapUntil(page, kSoundSwitch, options.phone, log.waitFor("WebStorage: stored", "the sound switch stored"));
  await new Promise((resolve) => setTimeout(resolve, 500));
  const soundOff = await pictureAround(page, kSoundSwitch);
  if (soundOff === soundOn) {
    fail("the sound switch did not change when tapped");
  }

  await tapUntil(page, kStartButton, options.phone, log.waitFor("SceneManager::showScene nType == 2", "the fridge"));
  await new Promise((resolve) => setTimeout(resolve, 3000));
  await page.screenshot({path: path.join(options.out, prefix + "web-scene2.png")});

  await openTitle(page, log, url);
  const afterReload = await pictureAround(page, kSoundSwitch);
  if (afterReload !== soundOff) {
    fail("after a reload the sound switch is not as it was left (off)");
  }
  await page.goto(`${addressOf(server)}${kLinkingPage}`);
  const linkedTitle = log.waitFor("SceneManager::showScene nType == 0", "the title opened from a link");
  await page.click("#play");
  await linkedTitle;
  await new Promise((resolve) => setTimeout(resolve, kTitleSettleMs));
  const left = page.waitForFunction((end) => location.pathname === end, {timeout: kWaitMs}, kLinkingPage);
  if (options.phone) {
    await page.evaluate(() => history.back());
  } else {
    await page.keyboard.press("Escape");
  }
  await left.catch(() => fail("the back key on the title did not leave for the page the game came from"));
  console.log(`web${options.phone ? " (phone)" : ""}: title ${toTitleMs} ms after navigation, ` +
              `${fps.toFixed(1)} fps on the title; the parents' and rating tabs opened; the fridge reached; the sound switch kept across a reload` +
              "; the back key left for the linking page");
} catch (error) {
  console.error(`play-test${options.phone ? " (phone)" : ""}: ${error.message}; the page said:`);
  console.error(log.lines.slice(-40).map((entry) => "  " + entry.line).join("\n"));
  status = 1;
} finally {
  await browser.close();
  server.close();
}
process.exit(status);
