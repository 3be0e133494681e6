// Benchmark of the client in Debian's Chromium, in desktop mode against a real
// host process whose data directory holds the generated shop as state.json.
// Every figure is timed inside the page with performance.now() and stands
// beside a floor measured in the same page (JSON.parse or JSON.stringify of
// the same document). Prints Markdown table rows:
// | figure | value | floor | ratio | target | verdict |
//
//   node bench/client_bench.mjs --host BINARY --doc FILE [--runs N] [--quick]
// --quick: every page drawn in the one tab (for a small document).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
// Playwright comes from the client tests' own lock file.
const { chromium } = createRequire(path.join(here, '..', 'e2e', 'package.json'))('@playwright/test');

function parseArgs() {
  const args = process.argv.slice(2);
  const opts = { host: '', doc: '', runs: 5, quick: false };
  for (let i = 0; i < args.length; i++) {
    const value = () => {
      if (i + 1 >= args.length) usage();
      return args[++i];
    };
    if (args[i] === '--host') opts.host = value();
    else if (args[i] === '--doc') opts.doc = value();
    else if (args[i] === '--runs') opts.runs = Math.max(1, Number(value()) || 1);
    else if (args[i] === '--quick') opts.quick = true;
    else usage();
  }
  if (!opts.host || !opts.doc) usage();
  return opts;
}

function usage() {
  console.error('usage: client_bench.mjs --host BINARY --doc FILE [--runs N] [--quick]');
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

// The loopback ports on which a process listens, from its socket inodes.
function listeningPorts(pid) {
  const inodes = new Set();
  let fds = [];
  try {
    fds = fs.readdirSync(`/proc/${pid}/fd`);
  } catch {
    return [];
  }
  for (const fd of fds) {
    try {
      const m = /^socket:\[(\d+)\]$/.exec(fs.readlinkSync(`/proc/${pid}/fd/${fd}`));
      if (m) inodes.add(m[1]);
    } catch {
      // closed meanwhile
    }
  }
  const ports = [];
  for (const line of fs.readFileSync('/proc/net/tcp', 'utf8').split('\n').slice(1)) {
    const cols = line.trim().split(/\s+/);
    if (cols.length >= 10 && cols[3] === '0A' && inodes.has(cols[9])) ports.push(parseInt(cols[1].split(':')[1], 16));
  }
  return ports;
}

// The host as its install copy in a temporary data directory holding the
// document, with do-nothing stand-ins for the browsers it opens its page with.
async function startHost(binary, docFile) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'vesko-bench-'));
  const appData = path.join(root, 'appdata');
  const home = path.join(root, 'home');
  const bin = path.join(root, 'bin');
  const dataDir = path.join(appData, 'VeskoHardwareShop');
  for (const dir of [dataDir, path.join(home, '.config'), bin]) fs.mkdirSync(dir, { recursive: true });
  const exe = path.join(dataDir, 'VESKO-HARDWARE-SHOP.exe');
  fs.copyFileSync(binary, exe);
  fs.chmodSync(exe, 0o755);
  for (const name of ['xdg-open', 'google-chrome', 'chromium', 'chromium-browser', 'microsoft-edge']) {
    fs.writeFileSync(path.join(bin, name), '#!/bin/sh\nexit 0\n', { mode: 0o755 });
  }
  fs.copyFileSync(docFile, path.join(dataDir, 'state.json'));
  const child = spawn(exe, [], {
    cwd: root,
    stdio: 'ignore',
    env: { ...process.env, LOCALAPPDATA: appData, HOME: home, XDG_CONFIG_HOME: path.join(home, '.config'), PATH: `${bin}:${process.env.PATH ?? ''}` },
  });
  const stop = async () => {
    if (child.exitCode === null && child.signalCode === null) {
      const exited = new Promise((resolve) => child.once('exit', resolve));
      child.kill('SIGTERM');
      const timer = setTimeout(() => child.kill('SIGKILL'), 5000);
      await exited;
      clearTimeout(timer);
    }
    fs.rmSync(root, { recursive: true, force: true });
  };
  const deadline = Date.now() + 15000;
  while (Date.now() < deadline) {
    if (child.exitCode !== null || child.signalCode !== null) break;
    const ports = listeningPorts(child.pid);
    if (ports.length) return { url: `http://127.0.0.1:${ports[0]}/`, stop };
    await new Promise((r) => setTimeout(r, 20));
  }
  await stop();
  throw new Error('the host did not listen');
}

