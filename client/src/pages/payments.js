// The payments page: collections, payments to suppliers and refunds.

import { fmtDate } from '../core/dates.js';
import { money, numText } from '../core/digits.js';
import { esc } from '../core/helpers.js';
import { sum } from '../core/numbers.js';
import { $ } from '../core/dom.js';
import { countedAmount } from '../model/cheques.js';
import { state } from '../model/document.js';
import { accountCell } from '../ui/account-field.js';
import { setActions } from '../ui/frame.js';
import { drawList } from '../ui/long-list.js';
import { stat } from '../ui/markup.js';
import { openCheques } from './cheques.js';

// How the payments list marks each kind: collections, payments to suppliers,
// and the refunds of returns (to a customer, from a supplier).
const PAYMENT_TAGS = {
  customer: '<span class="tag ok">আদায়</span>',
  supplier: '<span class="tag warn">পরিশোধ</span>',
  customerRefund: '<span class="tag warn">ফেরত প্রদান</span>',
  supplierRefund: '<span class="tag ok">ফেরত প্রাপ্তি</span>',
};

function renderPayments(el) {
  const payments = state().payments;
  setActions('<button class="secondary" type="button" data-act="cheques">চেক</button>');
  $('#pageActions [data-act="cheques"]').onclick = () => openCheques();
  // A pending or bounced cheque is not (or no longer) money collected or paid.
  const collected = sum(payments.filter((p) => p.type === 'customer'), countedAmount);
  const paid = sum(payments.filter((p) => p.type === 'supplier'), countedAmount);
  const row = (p) => '<tr>' +
    `<td>${esc(fmtDate(p.date))}</td>` +
    `<td>${PAYMENT_TAGS[p.type] || PAYMENT_TAGS.supplier}</td>` +
    `<td><b>${esc(p.party)}</b></td><td>${money(p.amount)}</td>${accountCell(p)}<td>${esc(p.note)}</td></tr>`;
  drawList(el, 'payments', {
    before: '<div class="grid g3" style="margin-bottom:10px">' +
      stat('পার্টির কাছ থেকে আদায়', money(collected), 'সব আদায়', 'var(--green)') +
      stat('সাপ্লায়ারকে পরিশোধ', money(paid), 'সব পরিশোধ', 'var(--gold)') +
      stat('মোট লেনদেন', `${numText(payments.length)} টি`, 'Payment history') + '</div>',
    heads: ['তারিখ', 'লেনদেন', 'পার্টি/সাপ্লায়ার', 'পরিমাণ', 'অ্যাকাউন্ট', 'নোট'],
    row,
  });
}

// Its entry in the menu.
export const paymentsPage = { id: 'payments', icon: '✓', bn: 'বাকি আদায়/পরিশোধ', en: 'Payments', render: renderPayments };
