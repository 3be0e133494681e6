// Benchmark of the client in Debian's Chromium, in desktop mode against a real
// host process whose data directory holds the generated shop as state.json.
//
// Chromium runs as a plain process (--headless), with no developer tools
// attached: a debugging client such as Playwright turns on the browser's
// network inspection, which alone makes a 30 MB upload several times slower.
// The page is opened with its address ending in "#bench=<port>"; it then
// loads bench/page-driver.js from the collector that this program serves on
// that loopback port. At each page load the driver takes one task from the
// collector, times it inside the page with performance.now() and posts the
// figures back. Every figure stands beside a floor measured in the same page
// (JSON.parse or JSON.stringify of the same document). Prints Markdown table
// rows: | figure | value | floor | ratio | target | verdict |
//
//   node bench/client_bench.mjs --host BINARY --doc FILE [--runs N] [--quick] [--import-only]
// --quick: every page drawn once, for a small document.
// --import-only: the import's figures alone, on the document as it is.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import hostLauncher from '../e2e/host-launcher.cjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const CHROMIUM = process.env.VESKO_CHROMIUM || '/usr/bin/chromium';
// The last day of the years the benchmark closes: the generated five years
// run from October 2021 to September 2026, so this closes four years.
const CLOSE_THROUGH = '2025-06-30';
// How many products the import brings in from one CSV file.
const IMPORT_ROWS = 2000;

function parseArgs() {
  const args = process.argv.slice(2);
  const opts = { host: '', doc: '', runs: 5, quick: false, importOnly: false };
  for (let i = 0; i < args.length; i++) {
    const value = () => {
      if (i + 1 >= args.length) usage();
      return args[++i];
    };
    if (args[i] === '--host') opts.host = value();
    else if (args[i] === '--doc') opts.doc = value();
    else if (args[i] === '--runs') opts.runs = Math.max(1, Number(value()) || 1);
    else if (args[i] === '--quick') opts.quick = true;
    else if (args[i] === '--import-only') opts.importOnly = true;
    else usage();
  }
  if (!opts.host || !opts.doc) usage();
  return opts;
}

function usage() {
  console.error('usage: client_bench.mjs --host BINARY --doc FILE [--runs N] [--quick] [--import-only]');
  process.exit(2);
}

