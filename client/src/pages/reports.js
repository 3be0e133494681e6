// The reports page: summaries for a period, sales by product, expenses,
// profit on cost (filled in a frame later), and the sales as CSV.

import { fmtDate, monthEnd, shiftMonths, today } from '../core/dates.js';
import { money, numText } from '../core/digits.js';
import { $ } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { num } from '../core/numbers.js';
import { costBookSoon, profitBy, profitFigures, salesLookup } from '../model/costs.js';
import { state } from '../model/document.js';
import { expenseTotals, periodBooks, shopFigures } from '../model/figures.js';
import { carriedRows, carriedSums } from '../model/years.js';
import { accountsReportCard, openAccountBook } from './accounts.js';
import { openCashbook } from './cashbook.js';
import { openCheques } from './cheques.js';
import { currentPage, renderPage, setActions } from '../ui/frame.js';
import { ARCHIVE_WAIT, archivesFor } from '../ui/closed-books.js';
import { bindRowButtons, downloadText, figureColor, ledgerTable, reportCard, reportLine } from '../ui/markup.js';
import { adjustmentLine } from './stock-links.js';

// Report lines in blocks of REPORT_BLOCK that the browser lays out and
// paints only when they come into view; every line stays in the page. A
// block off screen keeps the height of its lines (REPORT_LINE_PX each).
const REPORT_BLOCK = 100;
const REPORT_LINE_PX = 31;

function reportBlocks(lines) {
  let html = '';
  for (let at = 0; at < lines.length; at += REPORT_BLOCK) {
    const block = lines.slice(at, at + REPORT_BLOCK);
    html += `<div class="reportblock" style="contain-intrinsic-size:auto ${block.length * REPORT_LINE_PX}px">` +
      `${block.join('')}</div>`;
  }
  return html;
}

function renderReports(el) {
  setActions('<button class="primary" type="button" data-act="print">পিডিএফ/প্রিন্ট</button>' +
    '<button id="csvBtn" class="secondary" type="button">CSV এক্সপোর্ট</button>' +
    '<button class="secondary" type="button" data-act="cashbook">ক্যাশ বই</button>' +
    '<button class="secondary" type="button" data-act="accountbook">অ্যাকাউন্টের হিসাব</button>' +
    '<button class="secondary" type="button" data-act="cheques">চেক</button>');
  $('#pageActions [data-act="print"]').onclick = () => window.print();
  $('#csvBtn').onclick = () => exportCSV();
  $('#pageActions [data-act="cashbook"]').onclick = () => openCashbook();
  $('#pageActions [data-act="accountbook"]').onclick = () => openAccountBook();
  $('#pageActions [data-act="cheques"]').onclick = () => openCheques();
  const bounds = periodBounds();
  const archives = bounds ? archivesFor(bounds.from, bounds.to) : [];
  if (!archives) {
    el.innerHTML = periodBar() + ARCHIVE_WAIT;
    bindPeriodBar();
    return;
  }
  const books = periodBooks(bounds, archives);
  const allTime = books === state();
  const f = shopFigures(books);
  // Each product's sales, summed in list order in one pass over the sales
  // (for all time, from the closed years' totals on).
  const salesByProduct = allTime ? carriedSums(books, 'productSales') : new Map();
  for (const s of books.sales) salesByProduct.set(s.fabricId, (salesByProduct.get(s.fabricId) ?? 0) + num(s.total));
  for (const r of books.returns || []) {
    if (r && r.type === 'sale') salesByProduct.set(r.fabricId, (salesByProduct.get(r.fabricId) ?? 0) - num(r.amount));
  }
  const productLines = reportBlocks(state().fabrics.map((p) => reportLine(`${esc(p.name)} (${esc(p.color)})`,
    money(salesByProduct.get(p.id) ?? 0))));
  const expenses = expenseTotals(books.expenses);
  if (allTime) for (const [category, total] of carriedSums(books, 'expenseCategories')) expenses.set(category, (expenses.get(category) || 0) + total);
  const expenseLines = Array.from(expenses, ([category, total]) => reportLine(esc(category), money(total))).join('');
  el.innerHTML = periodBar() + '<div class="grid g3">' +
    reportCard('বিক্রয় সারাংশ', reportLine('মোট বিক্রয়', money(f.salesTotal)) +
      reportLine('আদায়', money(f.salesReceived)) + reportLine('পার্টির বাকি', money(f.customerDues))) +
    reportCard('ক্রয় সারাংশ', reportLine('মোট ক্রয়', money(f.purchasesTotal)) +
      reportLine('পরিশোধ', money(f.purchasesPaid)) + reportLine('সাপ্লায়ার বাকি', money(f.supplierDues))) +
    reportCard('ব্যবসার অবস্থা', reportLine('স্টক মূল্য', money(f.stockValue)) +
      reportLine('খরচ', money(f.expensesTotal), 'var(--red)') + reportLine('নগদ মার্জিন', money(f.margin), figureColor(f.margin, 'var(--green)')), 'profit') +
    '</div><div class="grid g2" style="margin-top:10px">' +
    reportCard('পণ্য অনুযায়ী বিক্রয়', productLines) +
    reportCard('খরচ বিশ্লেষণ', expenseLines) +
    `</div><div class="accounts-report">${accountsReportCard(periodBounds(), books)}</div>` + profitSection(books);
  bindPeriodBar();
}

