// The sales, purchases, payments and expenses pages draw their tables through
// `drawList`: a list of at most LIST_WHOLE records is drawn whole; a longer
// one draws its newest LIST_STEP records, and a button under the table draws
// LIST_STEP more. A search box and a date range above the table narrow the
// whole list (the newest LIST_STEP matches are drawn, then more on request).
// What a page shows is kept while the page is redrawn after a change and
// starts empty again whenever a page is opened from the menu.

import { fmtDate } from '../core/dates.js';
import { latinDigits, numText } from '../core/digits.js';
import { $, $$ } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { state } from '../model/document.js';
import { ledgerTable } from './markup.js';

const LIST_WHOLE = 500;
const LIST_STEP = 200;

// The record fields that a search looks through, where a record has them.
const LIST_SEARCH_FIELDS = ['invoice', 'customer', 'supplier', 'party', 'fabric', 'category', 'title', 'note', 'date'];

// By list key: { query, from, to, shown }.
let listViews = {};

// A page opened from the menu starts with every list's view empty.
export function resetListViews() {
  listViews = {};
}

// Each record's search text, made at its first search. Made afresh after
// every page draw, so that a changed record is never searched by old text.
let searchTexts = new WeakMap();

export function forgetSearchTexts() {
  searchTexts = new WeakMap();
}

function listView(key) {
  if (!listViews[key]) listViews[key] = { query: '', from: '', to: '', shown: LIST_STEP };
  return listViews[key];
}

// A record's text for the search: its fields above, the day as shown, the
// products of its items (a bill of several lines), in lower case.
function searchText(record) {
  let text = searchTexts.get(record);
  if (text === undefined) {
    const parts = [];
    for (const key of LIST_SEARCH_FIELDS) {
      const value = record[key];
      if (value !== undefined && value !== null && typeof value !== 'object') parts.push(String(value));
    }
    if (record.date) parts.push(fmtDate(record.date));
    if (Array.isArray(record.items)) {
      for (const item of record.items) if (item && item.fabric) parts.push(String(item.fabric));
    }
    text = latinDigits(parts.join('\n').toLowerCase());
    searchTexts.set(record, text);
  }
  return text;
}

// The records of the list that the page's search and date range let through,
// in list order (newest first); the list itself while neither is set.
function listMatches(key) {
  const view = listView(key);
  const list = state()[key];
  const words = latinDigits(view.query.toLowerCase()).split(/\s+/).filter(Boolean);
  if (!words.length && !view.from && !view.to) return list;
  return list.filter((record) => {
    if (!record || typeof record !== 'object') return false;
    const date = String(record.date ?? '');
    if ((view.from && date < view.from) || (view.to && date > view.to)) return false;
    if (!words.length) return true;
    const text = searchText(record);
    return words.every((word) => text.includes(word));
  });
}

// How many of the matches the table draws.
function listDrawnCount(key, matches) {
  if (matches === state()[key] && matches.length <= LIST_WHOLE) return matches.length;
  return Math.min(matches.length, listView(key).shown);
}

// The search box and the date range.
function listTools(key) {
  const view = listView(key);
  const id = `list${key.charAt(0).toUpperCase()}${key.slice(1)}`;
  return `<div class="listtools" data-list="${key}">` +
    `<div class="field search"><label for="${id}Search">খুঁজুন</label>` +
    `<input id="${id}Search" type="search" data-list-search value="${esc(view.query)}" ` +
    'placeholder="চালান নম্বর, পার্টি, পণ্য, নোট বা তারিখ" autocomplete="off"></div>' +
    `<div class="field day"><label for="${id}From">থেকে</label>` +
    `<input id="${id}From" type="date" data-list-from value="${esc(view.from)}"></div>` +
    `<div class="field day"><label for="${id}To">পর্যন্ত</label>` +
    `<input id="${id}To" type="date" data-list-to value="${esc(view.to)}"></div></div>`;
}

// Under the table: the "more" button with the number of records in all, or
// the number of matches once everything found is drawn.
function listMore(key, matches, drawn) {
  const all = matches === state()[key];
  if (drawn < matches.length) {
    return `<button type="button" class="secondary" data-list-more>আরও ${numText(Math.min(LIST_STEP, matches.length - drawn))}টি দেখান` +
      ` (মোট ${numText(matches.length)}টি${all ? '' : ' মিলেছে'})</button>` +
      `<span class="muted">${numText(drawn)}টি দেখানো হচ্ছে</span>`;
  }
  if (all) return '';
  return `<span class="muted">${matches.length ? `${numText(matches.length)}টি মিলেছে` : 'কিছু মেলেনি'}</span>`;
}

// Draws a list page's table into `el` with its tools above and the "more"
// button below. `before` is the markup above the tools (stat cards),
// `row(record)` a row's markup, `bind(el)` binds the row buttons (called
// again whenever rows are added), `wrapStyle` the table frame's style.
export function drawList(el, key, { before = '', heads, row, bind, wrapStyle = '' }) {
  let matches = listMatches(key);
  let drawn = listDrawnCount(key, matches);
  el.innerHTML = `${before}${listTools(key)}` +
    `<div class="tablewrap"${wrapStyle ? ` style="${wrapStyle}"` : ''}>` +
    `${ledgerTable(heads, matches.slice(0, drawn).map(row).join(''))}</div>` +
    `<div class="listmore">${listMore(key, matches, drawn)}</div>`;
  const tbody = $('.tablewrap tbody', el);
  const more = $('.listmore', el);
  const bindMore = () => {
    const button = $('[data-list-more]', more);
    if (!button) return;
    button.onclick = () => {
      const next = Math.min(matches.length, drawn + LIST_STEP);
      tbody.insertAdjacentHTML('beforeend', matches.slice(drawn, next).map(row).join(''));
      drawn = next;
      listView(key).shown = drawn;
      more.innerHTML = listMore(key, matches, drawn);
      if (bind) bind(el);
      bindMore();
    };
  };
  // A new search or date range draws the newest matches again.
  const redraw = () => {
    const view = listView(key);
    view.query = $('[data-list-search]', el).value;
    view.from = $('[data-list-from]', el).value;
    view.to = $('[data-list-to]', el).value;
    view.shown = LIST_STEP;
    matches = listMatches(key);
    drawn = listDrawnCount(key, matches);
    tbody.innerHTML = matches.slice(0, drawn).map(row).join('');
    more.innerHTML = listMore(key, matches, drawn);
    if (bind) bind(el);
    bindMore();
  };
  for (const input of $$('.listtools input', el)) input.oninput = redraw;
  if (bind) bind(el);
  bindMore();
}
