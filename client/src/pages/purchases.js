// The purchases page.

import { fmtDate } from '../core/dates.js';
import { money, roll, yard } from '../core/digits.js';
import { $ } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { returnedByRecord } from '../model/returns.js';
import { returnButton, returnForm, tradeProductCell } from './returns.js';
import { purchaseForm, tradeInvoiceCell } from './trade-form.js';
import { setActions } from '../ui/frame.js';
import { drawList } from '../ui/long-list.js';
import { bindRowButtons, dueCell } from '../ui/markup.js';

function renderPurchases(el) {
  setActions('<button type="button" class="primary" data-add="purchase">+ নতুন ক্রয়</button>');
  $('#pageActions [data-add="purchase"]').onclick = () => purchaseForm();
  const returned = returnedByRecord('purchase');
  const row = (p) =>
    `<tr>${tradeInvoiceCell(p.invoice)}<td>${esc(p.supplier)}</td><td>${esc(fmtDate(p.date))}</td>` +
    `${tradeProductCell(p, returned.get(p.id))}<td>${roll(p.rolls)}</td><td>${yard(p.yards)}</td><td>${money(p.rate)}</td>` +
    `<td><b>${money(p.total)}</b></td><td>${money(p.paid)}</td>${dueCell(p.due)}` +
    `<td>${returnButton(p, returned.get(p.id))}</td></tr>`;
  drawList(el, 'purchases', {
    heads: ['চালান', 'সাপ্লায়ার', 'তারিখ', 'পণ্য', 'বক্স', 'ইউনিট', 'দর', 'মোট', 'পরিশোধ', 'বাকি', 'অ্যাকশন'],
    row,
    bind: (root) => bindRowButtons(root, 'return', (id) => returnForm('purchase', id)),
  });
}

// Its entry in the menu.
export const purchasesPage = { id: 'purchases', icon: '⇣', bn: 'ক্রয় হিসাব', en: 'Purchases', render: renderPurchases };