// A number in the shortest decimal form that reads back as the same number,
// written out plainly: no exponent, even for very large or very small values.
function plainNumber(n) {
  const text = String(n);
  const m = /^(-?)(\d+)(?:\.(\d+))?e([+-]\d+)$/.exec(text);
  if (!m) return text;
  const [, sign, whole, fraction = '', exponent] = m;
  const digits = whole + fraction;
  const point = whole.length + Number(exponent);
  if (point <= 0) return `${sign}0.${'0'.repeat(-point)}${digits}`;
  if (point >= digits.length) return `${sign}${digits}${'0'.repeat(point - digits.length)}`;
  return `${sign}${digits.slice(0, point)}.${digits.slice(point)}`;
}

// A stored value as CSV text: texts as they are, numbers plainly, a missing
// value as empty text.
function csvValue(value) {
  if (value === undefined || value === null) return '';
  if (typeof value === 'number') return plainNumber(value);
  if (typeof value === 'object') return JSON.stringify(value);
  return String(value);
}

const CSV_HEADER = ['Invoice', 'Date', 'Customer', 'Product', 'Quantity', 'Rate', 'Total', 'Paid', 'Due'];
const CSV_FIELDS = ['invoice', 'date', 'customer', 'fabric', 'yards', 'rate', 'total', 'paid', 'due'];

// Every sale, newest first, as hardware-shop-sales.csv: UTF-8 with a
// byte-order mark, every value quoted (quotes doubled), rows joined by line
// feeds, no line end after the last row.
function exportCSV() {
  const rows = [CSV_HEADER, ...state().sales.map((s) => CSV_FIELDS.map((key) => csvValue(s[key])))];
  const text = rows.map((row) => row.map((v) => `"${v.replace(/"/g, '""')}"`).join(',')).join('\n');
  downloadText('hardware-shop-sales.csv', `\uFEFF${text}`, 'text/csv');
}

const REPORT_PERIODS = [
  ['all', 'সব সময়'], ['today', 'আজ'], ['month', 'এই মাস'], ['lastMonth', 'গত মাস'], ['year', 'এই বছর'], ['range', 'নির্দিষ্ট সময়'],
];

let reportPeriod = { choice: 'all', from: '', to: '' };

