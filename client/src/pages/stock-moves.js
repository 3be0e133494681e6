// The stock moves page, reached from the products and stores pages: every
// move between stores with its challan, searchable, and the form of a new
// move (from a store to another, a day, and the quantities of the source
// store's products). A move's challan prints from a window of its own.

import { fmtDate, today } from '../core/dates.js';
import { latinDigits, numText } from '../core/digits.js';
import { $, $$, toast } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { num } from '../core/numbers.js';
import { state } from '../model/document.js';
import { choosable, recordWithId } from '../model/records.js';
import { recordStockMove, storeProducts } from '../model/stock-ops.js';
import { stockText, unitName, unitsText } from '../model/units.js';
import { field, modal, selectField } from '../ui/dialog.js';
import { openPage, setActions } from '../ui/frame.js';
import { drawList } from '../ui/long-list.js';
import { bindRowButtons, ledgerTable } from '../ui/markup.js';

// A line's quantity as its product counts it ("২ বক্স ৫ পিস"), or plain
// units when the product is gone.
function lineUnits(line) {
  const product = recordWithId('fabrics', line.fabricId);
  return product ? unitsText(product, line.yards) : `${numText(line.yards)} ইউনিট`;
}

function moveRow(m) {
  const lines = Array.isArray(m.lines) ? m.lines : [];
  return `<tr><td class="mono">${esc(m.challan)}</td><td>${esc(fmtDate(m.date))}</td><td>${esc(m.from)}</td><td>${esc(m.to)}</td>` +
    `<td>${lines.map((l) => `${esc(l.fabric)}: ${esc(lineUnits(l))}`).join('<br>')}</td>` +
    `<td><button type="button" class="secondary" data-challan="${esc(m.id)}" aria-label="${esc(m.challan)} চালান প্রিন্ট">চালান প্রিন্ট</button></td></tr>`;
}

function renderStockMoves(el) {
  setActions('<button type="button" class="secondary" data-act="back">← পণ্য মজুত</button>' +
    '<button type="button" class="primary" data-act="newMove" data-needs="stockMove">+ নতুন স্থানান্তর</button>');
  $('#pageActions [data-act="back"]').onclick = () => openPage('fabrics');
  $('#pageActions [data-act="newMove"]').onclick = () => moveForm();
  drawList(el, 'stockMoves', {
    list: state().stockMoves,
    heads: ['চালান নং', 'তারিখ', 'থেকে', 'যেখানে', 'পণ্য ও পরিমাণ', 'অ্যাকশন'],
    row: moveRow,
    text: (m) => [m.challan, m.from, m.to, m.date, fmtDate(m.date), m.note, ...(Array.isArray(m.lines) ? m.lines.map((l) => l.fabric) : [])],
    placeholder: 'চালান নম্বর, শাখা/গুদাম বা পণ্য',
    bind: (root) => bindRowButtons(root, 'challan', (id) => printChallan(id)),
  });
}

// The source store's products as rows of a quantity each.
function productRows(store) {
  const products = storeProducts(state(), store).filter((f) => num(f.yards) > 0);
  if (!products.length) return '<div class="empty">এই শাখা/গুদামে স্টকে কোনো পণ্য নেই</div>';
  return `<div class="tablewrap">${ledgerTable(['পণ্য', 'স্টক', 'পরিমাণ'], products.map((f) =>
    `<tr data-search="${esc(latinDigits([f.name, f.code, f.color].join(' ').toLowerCase()))}"><td><b>${esc(f.name)}</b> <span class="small mono">${esc(f.code)}</span></td>` +
    `<td>${esc(stockText(f))}</td><td><input type="number" step="any" min="0" name="move:${esc(f.id)}" value="" ` +
    `aria-label="${esc(`${f.name} (${f.color})`)}: পরিমাণ (${esc(unitName(f))})"></td></tr>`).join(''))}</div>`;
}

