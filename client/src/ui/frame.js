// The frame around every page: the menu, the page title, the page's action
// buttons, the footer and right-hand summary, the language switch and the
// clock. The frame knows no page: main hands it the menu table (usePages),
// and each entry carries its page's renderer.

import { fmtDate, today } from '../core/dates.js';
import { BENGALI_DIGITS, money, numText } from '../core/digits.js';
import { esc } from '../core/helpers.js';
import { $, $$ } from '../core/dom.js';
import { sum } from '../core/numbers.js';
import { state } from '../model/document.js';
import { todaysSales } from '../model/figures.js';
import { returnsOf } from '../model/returns.js';
import { IS_DESKTOP } from '../storage/api.js';
import { disableSaving, halted } from '../storage/halts.js';
import { storageModeName } from '../storage/store.js';
import { forgetSearchTexts, resetListViews } from './long-list.js';
import { figureColor, labelCells } from './markup.js';

// The page drawn again from the document now in memory. An open dialog is
// left as it is: its operation looks its records up again when it runs.
export function redrawStored() {
  applySettings();
  renderPage();
}

const APP_TITLE = 'ভেস্কো হিসাব';

// The menu, in order: { id, icon, bn, en, render(el) } for each page; and
// the pages reached from another page's buttons, not from the menu, each
// with its titles, `menu()` (the menu entry that stays marked while it is on
// show) and its renderer.
let menus = [];
let subpages = {};

// Every table drawn into the page, at once or later (a long list's next
// rows, a list filled in once read), gets its cells labelled for the phone's
// cards.
let labelling = null;

function labelTablesAsDrawn() {
  if (labelling) return;
  const content = $('#content');
  labelling = new MutationObserver(() => labelCells(content));
  labelling.observe(content, { childList: true, subtree: true });
}

export function usePages(menu, others) {
  labelTablesAsDrawn();
  menus = menu;
  subpages = Object.fromEntries(others.map((page) => [page.id, page]));
}

let current = 'dashboard';
let lang = 'bn';

// The id of the page on show.
export function currentPage() {
  return current;
}

function pageTitle(id) {
  if (subpages[id]) return subpages[id][lang === 'bn' ? 'bn' : 'en'];
  const page = menus.find((entry) => entry.id === id);
  if (lang === 'bn') return page ? page.bn : id;
  return page ? page.en : id;
}

export function renderNav() {
  const marked = subpages[current] ? subpages[current].menu() : current;
  $('#sidebar').innerHTML =
    menus.map(({ id, icon, bn, en }) =>
      `<button type="button" class="navbtn${id === marked ? ' active' : ''}" data-page="${id}">` +
      `<span aria-hidden="true">${icon}</span><span>${lang === 'bn' ? bn : en}</span></button>`).join('') +
    '<div class="side-note"><b>🔒 Local Data Only</b><br>দোকানের কোনো ব্যবসার তথ্য এই মেশিন থেকে কোথাও পাঠানো হয় না।</div>';
  for (const el of $$('[data-page]')) el.onclick = () => openPage(el.dataset.page);
}

// Another page puts away the offer to print the last sale's invoice: it
// belongs to the page it was made on.
export function openPage(id) {
  current = id;
  $('#printOffer').classList.add('hidden');
  resetListViews();
  renderNav();
  const title = pageTitle(id);
  $('#pageTitle').textContent = title;
  $('#windowTitle').textContent = `${APP_TITLE} — ${title}`;
  renderPage();
}

// Draws the current page into #content with its menu entry's (or sub-page's)
// renderer; an id that neither has shows an empty content area.
export function renderPage() {
  forgetSearchTexts();
  updateStatusUI();
  setActions();
  const content = $('#content');
  const page = menus.find((entry) => entry.id === current) || subpages[current];
  if (page) page.render(content);
  else content.innerHTML = '';
  markSearchKey();
  fillPrintHead();
  if (halted()) disableSaving();
}

// Paper's heading, filled with each draw and again just before printing
// (a list's dates may have changed since): the shop's name, the
// page's title, and the period its date fields give (a list's range, a
// ledger's dates) or else today's date.
export function fillPrintHead() {
  const dates = $$('#content input[type="date"]').map((el) => el.value).filter(Boolean);
  const when = dates.length
    ? `সময়: ${dates.map((d) => fmtDate(d)).join(' — ')}`
    : `তারিখ: ${fmtDate(today())}`;
  $('#printHead').innerHTML = `<h1>${esc(state().settings.businessName || '')}</h1>` +
    `<p><b>${esc(pageTitle(current))}</b> • ${esc(when.replace(/[0-9]/g, (d) => BENGALI_DIGITS[d]))}</p>`;
}

// The page's search box is where "/" puts the focus; its title says so.
function markSearchKey() {
  const search = $('#content input[type="search"]');
  if (!search) return;
  search.title = 'খুঁজুন (/)';
  search.setAttribute('aria-keyshortcuts', '/');
}

export function setActions(html) {
  $('#pageActions').innerHTML = html || '';
}

// Footer, right-hand summary and storage note, from the document in memory.
export function updateStatusUI() {
  const boxes = sum(state().fabrics, (f) => f.rolls);
  const units = sum(state().fabrics, (f) => f.yards);
  const todaySales = todaysSales().total;
  $('#footerState').textContent =
    `${storageModeName().toUpperCase()} • ${numText(boxes)} বক্স • ${numText(units)} ইউনিট`;
  const lines = [
    ['আজকের বিক্রয়', todaySales, 'var(--gold)'],
    ['মোট বিক্রয়', sum(state().sales, (s) => s.total) - sum(returnsOf('sale'), (r) => r.amount), 'var(--text)'],
    ['মোট খরচ', sum(state().expenses, (e) => e.amount), 'var(--red)'],
    ['পার্টির বাকি', sum(state().customers, (c) => c.due), '#fdba74'],
  ];
  $('#rightSummary').innerHTML = lines.map(([label, amount, color]) =>
    `<div class="line"><span class="muted">${label}</span><b style="color:${figureColor(amount, color)}">${money(amount)}</b></div>`).join('');
  $('#storageNote').innerHTML = '<b>ডেটা স্টোরেজ</b><br>' +
    (IS_DESKTOP
      ? 'Desktop app: সব ব্যবসার ডেটা এই PC-র Local AppData ফাইলে থাকবে।'
      : 'Web/PWA: সব ব্যবসার ডেটা এই ব্রাউজারের IndexedDB-তে থাকবে।') +
    '<br><br><b>সার্ভারে ব্যবসার ডেটা: NONE</b>';
}

// Shop name, phone and address into the brand bar and profile card, as text.
export function applySettings() {
  const s = state().settings || {};
  $('#brandName').textContent = s.businessName ?? '';
  $('#profilePhone').textContent = s.phone ?? '';
  $('#profilePlace').textContent = s.address ?? '';
  $('#demoBanner').classList.toggle('hidden', s.demo !== true);
}

export function setLanguage(next) {
  lang = next;
  $('#bnBtn').classList.toggle('active', next === 'bn');
  $('#enBtn').classList.toggle('active', next === 'en');
  openPage(current);
}

const CLOCK_FORMAT = { day: '2-digit', month: 'short', hour: '2-digit', minute: '2-digit' };

export function tickClock() {
  $('#clock').textContent = new Date().toLocaleString('bn-BD', CLOCK_FORMAT);
}
