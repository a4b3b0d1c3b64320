// Runs one WebAssembly program (a test suite) in headless Chromium and exits with its status:
//   node run-in-browser.mjs --root DIR --program PATH.js [-- ARGUMENTS...]
// The program's output is printed as it comes; a program that aborts or hangs fails.
import {serve, addressOf, launchBrowser} from "./browser.mjs";

const kTimeoutMs = 100000;

function parseArguments(argv) {
  const options = {root: ".", program: "", programArguments: []};
  for (let index = 0; index < argv.length; ++index) {
    if (argv[index] === "--") {
      options.programArguments = argv.slice(index + 1).filter((argument) => argument !== "");
      break;
    }
    if (argv[index] === "--root" || argv[index] === "--program") {
      options[argv[index].slice(2)] = argv[++index];
    }
  }
  if (!options.program) {
    console.error("usage: run-in-browser.mjs --root DIR --program PATH.js [-- ARGUMENTS...]");
    process.exit(2);
  }
  return options;
}

function runnerPage(program, programArguments) {
  return () => `<!DOCTYPE html><html><head><link rel="icon" href="data:,"></head><body><script>
    window.programDone = new Promise(function(resolve) {
      var Module = window.Module = {
        arguments: ${JSON.stringify(programArguments)},
        locateFile: function(name) { return ${JSON.stringify("/" + program.replace(/[^/]*$/, ""))} + name; },
        print: function(text) { console.log(text); },
        printErr: function(text) { console.log(text); },
        onExit: function(status) { resolve(status); },
        onAbort: function(what) { console.log("aborted: " + what); resolve(134); },
      };
      window.addEventListener("error", function() { resolve(1); });
    });
  </script><script src="/${program}"></script></body></html>`;
}

const options = parseArguments(process.argv.slice(2));
const server = await serve(options.root, 0, "127.0.0.1",
                           {"/__run.html": runnerPage(options.program, options.programArguments)});
const browser = await launchBrowser();
let status = 1;
try {
  const page = await browser.newPage();
  page.on("console", (message) => console.log(message.text()));
  page.on("pageerror", (error) => console.log("page error: " + error.message));
  await page.goto(`${addressOf(server)}/__run.html`);
  status = await page.evaluate((timeout) => Promise.race([
    window.programDone, new Promise((resolve) => setTimeout(() => resolve("timeout"), timeout))]), kTimeoutMs);
  if (status === "timeout") {
    console.log(`run-in-browser: ${options.program} did not finish in ${kTimeoutMs / 1000} s`);
    status = 1;
  }
} finally {
  await browser.close();
  server.close();
}
process.exit(status);
