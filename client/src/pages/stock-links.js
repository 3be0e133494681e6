// What the products and stores pages show of the stock work: a product's
// stock in its units, and the buttons to the stock pages (transfers between
// stores, stock counts, the reorder list).

import { money, numText, roll } from '../core/digits.js';
import { $$ } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { hasPacks, hasUnits, stockText, unitName } from '../model/units.js';
import { state } from '../model/document.js';
import { carriedTotals } from '../model/years.js';
import { openPage } from '../ui/frame.js';
import { figureColor, reportLine } from '../ui/markup.js';

// A product card's stock: its units (in packs and units where it has a
// pack), then the line of its boxes, or its units in all for a product
// with a pack.
export function productStock(f) {
  return `<div class="big">${esc(hasUnits(f) ? stockText(f) : `${numText(f.yards)} ইউনিট`)}</div>`;
}

export function boxLine(f) {
  if (hasPacks(f)) return `মোট ${numText(f.yards)} ${esc(unitName(f))}`;
  return hasUnits(f) ? '' : roll(f.rolls);
}

// The rate's unit on a product card: "/পিস", or "/ইউনিট" for an older product.
export function rateUnit(f) {
  return `/${esc(unitName(f))}`;
}

const STOCK_PAGES = [['stockMoves', 'স্টক স্থানান্তর', 'stockMove'], ['stockCount', 'স্টক গণনা', 'stockCount'], ['reorder', 'রিঅর্ডার তালিকা', '']];

// The buttons to the stock pages, for a page's action bar; bound by
// bindStockButtons once the bar is drawn. A role that may not move or count
// stock does not see those buttons (the style sheet's deny- classes).
export function stockButtons() {
  return STOCK_PAGES.map(([id, text, action]) =>
    `<button type="button" class="secondary" data-stock-page="${id}"${action ? ` data-needs="${action}"` : ''}>${text}</button>`).join('');
}

export function bindStockButtons() {
  for (const button of $$('#pageActions [data-stock-page]')) button.onclick = () => openPage(button.dataset.stockPage);
}

// The profit's line of the stock counts' differences ("স্টক সমন্বয়", a loss
// below 0), shown where the period (or, for all time, a closed year) has
// any count.
export function adjustmentLine(books, amount) {
  const counted = (books.stockCounts || []).length > 0 || (books === state() && carriedTotals(books).adjustments !== 0);
  return counted ? reportLine('স্টক সমন্বয়', money(amount), figureColor(amount, 'var(--green)')) : '';
}
