// The dashboard: today's sales, totals, stock by store and low-stock alerts.

import { money, numText, roll, yard } from '../core/digits.js';
import { $, patchHtml } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { num, sum } from '../core/numbers.js';
import { state } from '../model/document.js';
import { shopFigures, todaysSales } from '../model/figures.js';
import { isLowStock } from '../model/products.js';
import { isArchived } from '../model/records.js';
import { hasUnits, stockText } from '../model/units.js';
import { stockAdjustments } from '../model/costs.js';
import { carriedTotals } from '../model/years.js';
import { STORE_OPEN } from './stores.js';
import { purchaseForm, saleForm } from './trade-form.js';
import { setActions } from '../ui/frame.js';
import { reportCard, reportLine, stat } from '../ui/markup.js';

// The dashboard's drawing last put on the page: redrawn over itself (after
// a sale, say), only what changed is drawn anew.
let drawn = null;

function renderDashboard(el) {
  setActions('<button class="primary" type="button" data-act="sale">+ বিক্রয়</button>' +
    '<button class="secondary" type="button" data-act="purchase">+ ক্রয়</button>');
  bindTopActions();
  const f = shopFigures();
  const todays = todaysSales();
  const openStores = state().godowns.filter((g) => g.status === STORE_OPEN).length;
  const owingCustomers = state().customers.filter((c) => num(c.due) > 0).length;
  const owedSuppliers = state().suppliers.filter((s) => num(s.due) > 0).length;
  const storeLines = state().godowns.map((g) =>
    reportLine(esc(g.name), yard(sum(state().fabrics.filter((p) => p.godown === g.name), (p) => p.yards)))).join('');
  // An archived product is no longer restocked: it raises no alert.
  const low = state().fabrics.filter((p) => !isArchived(p) && isLowStock(p));
  const alerts = low.length
    ? low.map((p) => `<div class="notice" style="margin-bottom:6px">⚠️ ${esc(p.name)} (${esc(p.color)}) — ${lowStockText(p)}</div>`).join('')
    : '<div class="empty">কোন Low Stock নেই</div>';
  const html = '<div class="grid g4">' +
    stat('আজকের বিক্রয়', money(todays.total), `${todays.bills}টি চালান`, 'var(--gold)') +
    stat('মোট শাখা/গুদাম', `${numText(state().godowns.length)} টি`, `${openStores}টি চালু`) +
    stat('মোট পণ্য', yard(f.units), roll(f.boxes), 'var(--pink)') +
    stat('পার্টির বাকি', money(f.customerDues), `${owingCustomers} জন`, 'var(--gold)') +
    '</div><div class="grid g4" style="margin-top:10px">' +
    stat('মোট বিক্রয়', money(f.salesTotal), 'সব চালান') +
    stat('মোট ক্রয়', money(f.purchasesTotal), 'সব ক্রয়', 'var(--pink)') +
    stat('আনুমানিক মার্জিন', money(f.margin), 'মোট বিক্রয় − মোট ক্রয় − মোট খরচ (লাভ নয়)', 'var(--green)', 'profit') +
    stat('সাপ্লায়ার বাকি', money(f.supplierDues), `${owedSuppliers} জন`, 'var(--gold)') +
    '</div><div class="grid g2" style="margin-top:10px">' +
    reportCard('শাখা/গুদাম অনুযায়ী স্টক', storeLines + dashboardAdjustment()) +
    reportCard('স্টক সতর্কতা', alerts) +
    '</div>';
  if (drawn && el.firstElementChild === drawn) patchHtml(el, html);
  else el.innerHTML = html;
  drawn = el.firstElementChild;
}

// The stock counts' differences of all time, at cost, once there are any
// (the owner's and manager's figure, like the profit).
function dashboardAdjustment() {
  const doc = state();
  const closed = carriedTotals(doc).adjustments;
  if (!doc.stockCounts.length && !closed) return '';
  const amount = stockAdjustments(doc) + closed;
  return `<div data-needs="profit">${reportLine('স্টক সমন্বয় (গণনার পার্থক্য, ক্রয়মূল্যে)', money(amount), amount < 0 ? 'var(--red)' : 'var(--green)')}</div>`;
}

// A low product's stock in the alert: its boxes, as always, or its stock in
// its own units once they are set.
function lowStockText(p) {
  return hasUnits(p) ? esc(stockText(p)) : roll(p.rolls);
}

// The dashboard's two buttons open the sale and purchase forms; a button that
// is not on the page is skipped.
function bindTopActions() {
  const sale = $('[data-act="sale"]');
  const purchase = $('[data-act="purchase"]');
  if (sale) sale.onclick = () => saleForm();
  if (purchase) purchase.onclick = () => purchaseForm();
}

// Its entry in the menu.
export const dashboardPage = { id: 'dashboard', icon: '⌂', bn: 'ড্যাশবোর্ড', en: 'Dashboard', render: renderDashboard };
