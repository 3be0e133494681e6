// The page of product stock, and the product form.

import { money } from '../core/digits.js';
import { $ } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { num } from '../core/numbers.js';
import { state } from '../model/document.js';
import { isLowStock } from '../model/products.js';
import { choosable, isArchived, recordWithId } from '../model/records.js';
import { readTierRates } from '../model/tiers.js';
import { archiveSwitch, archivedTag, bindArchive, del, listedRecords, unarchiveButton } from '../ui/archive.js';
import { field, ledgerRecordForm, selectField } from '../ui/dialog.js';
import { setActions } from '../ui/frame.js';
import { drawList } from '../ui/long-list.js';
import { bindRowButtons } from '../ui/markup.js';
import { labelForm } from './labels.js';
import { bindUnitFields, unitFields, withUnits } from './product-units.js';
import { bindStockButtons, boxLine, productStock, rateUnit, stockButtons } from './stock-links.js';
import { tierRateFields } from './tier-fields.js';

const PRODUCT_CATEGORIES = [
  'হাতিয়ার', 'পাওয়ার টুলস', 'পাইপ ও ফিটিংস', 'রং', 'তালা', 'স্ক্রু ও নাট-বল্টু', 'বৈদ্যুতিক সরঞ্জাম', 'অন্যান্য',
];

// The marker colour as a swatch fill. Only a colour written as "#" and hex
// digits goes into the style; anything else leaves the swatch unfilled.
function swatchStyle(colorHex) {
  return /^#[0-9a-fA-F]{3,8}$/.test(String(colorHex)) ? ` style="background:${colorHex}"` : '';
}

// A product's card.
function productCard(f) {
  const low = isLowStock(f);
  return `<div class="stock-card${low ? ' low' : ''}">` +
    '<div style="display:flex;justify-content:space-between;align-items:center;gap:8px">' +
    `<b><span class="swatch"${swatchStyle(f.colorHex)}></span>${esc(f.name)}</b>` +
    `<span class="tag ${low ? 'warn' : 'ok'}">${low ? 'LOW' : 'STOCK'}</span>${archivedTag(f)}</div>` +
    `<div class="small mono">${esc(f.code)} • ${esc(f.category)} • ${esc(f.color)}</div>` +
    productStock(f) +
    `<div class="small">${boxLine(f)} <span data-needs="profit">• ক্রয় ${money(f.buyRate)}${rateUnit(f)} </span>• বিক্রয় ${money(f.saleRate)}${rateUnit(f)}</div>` +
    `<div class="small" style="color:var(--gold)">${esc(f.godown)}</div>` +
    '<div class="actionrow" style="margin-top:8px">' +
    `<button type="button" class="secondary" data-edit="${esc(f.id)}">সম্পাদনা</button>${unarchiveButton(f)}` +
    `<button type="button" class="danger" data-del="${esc(f.id)}">মুছুন</button></div></div>`;
}

// The products as cards, the first 200 drawn, searched by name, code,
// brand, category and store.
function renderFabrics(el) {
  setActions('<button type="button" class="primary" data-add="fabric">+ পণ্য স্টক</button>' +
    '<button type="button" class="secondary" data-act="labels">লেবেল প্রিন্ট</button>' + stockButtons() + archiveSwitch('fabrics'));
  $('#pageActions [data-add="fabric"]').onclick = () => fabricForm();
  $('#pageActions [data-act="labels"]').onclick = () => labelForm();
  bindStockButtons();
  drawList(el, 'fabrics', {
    list: listedRecords('fabrics'),
    row: productCard,
    text: (f) => [f.name, f.code, f.color, f.category, f.godown],
    dates: false,
    placeholder: 'নাম, কোড, ব্র্যান্ড বা ক্যাটাগরি',
    bind: (root) => {
      bindRowButtons(root, 'edit', (id) => fabricForm(id));
      bindRowButtons(root, 'del', (id) => del('fabrics', id));
      bindArchive(root, 'fabrics');
    },
  });
}

// The product form: edits the product with this id, or adds a new one. The
// stores offered are those not archived, and the product's own store.
function fabricForm(id) {
  const stores = choosable(state().godowns).map((g) => g.name);
  const storesFor = (f) => (!stores.includes(f.godown) && state().godowns.some((g) => isArchived(g) && g.name === f.godown)
    ? stores.concat(f.godown) : stores);
  ledgerRecordForm('fabrics', 'F', id, ['পণ্য স্টক যোগ', 'পণ্য সম্পাদনা'],
    {
      code: '', name: '', category: PRODUCT_CATEGORIES[0], color: '', colorHex: '#f97316',
      godown: stores.length ? stores[0] : '', rolls: 0, yards: 0, buyRate: 0, saleRate: 0,
    },
    (f) => field('কোড', 'code', f.code) +
      field('পণ্যের নাম', 'name', f.name) +
      selectField('ক্যাটাগরি', 'category', PRODUCT_CATEGORIES, f.category) +
      field('ব্র্যান্ড', 'color', f.color) +
      field('চিহ্নের রং', 'colorHex', f.colorHex, 'color') +
      selectField('শাখা/গুদাম', 'godown', storesFor(f), f.godown) +
      field('বক্স', 'rolls', f.rolls, 'number') +
      field('মোট ইউনিট', 'yards', f.yards, 'number') +
      field('ক্রয় দর/ইউনিট', 'buyRate', f.buyRate, 'number') +
      field('বিক্রয় দর/ইউনিট', 'saleRate', f.saleRate, 'number') +
      unitFields(f) +
      tierRateFields(f),
    (data) => withUnits({
      code: data.get('code'),
      name: data.get('name'),
      category: data.get('category'),
      color: data.get('color'),
      colorHex: data.get('colorHex'),
      // No store to choose: the product is kept without one.
      godown: data.get('godown') ?? '',
      rolls: num(data.get('rolls')),
      yards: num(data.get('yards')),
      buyRate: num(data.get('buyRate')),
      saleRate: num(data.get('saleRate')),
      // None filled in: the product keeps no tier rates.
      tierRates: tierRatesOrNone(readTierRates(data)),
    }, data, id === undefined ? null : recordWithId('fabrics', id)));
  bindUnitFields($('#modalForm'));
}

function tierRatesOrNone(rates) {
  return Object.keys(rates).length ? rates : undefined;
}

// Its entry in the menu.
export const productsPage = { id: 'fabrics', icon: '🔨', bn: 'পণ্য মজুত', en: 'Product Stock', render: renderFabrics };
