// The benchmark's driver, run inside the shop's page in a plain Chromium (no
// developer tools attached). The page loads it from the benchmark's collector
// when its address ends in "#bench=<port>" (see bench/client_bench.mjs). At
// every page load it asks the collector for its task, times it in the page
// with performance.now(), posts the figures, and reloads for the next task.
// Every time runs until the frame that shows the result has been painted.
// It works the page as a user does: the menu, the quick actions, the forms'
// fields and buttons. Figures it needs from the books (which product has
// stock, the oldest sale) come from the stored document, read from the host.
// `gc` is V8's, exposed by the browser's --expose-gc.
/* global gc */
'use strict';
(() => {
  const collector = `http://127.0.0.1:${location.hash.slice(7)}`;

  // Long tasks of this page load: the longest is reported with every task.
  let longest = 0;
  try {
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) longest = Math.max(longest, entry.duration);
    }).observe({ type: 'longtask', buffered: true });
  } catch (error) {
    // no long-task timing: the figure stays 0
  }

  const painted = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  const median = (values) => {
    const s = [...values].sort((a, b) => a - b);
    const n = s.length;
    return n % 2 ? s[(n - 1) / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
  };

  // Plain requests without a preflight: a text body, no custom header.
  const post = (body) => fetch(`${collector}/result`, {
    method: 'POST', headers: { 'Content-Type': 'text/plain' }, body: JSON.stringify(body),
  });

  async function startedUp() {
    for (;;) {
      const done = performance.getEntriesByName('start-up done');
      if (done.length) return done[0].startTime;
      await sleep(10);
    }
  }

  // A page opened from the menu, as a click on its entry.
  function openFromMenu(page) {
    document.querySelector(`#sidebar [data-page="${page}"]`).click();
  }

  function collectedHeap() {
    gc();
    return performance.memory.usedJSHeapSize;
  }

  // Enters a value into a form field as typing or choosing does.
  function enter(field, value) {
    field.value = value;
    field.dispatchEvent(new Event(field.tagName === 'SELECT' ? 'change' : 'input', { bubbles: true }));
  }

  // The moment the next toast appears (the toast is emptied first): it
  // resolves when `expected(text)` holds, else fails with `failure`.
  function nextToast(expected, failure) {
    const toastEl = document.getElementById('toast');
    toastEl.textContent = '';
    return new Promise((resolve, reject) => {
      const observer = new MutationObserver(() => {
        if (!toastEl.textContent) return;
        observer.disconnect();
        if (expected(toastEl.textContent)) resolve(performance.now());
        else reject(new Error(`${failure}: ${toastEl.textContent}`));
      });
      observer.observe(toastEl, { childList: true, characterData: true, subtree: true });
    });
  }

  // One sale of one unit of `product` (a product of the stored document with
  // stock) through the quick action's sale form, from submit until the toast
  // says it is saved.
  async function oneSale(from, product) {
    openFromMenu(from);
    await painted();
    document.querySelector('[data-quick="sale"]').click();
    const form = document.getElementById('modalForm');
    enter(form.elements.fabric, product.id);
    enter(form.elements.yards, '1');
    enter(form.elements.paid, '0');
    const saved = nextToast((text) => text === 'তথ্য সংরক্ষণ হয়েছে', 'the sale was not saved');
    const t0 = performance.now();
    form.querySelector('[type="submit"]').click();
    const t1 = await saved;
    await painted();
    return t1 - t0;
  }

  // Types `text` into the sales page's search box a key at a time, each key
  // after the table of the one before has been painted; the time of the last.
  // An empty text clears the box.
  async function typeSearch(text) {
    const input = document.querySelector('[data-list-search]');
    let last = 0;
    for (let i = text ? 1 : 0; i <= text.length; i++) {
      input.value = text.slice(0, i);
      const t0 = performance.now();
      input.dispatchEvent(new Event('input', { bubbles: true }));
      await painted();
      last = performance.now() - t0;
    }
    return last;
  }

  const tasks = {
    // Start-up: until the dashboard's frame was painted, and until the work
    // queued behind it was done; the heap after that.
    async startUp() {
      const done = await startedUp();
      const shown = performance.getEntriesByName('dashboard shown')[0].startTime;
      const loaded = performance.getEntriesByName('document loaded')[0].startTime;
      const request = performance.getEntriesByType('resource').find((e) => new URL(e.name).pathname === '/api/state');
      await sleep(200);
      return {
        shown, done, loaded, heap: collectedHeap(),
        asked: request ? request.requestStart : 0, received: request ? request.responseEnd : 0,
      };
    },

    // JSON.parse and JSON.stringify of the document (the floors), backup and
    // CSV export, one sale, the sales search and its "more" button.
    async work({ runs }) {
      await startedUp();
      const out = {};
      const text = new TextDecoder().decode(await (await fetch('/api/state', { cache: 'no-store' })).arrayBuffer());
      const books = JSON.parse(text);
      out.bytes = new TextEncoder().encode(text).length;
      const parse = [];
      for (let i = 0; i < runs; i++) {
        const t0 = performance.now();
        JSON.parse(text);
        parse.push(performance.now() - t0);
      }
      out.parse = median(parse);
      const stringify = [];
      for (let i = 0; i < runs; i++) {
        const t0 = performance.now();
        JSON.stringify(books);
        stringify.push(performance.now() - t0);
      }
      out.stringify = median(stringify);
      gc();
      // The backup button of the frame, and the CSV button of the reports page.
      openFromMenu('reports');
      await painted();
      // The backup says it is done in its toast (it reads the closed years'
      // archives first, when there are any); the export is done on return.
      const toastEl = document.getElementById('toast');
      const backedUp = () => new Promise((resolve) => {
        const check = () => (toastEl.textContent === 'ব্যাকআপ ডাউনলোড হয়েছে' ? resolve() : setTimeout(check, 1));
        check();
      });
      for (const [name, button] of [['backup', '#backupBtn'], ['exportCSV', '#csvBtn']]) {
        const times = [];
        for (let i = 0; i < runs; i++) {
          toastEl.textContent = '';
          const t0 = performance.now();
          document.querySelector(button).click();
          if (name === 'backup') await backedUp();
          times.push(performance.now() - t0);
          await painted();
        }
        out[name] = median(times);
        gc();
      }
      // The floors, the backup and the export above are long tasks of their
      // own: the longest task of this load counts from the sales on.
      await sleep(100);
      longest = 0;
      const product = books.fabrics.find((f) => f && Number(f.yards) >= runs + 1);
      const sales = [];
      for (let i = 0; i < runs; i++) sales.push(await oneSale('dashboard', product));
      out.sale = median(sales);
      out.saleOnList = await oneSale('sales', product);

      // The sales page is on screen: search it as a user types.
      const oldest = books.sales[books.sales.length - 1];
      const searches = [];
      for (const query of [oldest.invoice, oldest.customer, '2023-06']) {
        searches.push(await typeSearch(query));
        await typeSearch('');
      }
      out.searches = searches;
      out.search = median(searches);
      // A short list (a small shop's working year) has no "more" button.
      const more = [];
      for (let i = 0; i < runs; i++) {
        const button = document.querySelector('[data-list-more]');
        if (!button) break;
        const t0 = performance.now();
        button.click();
        await painted();
        more.push(performance.now() - t0);
      }
      out.more = more.length ? median(more) : null;
      return out;
    },

    // Closing the years up to the one ending on `through` from the settings'
    // card: the question drawn, then from its submit until the toast says
    // the years are closed (each year's archive and the working books saved).
    async close({ through }) {
      await startedUp();
      openFromMenu('settings');
      await painted();
      const card = document.getElementById('yearCloseCard');
      enter(card.querySelector('select[name="closeThrough"]'), through);
      await painted();
      longest = 0;
      const t0 = performance.now();
      card.querySelector('#closeYearBtn').click();
      await painted();
      const asked = performance.now() - t0;
      const closed = nextToast((text) => text.endsWith('বছর বন্ধ হয়েছে'), 'the years were not closed');
      const t1 = performance.now();
      document.querySelector('#modalForm [type="submit"]').click();
      const t2 = await closed;
      await painted();
      return { asked, closed: t2 - t1 };
    },

    // An import of `rows` new products from a CSV file chosen on the import
    // page (Bengali names and digits, three stores it makes): the file until
    // its preview is painted, and from the confirmation until the toast says
    // they are saved. The longest task counts from the file's choice.
    async import({ rows }) {
      await startedUp();
      openFromMenu('settings');
      await painted();
      document.getElementById('importBtn').click();
      await painted();
      const bn = (n) => String(n).replace(/[0-9]/g, (d) => '০১২৩৪৫৬৭৮৯'[d]);
      const lines = ['কোড,পণ্যের নাম,ব্র্যান্ড,ক্যাটাগরি,শাখা/গুদাম,বক্স,ইউনিট,ক্রয় দর,বিক্রয় দর'];
      for (let i = 1; i <= rows; i++) {
        lines.push(`IMP-${i},আমদানি পণ্য ${bn(i)},Brand ${i % 40},রং,আমদানি গুদাম ${bn(i % 3 + 1)},${bn(i % 20)},${bn(i % 500)},"${bn(1000 + i)}.৫০",${bn(1200 + i)}`);
      }
      const file = new File([`\uFEFF${lines.join('\r\n')}\r\n`], 'products.csv', { type: 'text/csv' });
      const input = document.getElementById('importFile');
      const chosen = new DataTransfer();
      chosen.items.add(file);
      longest = 0;
      const t0 = performance.now();
      input.files = chosen.files;
      input.dispatchEvent(new Event('change', { bubbles: true }));
      while (!document.getElementById('importConfirm')) await sleep(1);
      await painted();
      const previewed = performance.now() - t0;
      const count = new Intl.NumberFormat('bn-BD').format(rows);
      const saved = nextToast((text) => text.startsWith(`${count}টি পণ্য`), 'the import was not saved');
      const t1 = performance.now();
      document.getElementById('importConfirm').click();
      const t2 = await saved;
      await painted();
      return { previewed, imported: t2 - t1 };
    },

    // One page drawn `runs` times, each until painted.
    async draw({ page, runs }) {
      await startedUp();
      await painted();
      const times = [];
      // The reports page fills its profit cards in after its first frame.
      const filled = [];
      for (let i = 0; i < runs; i++) {
        const profits = performance.getEntriesByName('profit shown').length;
        const t0 = performance.now();
        openFromMenu(page);
        await painted();
        times.push(performance.now() - t0);
        if (page !== 'reports') continue;
        while (performance.getEntriesByName('profit shown').length === profits) await sleep(5);
        await painted();
        filled.push(performance.now() - t0);
      }
      return { time: median(times), filled };
    },
  };

  (async () => {
    const task = await (await fetch(`${collector}/task`, { cache: 'no-store' })).json();
    if (task.kind === 'done') return;
    try {
      const figures = await tasks[task.kind](task);
      await painted();
      await post({ task, figures, longest });
    } catch (error) {
      await post({ task, error: String((error && error.stack) || error) });
    }
    location.reload();
  })();
})();
