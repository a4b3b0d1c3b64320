// Serves the built web page on 127.0.0.1 until stopped and prints its address:
//   node serve.mjs SITE_DIR [PORT]
// HOST=0.0.0.0 in the environment lets a phone on the same network open it too.
import {serve, addressOf} from "./browser.mjs";

const [site, port = "8080"] = process.argv.slice(2);
if (!site) {
  console.error("usage: serve.mjs SITE_DIR [PORT]");
  process.exit(2);
}
const host = process.env.HOST || "127.0.0.1";
const server = await serve(site, Number(port), host);
console.log(`Bramblo is served at ${addressOf(server)}/ (Ctrl+C stops it)`);
