// The sales page.

import { fmtDate } from '../core/dates.js';
import { money, yard } from '../core/digits.js';
import { $ } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { returnedByRecord } from '../model/returns.js';
import { printInvoice } from './invoice.js';
import { returnButton, returnForm, tradeProductCell } from './returns.js';
import { saleForm, tradeInvoiceCell } from './trade-form.js';
import { setActions } from '../ui/frame.js';
import { drawList } from '../ui/long-list.js';
import { bindRowButtons, dueCell } from '../ui/markup.js';

function renderSales(el) {
  setActions('<button type="button" class="primary" data-add="sale">+ নতুন বিক্রয়</button>');
  $('#pageActions [data-add="sale"]').onclick = () => saleForm();
  const returned = returnedByRecord('sale');
  const row = (s) =>
    `<tr>${tradeInvoiceCell(s.invoice)}<td>${esc(s.customer)}</td><td>${esc(fmtDate(s.date))}</td>` +
    `${tradeProductCell(s, returned.get(s.id))}<td>${yard(s.yards)}</td><td>${money(s.rate)}</td>` +
    `<td><b>${money(s.total)}</b></td><td>${money(s.paid)}</td>${dueCell(s.due)}` +
    `<td><button type="button" class="secondary" data-print="${esc(s.id)}">প্রিন্ট</button> ` +
    `${returnButton(s, returned.get(s.id))}</td></tr>`;
  drawList(el, 'sales', {
    heads: ['চালান', 'ক্রেতা', 'তারিখ', 'পণ্য', 'ইউনিট', 'দর', 'মোট', 'নগদ', 'বাকি', 'অ্যাকশন'],
    row,
    bind: (root) => {
      bindRowButtons(root, 'print', (id) => printInvoice(id));
      bindRowButtons(root, 'return', (id) => returnForm('sale', id));
    },
  });
}

// Its entry in the menu.
export const salesPage = { id: 'sales', icon: '৳', bn: 'বিক্রয় হিসাব', en: 'Sales', render: renderSales };
