// Start-up of the page: the heartbeat that keeps the desktop host running,
// the menu table, the bindings of the frame's fixed controls, and the
// adoption of the stored document before the dashboard is drawn.

import { $, $$, toast } from './core/dom.js';
import { accountbookPage } from './pages/accounts.js';
import { activityPage } from './pages/activity.js';
import { cashbookPage } from './pages/cashbook.js';
import { chequesPage } from './pages/cheques.js';
import { dashboardPage } from './pages/dashboard.js';
import { expensesPage } from './pages/expenses.js';
import { importPage } from './pages/import.js';
import { ledgerPage } from './pages/ledger.js';
import { customersPage, suppliersPage } from './pages/parties.js';
import { paymentsPage } from './pages/payments.js';
import { productsPage } from './pages/products.js';
import { quotesPage } from './pages/quotes.js';
import { purchasesPage } from './pages/purchases.js';
import { reportsPage } from './pages/reports.js';
import { salesPage } from './pages/sales.js';
import { collectionForm } from './pages/collection.js';
import { backup, restoreBackup, settingsPage, startOwnBooks } from './pages/settings.js';
import { storesPage } from './pages/stores.js';
import { reorderPage } from './pages/reorder.js';
import { stockCountPage } from './pages/stock-count.js';
import { stockMovesPage } from './pages/stock-moves.js';
import { hidePrintOffer, purchaseForm, saleForm } from './pages/trade-form.js';
import { IS_DESKTOP } from './storage/api.js';
import { halted, heartbeatFailed, storeFailure } from './storage/halts.js';
import {
  adoptAtStartUp, hasStoredBooks, heartbeatAnswered, isReady, keepAdoptedText, prepareFirstSave, subscribe,
} from './storage/store.js';
import { checkDuty, startCounter } from './ui/counter.js';
import { closeModalOnEscape, hideModal, keepTabInModal } from './ui/dialog.js';
import {
  applySettings, fillPrintHead, openPage, redrawStored, renderNav, setLanguage, tickClock, updateStatusUI, usePages,
} from './ui/frame.js';
import { keepNumberOnWheel, pasteLatinDigits, typeLatinDigits } from './ui/number-input.js';
import { initAppWindow } from './ui/window.js';

// The host lives as long as a page it served keeps beating: once at once, then
// every 5 s, whatever happens to start-up. The answer tells of another
// window's save, and a heartbeat that reaches no server of the host having
// stopped (see heartbeatAnswered and heartbeatFailed).
if (IS_DESKTOP) {
  const beat = () => {
    try {
      const sent = performance.now();
      fetch('/api/heartbeat', { method: 'POST', cache: 'no-store', keepalive: true })
        .then((response) => heartbeatAnswered(response, sent), () => heartbeatFailed());
    } catch (e) {
      // no fetch at all: nothing to keep alive
    }
  };
  beat();
  setInterval(beat, 5000);
}

// The benchmark (bench/client_bench.mjs) opens the desktop page with the
// address ending in "#bench=<port>": the page then runs the benchmark's
// driver, served by the benchmark's own collector on that loopback port, in a
// browser with no developer tools attached. It does so only in a browser
// started with V8's `gc` exposed (--js-flags=--expose-gc), which no page or
// link can turn on: in a shop's own browser a crafted address cannot make the
// page run a script from elsewhere.
if (IS_DESKTOP && typeof globalThis.gc === 'function' && /^#bench=\d{1,5}$/.test(location.hash)) {
  const driver = document.createElement('script');
  driver.src = `http://127.0.0.1:${location.hash.slice(7)}/driver.js`;
  document.head.appendChild(driver);
}

// The menu, in order, and the pages reached from other pages' buttons. Each
// page module describes its own entry: id, icon, titles and renderer.
const MENU = [
  dashboardPage, storesPage, productsPage, purchasesPage, salesPage, customersPage, suppliersPage,
  paymentsPage, expensesPage, reportsPage, settingsPage,
];
const SUBPAGES = [
  ledgerPage, cashbookPage, accountbookPage, chequesPage, activityPage, importPage, stockMovesPage, stockCountPage, reorderPage,
  quotesPage,
];

