// The long lists draw through `drawList`: the sales and purchases (a row per
// bill), the payments and expenses (a row per record), the products (a card
// each), the customers and the suppliers. A list of at most LIST_WHOLE
// entries is drawn whole; a longer one draws its first LIST_STEP entries,
// and a button under the list draws LIST_STEP more. A search box (and, on
// lists by date, a date range) above the list narrows the whole list (the
// first LIST_STEP matches are drawn, then more on request). What a page
// shows is kept while the page is redrawn after a change and starts empty
// again whenever a page is opened from the menu.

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

// By list key: { query, from, to, shown, opened } (`opened`: what the page
// keeps open of its rows, such as the bills whose items are shown).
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
  if (!listViews[key]) listViews[key] = { query: '', from: '', to: '', shown: LIST_STEP, opened: new Set() };
  return listViews[key];
}

// The keys of the rows of a list that are kept open while its page is redrawn.
export function openedRows(key) {
  return listView(key).opened;
}

// A record's own text for the search: its fields above, the day as shown,
// the products of its items (a bill of several lines).
function recordText(record) {
  const parts = [];
  for (const key of LIST_SEARCH_FIELDS) {
    const value = record[key];
    if (value !== undefined && value !== null && typeof value !== 'object') parts.push(String(value));
  }
  if (record.date) parts.push(fmtDate(record.date));
  if (Array.isArray(record.items)) {
    for (const item of record.items) if (item && item.fabric) parts.push(String(item.fabric));
  }
  return parts;
}

// An entry's search text (its parts by `textOf`), in lower case with Latin digits.
function searchText(entry, textOf) {
  let text = searchTexts.get(entry);
  if (text === undefined) {
    text = latinDigits(textOf(entry).filter((p) => p !== undefined && p !== null).join('\n').toLowerCase());
    searchTexts.set(entry, text);
  }
  return text;
}

// The entries of the list that the page's search and date range let
// through, in list order; the list itself while neither is set.
function listMatches(key, list, textOf) {
  const view = listView(key);
  const words = latinDigits(view.query.toLowerCase()).split(/\s+/).filter(Boolean);
  if (!words.length && !view.from && !view.to) return list;
  return list.filter((entry) => {
    if (!entry || typeof entry !== 'object') return false;
    const date = String(entry.date ?? '');
    if ((view.from && date < view.from) || (view.to && date > view.to)) return false;
    if (!words.length) return true;
    const text = searchText(entry, textOf);
    return words.every((word) => text.includes(word));
  });
}

// How many of the matches the list draws.
function listDrawnCount(key, list, matches) {
  if (matches === list && matches.length <= LIST_WHOLE) return matches.length;
  return Math.min(matches.length, listView(key).shown);
}

// The search box and, on a list by date, the date range.
function listTools(key, dates, placeholder) {
  const view = listView(key);
  const id = `list${key.charAt(0).toUpperCase()}${key.slice(1)}`;
  return `<div class="listtools" data-list="${key}">` +
    `<div class="field search"><label for="${id}Search">খুঁজুন</label>` +
    `<input id="${id}Search" type="search" data-list-search value="${esc(view.query)}" ` +
    `placeholder="${esc(placeholder)}" autocomplete="off"></div>` +
    (dates ? `<div class="field day"><label for="${id}From">থেকে</label>` +
      `<input id="${id}From" type="date" data-list-from value="${esc(view.from)}"></div>` +
      `<div class="field day"><label for="${id}To">পর্যন্ত</label>` +
      `<input id="${id}To" type="date" data-list-to value="${esc(view.to)}"></div>` : '') +
    '</div>';
}

// Under the list: the "more" button with the number of entries in all, or
// the number of matches once everything found is drawn.
function listMore(list, matches, drawn) {
  const all = matches === list;
  if (drawn < matches.length) {
    return `<button type="button" class="secondary" data-list-more>আরও ${numText(Math.min(LIST_STEP, matches.length - drawn))}টি দেখান` +
      ` (মোট ${numText(matches.length)}টি${all ? '' : ' মিলেছে'})</button>` +
      `<span class="muted">${numText(drawn)}টি দেখানো হচ্ছে</span>`;
  }
  if (all) return '';
  return `<span class="muted">${matches.length ? `${numText(matches.length)}টি মিলেছে` : 'কিছু মেলেনি'}</span>`;
}

// The list's frame: a table under its headings, or (without headings) a
// grid of cards.
function listFrame(heads, wrapStyle, rows) {
  if (!heads) return `<div class="cards-list" data-list-rows>${rows}</div>`;
  return `<div class="tablewrap"${wrapStyle ? ` style="${wrapStyle}"` : ''}>${ledgerTable(heads, rows)}</div>`;
}

// Draws a list page's entries into `el` with the tools above and the "more"
// button below. `list` is what the page lists, in its order (the list of
// `key` by default); `before` is the markup above the tools (stat cards);
// `heads` the table's headings (none: the entries are cards); `row(entry)`
// an entry's markup; `bind(el)` binds the entries' buttons (called again
// whenever entries are added); `text(entry)` the parts an entry is searched
// by (by default its record fields); `dates` whether the list has the date
// range; `placeholder` the search box's hint; `wrapStyle` the table frame's style.
export function drawList(el, key, {
  list = state()[key], before = '', heads, row, bind, text = recordText, dates = true,
  placeholder = 'চালান নম্বর, পার্টি, পণ্য, নোট বা তারিখ', wrapStyle = '',
}) {
  let matches = listMatches(key, list, text);
  let drawn = listDrawnCount(key, list, matches);
  el.innerHTML = `${before}${listTools(key, dates, placeholder)}` +
    `${listFrame(heads, wrapStyle, matches.slice(0, drawn).map(row).join(''))}` +
    `<div class="listmore">${listMore(list, matches, drawn)}</div>`;
  const rows = heads ? $('.tablewrap tbody', el) : $('[data-list-rows]', el);
  const more = $('.listmore', el);
  const bindMore = () => {
    const button = $('[data-list-more]', more);
    if (!button) return;
    button.onclick = () => {
      const next = Math.min(matches.length, drawn + LIST_STEP);
      rows.insertAdjacentHTML('beforeend', matches.slice(drawn, next).map(row).join(''));
      drawn = next;
      listView(key).shown = drawn;
      more.innerHTML = listMore(list, matches, drawn);
      if (bind) bind(el);
      bindMore();
    };
  };
  // A new search or date range draws the first matches again.
  const redraw = () => {
    const view = listView(key);
    view.query = $('[data-list-search]', el).value;
    view.from = dates ? $('[data-list-from]', el).value : '';
    view.to = dates ? $('[data-list-to]', el).value : '';
    view.shown = LIST_STEP;
    matches = listMatches(key, list, text);
    drawn = listDrawnCount(key, list, matches);
    rows.innerHTML = matches.slice(0, drawn).map(row).join('');
    more.innerHTML = listMore(list, matches, drawn);
    if (bind) bind(el);
    bindMore();
  };
  for (const input of $$('.listtools input', el)) input.oninput = redraw;
  if (bind) bind(el);
  bindMore();
}
