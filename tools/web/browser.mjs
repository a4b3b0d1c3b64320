// What the web tests share: a static file server on 127.0.0.1 and the system's headless Chromium
// with WebGL on SwiftShader, driven through puppeteer-core.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import puppeteer from "puppeteer-core";

const kTypes = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".png": "image/png",
  ".json": "application/json",
};

// Serves the folder's files (nothing outside it) until the returned server is closed.
export function serve(root, port = 0, host = "127.0.0.1", pages = {}) {
  const base = path.resolve(root);
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, "http://localhost");
    if (pages[url.pathname]) {
      response.writeHead(200, {"Content-Type": kTypes[".html"], "Cache-Control": "no-store"});
      response.end(pages[url.pathname](url));
      return;
    }
    const file = path.resolve(base, "." + decodeURIComponent(url.pathname).replace(/\/$/, "/index.html"));
    if (file !== base && !file.startsWith(base + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {"Content-Type": kTypes[path.extname(file)] || "application/octet-stream",
                               "Cache-Control": "no-store"});
      response.end(bytes);
    });
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => resolve(server));
  });
}

export function addressOf(server) {
  const {address, port} = server.address();
  return `http://${address}:${port}`;
}

// The system's Chromium, headless, with its own throw-away profile.
export function launchBrowser() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox",
           "--autoplay-policy=no-user-gesture-required", "--mute-audio", "--no-first-run",
           "--disable-background-timer-throttling", "--disable-renderer-backgrounding"],
  });
}