// The first and last day of a period (null for all time; an empty bound is open).
function periodBounds(period = reportPeriod, day = today()) {
  switch (period.choice) {
    case 'today':
      return { from: day, to: day };
    case 'month':
      return { from: `${day.slice(0, 7)}-01`, to: monthEnd(day) };
    case 'lastMonth': {
      const first = shiftMonths(`${day.slice(0, 7)}-01`, -1);
      return { from: first, to: monthEnd(first) };
    }
    case 'year':
      return { from: `${day.slice(0, 4)}-01-01`, to: `${day.slice(0, 4)}-12-31` };
    case 'range':
      return { from: period.from || '', to: period.to || '' };
    default:
      return null;
  }
}

// The period choice at the head of the reports page.
function periodBar() {
  const p = reportPeriod;
  const options = REPORT_PERIODS.map(([value, text]) =>
    `<option value="${value}"${value === p.choice ? ' selected' : ''}>${text}</option>`).join('');
  const range = p.choice === 'range'
    ? `<div class="field"><label for="periodFrom">শুরুর তারিখ</label><input id="periodFrom" type="date" value="${esc(p.from)}"></div>` +
      `<div class="field"><label for="periodTo">শেষ তারিখ</label><input id="periodTo" type="date" value="${esc(p.to)}"></div>`
    : '';
  const bounds = periodBounds();
  const shown = bounds ? `${fmtDate(bounds.from) || 'শুরু'} — ${fmtDate(bounds.to) || 'আজ'}` : 'সব লেনদেন';
  return '<div class="card period-bar" style="margin-bottom:10px"><div class="grid g3">' +
    `<div class="field"><label for="reportPeriod">সময়কাল</label><select id="reportPeriod">${options}</select></div>${range}</div>` +
    `<div class="small">${esc(shown)}</div></div>`;
}

function bindPeriodBar() {
  $('#reportPeriod').onchange = (event) => {
    reportPeriod = { ...reportPeriod, choice: event.target.value };
    renderPage();
  };
  for (const [id, key] of [['#periodFrom', 'from'], ['#periodTo', 'to']]) {
    const input = $(id);
    if (input) input.onchange = () => {
      reportPeriod = { ...reportPeriod, [key]: input.value };
      renderPage();
    };
  }
}

// How many rows a breakdown shows before "সব দেখুন".
const BREAKDOWN_ROWS = 20;
const breakdownOpen = new Set();

function breakdownCard(name, heading, heads, rows) {
  const open = breakdownOpen.has(name);
  const shown = open ? rows : rows.slice(0, BREAKDOWN_ROWS);
  const more = rows.length > BREAKDOWN_ROWS
    ? `<button type="button" class="secondary" data-breakdown="${name}" style="margin-top:8px">${open ? 'কম দেখুন' : `সব দেখুন (${numText(rows.length)})`}</button>`
    : '';
  const body = shown.map((cells) => `<tr>${cells.map((c) => `<td>${c}</td>`).join('')}</tr>`).join('');
  return `<div class="card"><h3>${heading}</h3><div class="tablewrap">${ledgerTable(heads, body)}</div>${more}</div>`;
}

const MONTH_FORMAT = new Intl.DateTimeFormat('bn-BD', { month: 'long', year: 'numeric', timeZone: 'UTC' });