const median = (values) => {
  const s = [...values].sort((a, b) => a - b);
  const n = s.length;
  return n % 2 ? s[(n - 1) / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
};
const ms = (v) => `${v.toFixed(1)} ms`;
const ratio = (v, floor) => `${(v / floor).toFixed(2)} x`;
const verdict = (met) => (met ? 'met' : 'MISSED');
function row(...cells) {
  console.log(`| ${cells.join(' | ')} |`);
}

// ---- the host

const { startHost: launchHost } = hostLauncher;

// The host as its install copy in a temporary data directory holding the
// document, started by the same launcher as the browser tests' hosts.
async function startHost(binary, docFile) {
  const host = await launchHost(binary, (dataDir) => fs.copyFileSync(docFile, path.join(dataDir, 'state.json')));
  return { url: host.url, stop: host.stop };
}

// ---- the collector and the browser

// Serves the driver, hands out the tasks one page load at a time and gathers
// the figures. `results` resolves with every task's answer once all are done.
async function startCollector(taskList) {
  const driver = fs.readFileSync(path.join(here, 'page-driver.js'));
  const answers = [];
  let next = 0;
  let finish;
  let fail;
  const results = new Promise((resolve, reject) => {
    finish = resolve;
    fail = reject;
  });
  const server = http.createServer((req, res) => {
    const cors = { 'Access-Control-Allow-Origin': '*', 'Cache-Control': 'no-store' };
    if (req.method === 'GET' && req.url === '/driver.js') {
      res.writeHead(200, { ...cors, 'Content-Type': 'text/javascript; charset=utf-8' }).end(driver);
    } else if (req.method === 'GET' && req.url === '/task') {
      const task = next < taskList.length ? taskList[next++] : { kind: 'done' };
      res.writeHead(200, { ...cors, 'Content-Type': 'application/json' }).end(JSON.stringify(task));
    } else if (req.method === 'POST' && req.url === '/result') {
      let body = '';
      req.setEncoding('utf8');
      req.on('data', (chunk) => { body += chunk; });
      req.on('end', () => {
        res.writeHead(204, cors).end();
        const answer = JSON.parse(body);
        if (answer.error) {
          fail(new Error(`${answer.task.kind}: ${answer.error}`));
          return;
        }
        answers.push(answer);
        process.stderr.write(`client_bench: ${answer.task.kind}${answer.task.page ? ` ${answer.task.page}` : ''} done\n`);
        if (answers.length === taskList.length) finish(answers);
      });
    } else {
      res.writeHead(404, cors).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { port: server.address().port, results, close: () => server.close() };
}

// Chromium as a plain headless process with a profile of its own, opening `url`.
function startChromium(url) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vesko-chromium-'));
  const child = spawn(CHROMIUM, [
    '--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--no-default-browser-check',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-extensions',
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding', '--mute-audio',
    '--window-size=1280,800', '--lang=bn-BD', '--js-flags=--expose-gc', '--enable-precise-memory-info',
    `--user-data-dir=${profile}`, url,
  ], {
    stdio: 'ignore',
    // Downloads (the backup and the CSV export) land in this home.
    env: { ...process.env, TZ: 'Asia/Dhaka', HOME: profile },
  });
  const exited = new Promise((resolve) => child.once('exit', resolve));
  return {
    exited,
    stop: async () => {
      if (child.exitCode === null && child.signalCode === null) {
        child.kill('SIGTERM');
        const timer = setTimeout(() => child.kill('SIGKILL'), 5000);
        await exited;
        clearTimeout(timer);
      }
      // Chromium's helper processes may still be writing to the profile for a
      // moment after the browser has exited; a profile left in /tmp is no failure.
      try {
        fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
      } catch {
        // left for the system's temporary-file cleanup
      }
    },
  };
}

async function main() {
  const opts = parseArgs();
  const docBytes = fs.statSync(opts.doc).size;
  const host = await startHost(opts.host, opts.doc);
  stopHost = host.stop;
  // The host ends when its page stops beating; the benchmark beats as well,
  // so that no figure depends on the page's own timer.
  const beat = setInterval(() => fetch(`${host.url}api/heartbeat`, { method: 'POST' }).catch(() => {}), 5000);
  const pages = ['dashboard', 'godowns', 'fabrics', 'purchases', 'sales', 'customers', 'suppliers', 'payments',
    'expenses', 'reports', 'settings'];
  const drawRuns = opts.quick ? 1 : opts.runs;
  // The same again once the first four years (to June 2025) are closed.
  const phase = (tag) => [
    ...Array.from({ length: opts.runs }, () => ({ kind: 'startUp', phase: tag })),
    { kind: 'work', runs: opts.runs, phase: tag },
    ...pages.map((page) => ({ kind: 'draw', page, runs: drawRuns, phase: tag })),
  ];
  // The import comes last: it adds its products to the books.
  const importTask = { kind: 'import', rows: IMPORT_ROWS, phase: 'import' };
  const taskList = opts.importOnly ? [importTask]
    : [...phase('open'), { kind: 'close', through: CLOSE_THROUGH, phase: 'close' }, ...phase('closed'), importTask];
  const collector = await startCollector(taskList);
  const browser = startChromium(`${host.url}#bench=${collector.port}`);
  stopBrowser = browser.stop;
  let answers;
  let deadline;
  try {
    answers = await Promise.race([
      collector.results,
      browser.exited.then((code) => { throw new Error(`chromium ended (${code})`); }),
      new Promise((_, reject) => {
        deadline = setTimeout(() => reject(new Error('no figures within 20 minutes')), 1200000);
      }),
    ]);
  } finally {
    clearTimeout(deadline);
    clearInterval(beat);
    await browser.stop();
    collector.close();
    await host.stop();
  }

  if (opts.importOnly) {
    reportImport(answers);
    return;
  }
  report(answers.filter((a) => a.task.phase === 'open'), pages, docBytes);
  const close = answers.find((a) => a.task.kind === 'close');
  const closedWork = answers.find((a) => a.task.phase === 'closed' && a.task.kind === 'work').figures;
  console.log('');
  console.log(`With the first four years closed (to ${CLOSE_THROUGH}; the working document ${(closedWork.bytes / 1e6).toFixed(1)} MB):`);
  console.log('');
  console.log('| figure | value | floor (same run) | ratio | target | verdict |');
  console.log('| --- | --- | --- | --- | --- | --- |');
  row('closing four years: the question drawn', ms(close.figures.asked), '', '', '', '');
  row('closing four years: from the question\'s submit to the toast (four archives and the working books saved)',
    ms(close.figures.closed), '', '', '<= 10 s', verdict(close.figures.closed <= 10000));
  row('closing four years: longest task on the page\'s thread', ms(close.longest), '', '', '<= 2000 ms', verdict(close.longest <= 2000));
  report(answers.filter((a) => a.task.phase === 'closed'), pages, closedWork.bytes, { startUp: 500, sale: 150 });
  reportImport(answers);
}

// The import's rows: its preview, its save and its longest task.
function reportImport(answers) {
  const imported = answers.find((a) => a.task.kind === 'import');
  row(`import of ${IMPORT_ROWS.toLocaleString('en')} products from a CSV file: the file until its preview is drawn`,
    ms(imported.figures.previewed), '', '', '', '');
  row(`import of ${IMPORT_ROWS.toLocaleString('en')} products: from the confirmation to the saved toast (one save, the books kept first)`,
    ms(imported.figures.imported), '', '', '<= 3 s', verdict(imported.figures.imported <= 3000));
  row('import: longest task on the page\'s thread', ms(imported.longest), '', '', '<= 2000 ms', verdict(imported.longest <= 2000));
}

// The rows of one phase's figures; `targets` tightens the start-up's and
// the sale's targets (ms).
function report(answers, pages, docBytes, targets = {}) {
  const startUps = answers.filter((a) => a.task.kind === 'startUp').map((a) => a.figures);
  const work = answers.find((a) => a.task.kind === 'work').figures;
  const shown = median(startUps.map((f) => f.shown));
  const done = median(startUps.map((f) => f.done));
  const heap = median(startUps.map((f) => f.heap));
  const { parse, stringify } = work;

  const startUpLimit = targets.startUp ?? 1000;
  row(`start-up until the dashboard is drawn (${(docBytes / 1e6).toFixed(1)} MB document)`, ms(shown),
    `${ms(parse)} JSON.parse`, ratio(shown, parse), `<= ${startUpLimit} ms`, verdict(shown <= startUpLimit));
  const asked = median(startUps.map((f) => f.asked));
  const received = median(startUps.map((f) => f.received));
  const loaded = median(startUps.map((f) => f.loaded));
  row('  its steps: page and script until the document is asked for; its transfer; reading it; drawing',
    `${ms(asked)} + ${ms(received - asked)} + ${ms(loaded - received)} + ${ms(shown - loaded)}`, '', '', '', '');
  row('start-up until the page is idle (the work queued behind the first frame done)', ms(done),
    `${ms(parse)} JSON.parse`, ratio(done, parse), '', '');
  row('JS heap after start-up', `${(heap / 1048576).toFixed(1)} MiB`, `${(docBytes / 1048576).toFixed(1)} MiB document`,
    ratio(heap, docBytes), '<= 4 x', verdict(heap <= 4 * docBytes));
  row('backup file', ms(work.backup), `${ms(stringify)} JSON.stringify`, ratio(work.backup, stringify), '<= 3 x',
    verdict(work.backup <= 3 * stringify));
  row('CSV export of the sales', ms(work.exportCSV), `${ms(stringify)} JSON.stringify`, ratio(work.exportCSV, stringify),
    '<= 3 x', verdict(work.exportCSV <= 3 * stringify));
  const saleLimit = targets.sale ?? 500;
  row('one sale from submit to the saved toast (on the dashboard)', ms(work.sale), `${ms(stringify)} JSON.stringify`,
    ratio(work.sale, stringify), `<= ${saleLimit} ms and <= 4 x`, verdict(work.sale <= saleLimit && work.sale <= 4 * stringify));
  row('one sale from submit to the saved toast (on the sales list, redrawn)', ms(work.saleOnList),
    `${ms(stringify)} JSON.stringify`, ratio(work.saleOnList, stringify), '', '');
  row('sales search redrawn after the last keystroke (invoice, customer, month; typed a key at a time)',
    `${ms(work.search)} (${work.searches.map((t) => t.toFixed(0)).join(', ')})`, '', '', '<= 100 ms',
    verdict(work.search <= 100));
  row('sales list: "more" draws the next 200', work.more === null ? 'no "more" (a short list)' : ms(work.more), '', '', '', '');
  for (const page of pages) {
    const drawn = answers.find((a) => a.task.kind === 'draw' && a.task.page === page).figures.time;
    const limit = ['dashboard', 'reports'].includes(page) ? 150
      : ['purchases', 'sales', 'payments', 'expenses'].includes(page) ? 300 : page === 'settings' ? null : 1500;
    row(`drawing the page "${page}"`, ms(drawn), '', '', limit === null ? '' : `<= ${limit} ms`,
      limit === null ? '' : verdict(drawn <= limit));
  }
  const filled = answers.find((a) => a.task.kind === 'draw' && a.task.page === 'reports').figures.filled;
  row('reports page until its profit cards are filled in (first opening, costs worked out in steps; median of openings)',
    `${ms(filled[0])}; ${ms(median(filled))}`, '', '', '', '');
  // The longest task of each kind of page load, and of them all.
  const longestOf = (kind) => Math.max(0, ...answers.filter((a) => a.task.kind === kind).map((a) => a.longest));
  const worstDraw = answers.filter((a) => a.task.kind === 'draw').reduce((w, a) => (a.longest > w.longest ? a : w));
  const longest = Math.max(longestOf('startUp'), longestOf('work'), longestOf('draw'));
  row('longest task on the page\'s thread (any page load above)',
    `${ms(longest)} (start-up ${longestOf('startUp').toFixed(0)}, saves and search ${longestOf('work').toFixed(0)}, ` +
    `page draws ${worstDraw.longest.toFixed(0)} on "${worstDraw.task.page}")`, '', '', '<= 2000 ms',
    verdict(longest <= 2000));
}

// A reader that goes away early (a pager, `head`) must not end the run
// before the host is stopped.
process.stdout.on('error', () => {});
let stopHost = null;
let stopBrowser = null;
for (const signal of ['SIGINT', 'SIGTERM']) {
  process.on(signal, async () => {
    if (stopBrowser) await stopBrowser();
    if (stopHost) await stopHost();
    process.exit(1);
  });
}

// Once the table is printed nothing is left to wait for, whatever handle a
// closed connection may still hold.
main().then(() => process.exit(0), (error) => {
  console.error(`client_bench: ${error.stack || error}`);
  process.exit(1);
});