// Start-up: load, adopt, repair, then show the frame and the dashboard.
async function init() {
  try {
    initAppWindow();
    await adoptAtStartUp();
    applySettings();
    renderNav();
    openPage('dashboard');
    // A first start: nothing stored yet. The shop starts its own books or
    // looks at the demo first.
    if (!hasStoredBooks()) startOwnBooks({ firstStart: true });
    // Once the owner has a PIN: whose turn it is at the counter.
    startCounter();
    // After the frame that shows the dashboard: the adopted document's text
    // is kept, then (in a task of its own, so that neither holds the page
    // long) it is made ready for the first save. The marks time
    // start-up (the benchmark reads them; they cost nothing).
    requestAnimationFrame(() => setTimeout(() => {
      performance.mark('dashboard shown');
      keepAdoptedText();
      setTimeout(() => {
        prepareFirstSave();
        performance.mark('start-up done');
      }, 0);
    }, 0));
    if (!IS_DESKTOP) registerWorker();
  } catch (error) {
    console.error(error);
    // A stopped host and unreadable books each get their banner instead.
    const shown = await storeFailure(error);
    if (!halted()) toast(`অ্যাপ চালু করতে সমস্যা: ${shown && shown.message}`, true);
  }
}

// Browser mode only: the offline worker, without waiting and ignoring failure.
function registerWorker() {
  try {
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
  } catch (error) {
    // no offline support: the page works as an ordinary page
  }
}

// What the store tells of saves and replacements reaches the frame.
subscribe((what) => {
  if (what === 'saved') updateStatusUI();
  else if (what === 'settings') applySettings();
  else redrawStored();
  if (isReady()) checkDuty();
});
usePages(MENU, SUBPAGES);

$('#modalClose').onclick = hideModal;
$('#modalCancel').onclick = hideModal;
document.addEventListener('keydown', closeModalOnEscape);
document.addEventListener('keydown', keepTabInModal);
document.addEventListener('keydown', counterShortcut);
document.addEventListener('beforeinput', typeLatinDigits);
document.addEventListener('paste', pasteLatinDigits);
document.addEventListener('wheel', keepNumberOnWheel, { passive: false });
$('#printOfferClose').onclick = hidePrintOffer;
$('#printOffer').addEventListener('keydown', (event) => {
  if (event.key === 'Escape') hidePrintOffer();
});
$('#backupBtn').onclick = () => backup();
$('#restoreInput').onchange = (event) => restoreBackup(event);
$('#restoreBtn').onclick = () => $('#restoreInput').click();
$('#demoStartBtn').onclick = () => isReady() && startOwnBooks();
$('#bnBtn').onclick = () => setLanguage('bn');
$('#enBtn').onclick = () => setLanguage('en');
// The quick actions; the two forms open only once the document is loaded.
const QUICK_ACTIONS = {
  sale: () => isReady() && saleForm(),
  purchase: () => isReady() && purchaseForm(),
  collection: () => isReady() && collectionForm(),
  report: () => openPage('reports'),
};

// The counter's keys, shown in the buttons' titles: Alt with S (sale), P
// (purchase) or C (collection), by the key's place so that a Bengali layout
// works alike; Chromium gives none of the three a meaning of its own. "/"
// puts the focus in the page's search box, as on many sites, unless the
// focus is in a text field already. None works while a dialog is open.
const SHORTCUTS = { KeyS: 'sale', KeyP: 'purchase', KeyC: 'collection' };

function counterShortcut(event) {
  if (!$('#modal').classList.contains('hidden') || event.ctrlKey || event.metaKey) return;
  if (event.altKey && !event.shiftKey && SHORTCUTS[event.code]) {
    event.preventDefault();
    QUICK_ACTIONS[SHORTCUTS[event.code]]();
    return;
  }
  const typing = event.target instanceof HTMLElement && event.target.closest('input, select, textarea, [contenteditable]');
  if (event.key === '/' && !event.altKey && !typing) {
    const search = $('#content input[type="search"]');
    if (search) {
      event.preventDefault();
      search.focus();
    }
  }
}
for (const el of $$('[data-quick]')) el.onclick = () => QUICK_ACTIONS[el.dataset.quick]();
$('.qgrid button:not([data-quick])').onclick = () => window.print();
window.addEventListener('beforeprint', fillPrintHead);
setInterval(tickClock, 1000);

init();