// The form of a new move. The products listed are the source store's with
// stock; a quantity left empty moves nothing.
function moveForm() {
  const stores = choosable(state().godowns).map((g) => g.name);
  if (stores.length < 2) {
    toast('স্থানান্তরের জন্য অন্তত দুটি শাখা/গুদাম লাগে', true);
    return;
  }
  let saved = null;
  modal('নতুন স্টক স্থানান্তর',
    field('তারিখ', 'date', today(), 'date') +
      selectField('যেখান থেকে', 'from', stores, stores[0]) +
      selectField('যেখানে', 'to', stores, stores[1]) +
      field('নোট', 'note', '') +
      '<div class="field full"><label for="moveSearch">পণ্য খুঁজুন</label><input id="moveSearch" type="search" autocomplete="off"></div>' +
      `<div class="full move-lines">${productRows(stores[0])}</div>`,
    (data) => {
      const lines = [];
      for (const [name, value] of data.entries()) {
        if (name.startsWith('move:') && String(value).trim() !== '') lines.push({ productId: name.slice(5), units: num(value) });
      }
      saved = recordStockMove({ date: data.get('date'), from: data.get('from'), to: data.get('to'), lines, note: data.get('note') });
    },
    () => offerChallan(saved),
    { doneText: 'স্টক স্থানান্তর সংরক্ষণ হয়েছে' });
  const form = $('#modalForm');
  form.elements.from.onchange = () => {
    $('.move-lines', form).innerHTML = productRows(form.elements.from.value);
  };
  $('#moveSearch', form).oninput = (event) => {
    const words = latinDigits(event.target.value.toLowerCase()).split(/\s+/).filter(Boolean);
    for (const tr of $$('.move-lines tr[data-search]', form)) tr.hidden = !words.every((w) => tr.dataset.search.includes(w));
  };
}

// Once a move is saved its challan is offered at once, as a sale's invoice is.
function offerChallan(move) {
  if (!move) return;
  $('#printOfferText').textContent = `স্টক স্থানান্তর সংরক্ষণ হয়েছে: ${move.challan}`;
  $('#printOfferBtn').onclick = () => {
    $('#printOffer').classList.add('hidden');
    printChallan(move.id);
  };
  $('#printOffer').classList.remove('hidden');
}

const CHALLAN_STYLE = '@page{size:A4;margin:12mm}' +
  'body{font-family:Arial,sans-serif;padding:30px;color:#000}table{width:100%;border-collapse:collapse;margin-top:10px}' +
  'th,td{border:1px solid #bbb;padding:9px}h2{margin-bottom:4px}.head th{text-align:left;width:30%}' +
  '.items td:nth-child(3){text-align:right}.signs{display:flex;justify-content:space-between;margin-top:70px}' +
  '.signs div{border-top:1px solid #000;padding-top:4px;width:40%;text-align:center}';

// The challan page of a move: the shop, the challan's number and day, from
// and to, every line, and the two signatures.
export function challanPage(move) {
  const shop = state().settings;
  const pair = (label, value) => `<tr><th>${label}</th><td>${value}</td></tr>`;
  const lines = (Array.isArray(move.lines) ? move.lines : []).map((l, i) =>
    `<tr><td>${numText(i + 1)}</td><td>${esc(l.fabric)}</td><td>${esc(lineUnits(l))}</td></tr>`).join('');
  return '<!doctype html><html><head><meta charset="utf-8">' +
    `<title>${esc(move.challan)}</title><style>${CHALLAN_STYLE}</style></head><body>` +
    `<h2>${esc(shop.businessName)}</h2><p>${esc(shop.address)}<br>${esc(shop.phone)}</p><hr>` +
    `<h3>স্টক স্থানান্তর চালান ${esc(move.challan)}</h3><table class="head">` +
    pair('তারিখ', esc(fmtDate(move.date))) + pair('যেখান থেকে', esc(move.from)) + pair('যেখানে', esc(move.to)) +
    (move.note ? pair('নোট', esc(move.note)) : '') + '</table>' +
    `<table class="items"><thead><tr><th>ক্রম</th><th>পণ্য</th><th>পরিমাণ</th></tr></thead><tbody>${lines}</tbody></table>` +
    '<div class="signs"><div>প্রেরকের স্বাক্ষর</div><div>গ্রহীতার স্বাক্ষর</div></div>' +
    '<script>print()</script></body></html>';
}

function printChallan(id) {
  const move = recordWithId('stockMoves', id);
  if (!move) return;
  const win = window.open('', '_blank', 'width=720,height=760');
  if (!win) {
    toast('চালান উইন্ডো খোলা যায়নি: এই অ্যাপের জন্য পপ-আপ চালু করুন', true);
    return;
  }
  win.document.open();
  win.document.write(challanPage(move));
  win.document.close();
}

// Reached from the products and stores pages; the products entry stays marked.
export const stockMovesPage = { id: 'stockMoves', bn: 'স্টক স্থানান্তর', en: 'Stock Transfers', menu: () => 'fabrics', render: renderStockMoves };
