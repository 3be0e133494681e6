// The reorder list page, reached from the products and stores pages: the
// products at or under their limit by usual supplier, with the last rate
// paid and a quantity to buy; printable, and each supplier's products start
// a purchase bill with that supplier and those lines filled in.

import { money, numText } from '../core/digits.js';
import { $ } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { state } from '../model/document.js';
import { bySupplier, reorderList } from '../model/reorder.js';
import { IN_PACKS, limitUnits, packName, stockText, unitName, unitsText } from '../model/units.js';
import { purchaseForm } from './trade-form.js';
import { openPage, setActions } from '../ui/frame.js';
import { bindRowButtons, ledgerTable } from '../ui/markup.js';

// The quantity to buy as the purchase form takes it.
function quantityText(row) {
  if (row.packs !== undefined) return `${numText(row.packs)} ${esc(packName(row.product))}`;
  if (row.boxes !== undefined) return `${numText(row.boxes)} বক্স (${numText(row.units)} ইউনিট)`;
  return `${numText(row.units)} ${esc(unitName(row.product))}`;
}

function limitText(product) {
  const limit = limitUnits(product, state().settings);
  return limit === null ? `${numText(state().settings.lowStock)} বক্স` : esc(unitsText(product, limit));
}

function groupCard(group, index) {
  const rows = group.rows.map((r) => `<tr><td><b>${esc(r.product.name)}</b> <span class="small mono">${esc(r.product.code)}</span>` +
    `<div class="small">${esc(r.product.godown)}</div></td><td>${esc(stockText(r.product))}</td><td>${limitText(r.product)}</td>` +
    `<td><b>${quantityText(r)}</b></td><td data-needs="profit">${money(r.rate)}/${esc(unitName(r.product))}</td></tr>`).join('');
  const heading = group.supplierId ? esc(group.supplier) : 'সাপ্লায়ার জানা নেই';
  const start = group.supplierId
    ? `<button type="button" class="primary" data-start-purchase="${index}" aria-label="${esc(group.supplier)}: ক্রয় শুরু করুন">ক্রয় শুরু করুন</button>` : '';
  return `<section class="card reorder-group" aria-label="${heading}"><div class="reorder-head"><h3>${heading}</h3>${start}</div>` +
    `<div class="tablewrap">${ledgerTable(['পণ্য', 'স্টক', 'সীমা', 'কেনার পরিমাণ', 'শেষ ক্রয় দর'], rows)}</div></section>`;
}

function renderReorder(el) {
  setActions('<button type="button" class="secondary" data-act="back">← পণ্য মজুত</button>' +
    '<button type="button" class="primary" data-act="print">পিডিএফ/প্রিন্ট</button>');
  $('#pageActions [data-act="back"]').onclick = () => openPage('fabrics');
  $('#pageActions [data-act="print"]').onclick = () => window.print();
  const groups = bySupplier(reorderList(state()));
  el.innerHTML = groups.length
    ? `<p class="small">সীমায় বা তার নিচে থাকা পণ্য, শেষ যে সাপ্লায়ার থেকে কেনা হয়েছে তার নামে; পরিমাণ সীমার দ্বিগুণ পর্যন্ত।</p>${groups.map(groupCard).join('')}`
    : '<div class="empty">কোনো পণ্য সীমার নিচে নেই</div>';
  bindRowButtons(el, 'start-purchase', (index) => {
    const group = groups[Number(index)];
    purchaseForm({
      party: group.supplierId,
      lines: group.rows.map((r) => (r.packs !== undefined
        ? { productId: r.product.id, quantity: r.packs, unit: IN_PACKS }
        : { productId: r.product.id, quantity: r.units, boxes: r.boxes })),
    });
  });
}

// Reached from the products and stores pages; the products entry stays marked.
export const reorderPage = { id: 'reorder', bn: 'রিঅর্ডার তালিকা', en: 'Reorder List', menu: () => 'fabrics', render: renderReorder };
