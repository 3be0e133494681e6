// The stock count page, reached from the products and stores pages: for a
// store, each product with the stock the books hold and a box for what is
// on the shelf. Only the products counted and found different matter; their
// differences show as they are typed, and on confirmation become the
// count's adjustments (model/stock-ops.js).

import { today } from '../core/dates.js';
import { money, numText } from '../core/digits.js';
import { $, $$ } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { num } from '../core/numbers.js';
import { latinDigits } from '../core/digits.js';
import { saleCost } from '../model/costs.js';
import { state } from '../model/document.js';
import { choosable } from '../model/records.js';
import { ADJUST_REASONS, countDifferences, recordStockCount, storeProducts } from '../model/stock-ops.js';
import { stockText, unitName, unitsText } from '../model/units.js';
import { field, modal } from '../ui/dialog.js';
import { openPage, renderPage, setActions } from '../ui/frame.js';
import { ledgerTable } from '../ui/markup.js';

// What is being counted, kept while the page is redrawn: the store, and
// by product id the count typed and the reason chosen.
let counting = { store: '', counted: new Map(), reasons: new Map() };

function storeNames() {
  return choosable(state().godowns).map((g) => g.name);
}

function row(f) {
  const typed = counting.counted.has(f.id) ? String(counting.counted.get(f.id)) : '';
  const reason = counting.reasons.get(f.id) || ADJUST_REASONS[0];
  const name = `${f.name} (${f.color})`;
  return `<tr data-count-row="${esc(f.id)}" data-search="${esc(latinDigits([f.name, f.code, f.color, f.category].join(' ').toLowerCase()))}">` +
    `<td><b>${esc(f.name)}</b><div class="small mono">${esc(f.code)} • ${esc(f.color)}</div></td>` +
    `<td>${esc(stockText(f))}</td>` +
    `<td><input type="number" step="any" min="0" class="count-input" value="${esc(typed)}" aria-label="${esc(name)}: গণনা (${esc(unitName(f))})"></td>` +
    '<td class="count-diff"></td>' +
    `<td><select class="count-reason" aria-label="${esc(name)}: কারণ">${ADJUST_REASONS.map((r) =>
      `<option${r === reason ? ' selected' : ''}>${esc(r)}</option>`).join('')}</select></td></tr>`;
}

// The differences of the count as it stands, with their value at today's
// average cost.
function differences() {
  return countDifferences(state(), counting.store, counting.counted, counting.reasons)
    .map((l) => ({ ...l, value: saleCost(l.product, l.diff, today()) }));
}

function renderStockCount(el) {
  setActions('<button type="button" class="secondary" data-act="back">← পণ্য মজুত</button>');
  $('#pageActions [data-act="back"]').onclick = () => openPage('fabrics');
  const stores = storeNames();
  if (!stores.includes(counting.store)) counting = { store: stores[0] || '', counted: new Map(), reasons: new Map() };
  const products = storeProducts(state(), counting.store);
  el.innerHTML = '<div class="card stock-count-head"><div class="grid g3">' +
    `<div class="field"><label for="countStore">শাখা/গুদাম</label><select id="countStore">${stores.map((s) =>
      `<option${s === counting.store ? ' selected' : ''}>${esc(s)}</option>`).join('')}</select></div>` +
    '<div class="field"><label for="countSearch">খুঁজুন</label><input id="countSearch" type="search" autocomplete="off" placeholder="নাম, কোড বা ব্র্যান্ড"></div>' +
    '</div><p class="small">তাকে যা আছে শুধু সেই পণ্যগুলোর পরিমাণ লিখুন; খালি ঘর গোনা হয়নি ধরা হবে।</p></div>' +
    (products.length
      ? `<div class="tablewrap stock-count-table">${ledgerTable(['পণ্য', 'বইয়ের স্টক', 'গণনা', 'পার্থক্য', 'কারণ'], products.map(row).join(''))}</div>`
      : '<div class="empty">এই শাখা/গুদামে কোনো পণ্য নেই</div>') +
    '<div class="card count-summary" role="status"></div>' +
    '<div class="actionrow"><button type="button" class="primary" data-act="confirmCount" data-needs="stockCount">সমন্বয় নিশ্চিত করুন</button></div>';
  $('#countStore', el).onchange = (event) => {
    counting = { store: event.target.value, counted: new Map(), reasons: new Map() };
    renderPage();
  };
  $('#countSearch', el).oninput = (event) => {
    const words = latinDigits(event.target.value.toLowerCase()).split(/\s+/).filter(Boolean);
    for (const tr of $$('[data-count-row]', el)) tr.hidden = !words.every((w) => tr.dataset.search.includes(w));
  };
  for (const tr of $$('[data-count-row]', el)) {
    const id = tr.dataset.countRow;
    $('.count-input', tr).oninput = (event) => {
      if (event.target.value.trim() === '') counting.counted.delete(id);
      else counting.counted.set(id, num(event.target.value));
      showDifferences(el);
    };
    $('.count-reason', tr).onchange = (event) => {
      counting.reasons.set(id, event.target.value);
    };
  }
  $('[data-act="confirmCount"]', el).onclick = () => confirmCount();
  showDifferences(el);
}