// The profit cards of the reports page for the period's records.
function profitReports(books) {
  const sales = salesLookup(books);
  const p = profitFigures(books, sales);
  const card = reportCard('লাভ-ক্ষতি (ক্রয়মূল্যে)',
    reportLine('বিক্রয়', money(p.sales)) +
    reportLine('ফেরত', money(p.returned)) +
    reportLine('বিক্রিত পণ্যের ক্রয়মূল্য', money(p.cost)) +
    reportLine('মোট লাভ', money(p.gross), figureColor(p.gross, 'var(--green)')) +
    reportLine('খরচ', money(p.expenses), 'var(--red)') +
    adjustmentLine(books, p.adjustments) +
    reportLine('নিট লাভ', money(p.net), figureColor(p.net, 'var(--green)')));
  const labels = new Map(state().fabrics.map((f) => [f && f.id, f && `${f.name} (${f.color})`]));
  const closed = (grouping) => (books === state() ? carriedRows(books, grouping) : []);
  const byProduct = profitBy(books, (s) => (s.fabricId && labels.has(s.fabricId) ? labels.get(s.fabricId) : s.fabric ?? ''), null, { closedRows: closed('product'), sales })
    .sort((a, b) => b.sales - a.sales);
  const customerNames = new Map(state().customers.map((c) => [c && c.id, c && c.name]));
  const byCustomer = profitBy(books, (s) => (s.customerId && customerNames.has(s.customerId) ? customerNames.get(s.customerId) : s.customer ?? ''), null, { closedRows: closed('customer'), sales })
    .sort((a, b) => b.sales - a.sales);
  const byMonth = profitBy(books, (s) => (s.date || '').slice(0, 7), (r) => (r.date || '').slice(0, 7), { closedRows: closed('month'), sales })
    .sort((a, b) => (a.key < b.key ? -1 : a.key > b.key ? 1 : 0));
  const monthName = (key) => (/^\d{4}-\d{2}$/.test(key) ? MONTH_FORMAT.format(new Date(`${key}-01T00:00:00Z`)) : key);
  const figures = (r) => [money(r.sales), money(r.returned), money(r.cost), `<b>${money(r.profit)}</b>`];
  const heads = ['বিক্রয়', 'ফেরত', 'ক্রয়মূল্য', 'লাভ'];
  return `<div class="grid g2" style="margin-top:10px">${card}` +
    breakdownCard('month', 'মাস অনুযায়ী বিক্রয় ও লাভ', ['মাস', ...heads], byMonth.map((r) => [esc(monthName(r.key)), ...figures(r)])) +
    '</div><div class="grid g2" style="margin-top:10px">' +
    breakdownCard('product', 'পণ্য অনুযায়ী বিক্রয় ও লাভ', ['পণ্য', ...heads], byProduct.map((r) => [esc(r.key), ...figures(r)])) +
    breakdownCard('customer', 'ক্রেতা অনুযায়ী বিক্রয় ও লাভ', ['ক্রেতা', ...heads], byCustomer.map((r) => [esc(r.key), ...figures(r)])) +
    '</div>';
}

// The profit cards in their place on the reports page. Working out every
// sale's cost and grouping years of sales take a while, so the page shows
// the other reports at once and fills these in once that frame is on the
// screen (a frame later), the costs worked out in steps if they are not
// known yet. Only the latest drawing of the page fills its cards.
let profitDrawing = 0;

function profitSection(books) {
  const drawing = ++profitDrawing;
  requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(async () => {
    await costBookSoon();
    const holder = $('#profitReports');
    if (drawing !== profitDrawing || !holder || currentPage() !== 'reports') return;
    holder.innerHTML = profitReports(books);
    bindProfitReports(holder);
    performance.mark('profit shown');
  }, 0)));
  return '<div id="profitReports"><div class="empty">লাভের হিসাব তৈরি হচ্ছে…</div></div>';
}

// "সব দেখুন" and "কম দেখুন" redraw the profit cards alone, in place.
function bindProfitReports(el) {
  bindRowButtons(el, 'breakdown', (name) => {
    if (breakdownOpen.has(name)) breakdownOpen.delete(name);
    else breakdownOpen.add(name);
    const holder = $('#profitReports');
    const bounds = periodBounds();
    holder.innerHTML = profitReports(periodBooks(bounds, (bounds && archivesFor(bounds.from, bounds.to)) || []));
    bindProfitReports(holder);
  });
}

// Its entry in the menu.
export const reportsPage = { id: 'reports', icon: '◫', bn: 'রিপোর্ট', en: 'Reports', render: renderReports };