// ---- in the page

// Records when the dashboard's figures have been written and laid out, and
// when start-up's remaining work after that frame is done, counted from the
// start of the navigation.
function watchStartUp() {
  new MutationObserver((changes, observer) => {
    const content = document.getElementById('content');
    if (content && content.querySelector('.stat')) {
      content.getBoundingClientRect(); // style and layout of what was written
      window.__dashboardDrawn = performance.now();
      observer.disconnect();
      // The next frame, and the tasks that start-up queued behind it.
      requestAnimationFrame(() => setTimeout(() => {
        window.__startUpDone = performance.now();
      }, 0));
    }
  }).observe(document, { childList: true, subtree: true });
}

// Times `task` in the page: median of `runs`, in ms.
async function timeInPage(page, runs, task, arg) {
  const times = [];
  for (let i = 0; i < runs; i++) times.push(await page.evaluate(task, arg));
  return median(times);
}

async function main() {
  const opts = parseArgs();
  const docBytes = fs.statSync(opts.doc).size;
  const host = await startHost(opts.host, opts.doc);
  stopHost = host.stop;
  // The page's own heartbeat waits while a large list is drawn (more than
  // 100 s on the slowest pages here), and the host would end itself: the
  // benchmark beats for it as well.
  const beat = setInterval(() => fetch(`${host.url}api/heartbeat`, { method: 'POST' }).catch(() => {}), 5000);
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run', '--js-flags=--expose-gc'],
  });
  try {
    const context = await browser.newContext({
      locale: 'bn-BD', timezoneId: 'Asia/Dhaka', viewport: { width: 1280, height: 800 }, acceptDownloads: true,
    });
    await context.addInitScript(watchStartUp);

    // Start-up: a fresh page each run, until the dashboard is drawn.
    const starts = [];
    const dones = [];
    let page;
    for (let i = 0; i < opts.runs; i++) {
      if (page) await page.close();
      page = await context.newPage();
      await page.goto(host.url);
      await page.waitForFunction(() => window.__startUpDone !== undefined, null, { timeout: 120000 });
      starts.push(await page.evaluate(() => window.__dashboardDrawn));
      dones.push(await page.evaluate(() => window.__startUpDone));
    }
    const startUp = median(starts);
    const parse = await timeInPage(page, opts.runs, async () => {
      const text = window.__stateText || (window.__stateText = await (await fetch('/api/state')).text());
      const t0 = performance.now();
      JSON.parse(text);
      return performance.now() - t0;
    });
    const stringify = await timeInPage(page, opts.runs, () => {
      const t0 = performance.now();
      JSON.stringify(state);
      return performance.now() - t0;
    });
    await page.evaluate(() => delete window.__stateText);

    // Heap after start-up, after a full collection.
    const cdp = await context.newCDPSession(page);
    await cdp.send('HeapProfiler.enable');
    await cdp.send('HeapProfiler.collectGarbage');
    const { usedSize } = await cdp.send('Runtime.getHeapUsage');

    row(`start-up until the dashboard is drawn (${(docBytes / 1e6).toFixed(1)} MB document)`, ms(startUp),
      `${ms(parse)} JSON.parse`, ratio(startUp, parse), '<= 1 s and <= 4 x',
      verdict(startUp <= 1000 && startUp <= 4 * parse));
    row('start-up until the page is idle (the adopted document written out after the first frame)', ms(median(dones)),
      `${ms(parse)} JSON.parse`, ratio(median(dones), parse), '', '');
    row('JS heap after start-up', `${(usedSize / 1048576).toFixed(1)} MiB`, `${(docBytes / 1048576).toFixed(1)} MiB document`,
      ratio(usedSize, docBytes), '<= 6 x', verdict(usedSize <= 6 * docBytes));


    // Each part starts from a collected heap, so that the garbage of one part
    // is not counted against the next.
    const collect = () => cdp.send('HeapProfiler.collectGarbage');

    // Backup file and CSV export, the download handed to the browser.
    await collect();
    for (const [name, call] of [['backup file', 'backup'], ['CSV export of the sales', 'exportCSV']]) {
      const took = await timeInPage(page, opts.runs, (fn) => {
        const t0 = performance.now();
        globalThis[fn]();
        return performance.now() - t0;
      }, call);
      row(name, ms(took), `${ms(stringify)} JSON.stringify`, ratio(took, stringify), '<= 3 x', verdict(took <= 3 * stringify));
    }

    // One sale, from the dashboard and from the sales list: from submitting the
    // form to the toast that says it is saved.
    // The sales list is drawn whole after every sale: one run of that is enough.
    for (const where of ['dashboard', 'sales']) {
      await collect();
      const sale = await timeInPage(page, where === 'sales' ? 1 : opts.runs, async (from) => {
        openPage(from);
        saleForm();
        const form = document.getElementById('modalForm');
        const product = state.fabrics.find((f) => f && f.yards >= 1);
        form.elements.fabric.value = productChoice(product);
        form.elements.yards.value = '1';
        form.elements.paid.value = '0';
        const toastEl = document.getElementById('toast');
        toastEl.textContent = '';
        const saved = new Promise((resolve, reject) => {
          const observer = new MutationObserver(() => {
            if (!toastEl.textContent) return;
            observer.disconnect();
            if (toastEl.textContent === 'তথ্য সংরক্ষণ হয়েছে') resolve(performance.now());
            else reject(new Error(`the sale was not saved: ${toastEl.textContent}`));
          });
          observer.observe(toastEl, { childList: true, characterData: true, subtree: true });
        });
        const t0 = performance.now();
        form.requestSubmit();
        return (await saved) - t0;
      }, where).catch((error) => {
        if (where === 'dashboard') throw error;
        return error;
      });
      if (sale instanceof Error) {
        row('one sale from submit to the saved toast (on the sales list, redrawn)', `failed: ${sale.message.split('\n')[0]}`, '', '', '', '');
        continue;
      }
      const target = where === 'dashboard';
      row(`one sale from submit to the saved toast (${where === 'dashboard' ? 'on the dashboard' : 'on the sales list, redrawn'})`,
        ms(sale), `${ms(stringify)} JSON.stringify`, ratio(sale, stringify),
        target ? '<= 500 ms and <= 4 x' : '', target ? verdict(sale <= 500 && sale <= 4 * stringify) : '');
    }


    // Drawing each page: the renderer's markup written, laid out and painted, each
    // page in a page of its own, so that no page pays for the garbage of the
    // large lists drawn before it.
    const pages = await page.evaluate(() => MENUS.map(([id]) => id));
    for (const id of pages) {
      if (!opts.quick) {
        await page.close();
        page = await context.newPage();
        await page.goto(host.url);
        await page.waitForFunction(() => window.__startUpDone !== undefined, null, { timeout: 120000 });
      }
      const drawn = await timeInPage(page, opts.runs, async (pageId) => {
        const t0 = performance.now();
        openPage(pageId);
        // Until the frame that shows it has been laid out and painted.
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
        return performance.now() - t0;
      }, id);
      const limit = id === 'dashboard' || id === 'reports' ? 150 : id === 'settings' ? null : 1500;
      row(`drawing the page "${id}"`, ms(drawn), '', '', limit === null ? '' : `<= ${limit} ms`,
        limit === null ? '' : verdict(drawn <= limit));
    }
  } finally {
    clearInterval(beat);
    await browser.close();
    await host.stop();
  }
}

// A reader that goes away early (a pager, `head`) must not end the run
// before the host is stopped.
process.stdout.on('error', () => {});
let stopHost = null;
for (const signal of ['SIGINT', 'SIGTERM']) {
  process.on(signal, async () => {
    if (stopHost) await stopHost();
    process.exit(1);
  });
}

main().catch((error) => {
  console.error(`client_bench: ${error.stack || error}`);
  process.exit(1);
});