// Each row's difference, and the count's in short under the table.
function showDifferences(el) {
  const lines = differences();
  const byId = new Map(lines.map((l) => [l.product.id, l]));
  for (const tr of $$('[data-count-row]', el)) {
    const line = byId.get(tr.dataset.countRow);
    const cell = $('.count-diff', tr);
    cell.textContent = line ? `${line.diff > 0 ? '+' : ''}${unitsText(line.product, line.diff)}` : '';
    cell.className = `count-diff${line ? (line.diff < 0 ? ' short' : ' over') : ''}`;
  }
  const value = lines.reduce((t, l) => t + l.value, 0);
  $('.count-summary', el).innerHTML = lines.length
    ? `পার্থক্য ${numText(lines.length)}টি পণ্যে <span data-needs="profit">• ক্রয়মূল্যে ${money(value)}</span>`
    : 'এখনো কোনো পার্থক্য নেই';
}

// The question before the count is saved: its day and every difference
// with its reason and value; on confirmation the adjustments are recorded.
function confirmCount() {
  const lines = differences();
  const rows = lines.map((l) => `<tr><td>${esc(l.product.name)}</td><td>${esc(unitsText(l.product, l.book))}</td>` +
    `<td>${esc(unitsText(l.product, l.counted))}</td><td>${esc(unitsText(l.product, l.diff))}</td><td>${esc(l.reason)}</td>` +
    `<td data-needs="profit">${money(l.value)}</td></tr>`).join('');
  modal('স্টক সমন্বয়',
    `<div class="full">${lines.length ? `<div class="tablewrap">${ledgerTable(['পণ্য', 'বইয়ে', 'গণনায়', 'পার্থক্য', 'কারণ', 'মূল্য'], rows)}</div>`
      : '<div class="notice">গণনায় কোনো পার্থক্য নেই</div>'}</div>` +
      `<div class="notice full">${esc(counting.store)}: পণ্যের স্টক গণনার পরিমাণে বদলাবে, পার্থক্য লাভ-ক্ষতিতে "স্টক সমন্বয়" হিসেবে যাবে।</div>` +
      field('তারিখ', 'date', today(), 'date'),
    (data) => {
      recordStockCount({ date: data.get('date'), store: counting.store, counted: counting.counted, reasons: counting.reasons });
    },
    undefined,
    { submitText: 'নিশ্চিত করুন', doneText: 'স্টক সমন্বয় সংরক্ষণ হয়েছে', after: () => {
      counting = { store: counting.store, counted: new Map(), reasons: new Map() };
      renderPage();
    } });
}

// Reached from the products and stores pages; the products entry stays marked.
export const stockCountPage = { id: 'stockCount', bn: 'স্টক গণনা', en: 'Stock Count', menu: () => 'fabrics', render: renderStockCount };
