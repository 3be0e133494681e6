// Quotations: printed like an invoice under the heading "দর প্রস্তাব" with
// the day they hold to, listed on a page of their own (reached from the
// sales page) with a search, and turned into a sale in one step.

import { fmtDate, today } from '../core/dates.js';
import { money, yard } from '../core/digits.js';
import { $ } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { takaInWords } from '../core/words.js';
import { state } from '../model/document.js';
import { convertQuote } from '../model/quotes.js';
import { accountFields, bindAccountFields, secondAccountFields } from '../ui/account-field.js';
import { field, modal } from '../ui/dialog.js';
import { openPage, setActions } from '../ui/frame.js';
import { drawList } from '../ui/long-list.js';
import { bindRowButtons } from '../ui/markup.js';
import { billItemTable, billPage, printBill } from './invoice.js';

// The quotation's page, in the invoice's layouts: customer, phone, date,
// every item, the sums, the day it holds to and the total in words.
function quotePage(quote, receipt) {
  const customer = state().customers.find((c) => c && c.id === quote.customerId);
  const pair = (label, value, cls) => `<tr${cls ? ` class="${cls}"` : ''}><th>${label}</th><td>${value}</td></tr>`;
  const head = pair('ক্রেতা', esc(quote.customer)) + pair('ফোন', esc(customer ? customer.phone : '')) +
    pair('তারিখ', esc(fmtDate(quote.date)));
  const gross = quote.items.reduce((n, i) => n + Number(i.amount || 0), 0);
  const sums = (quote.discount ? pair('উপমোট', money(gross)) + pair('ছাড়', money(quote.discount)) : '') +
    pair('মোট', money(quote.total), 'total');
  return billPage(receipt, quote.number, `দর প্রস্তাব ${esc(quote.number)}`,
    `<table class="head">${head}</table>${billItemTable(quote.items, (i) => i.amount, receipt)}` +
    `<table class="sums">${sums}</table><p class="words">কথায়: ${esc(takaInWords(quote.total))}</p>` +
    `<p class="valid">এই দর ${esc(fmtDate(quote.validUntil))} পর্যন্ত বহাল থাকবে। স্টক ও দর তখনকার অবস্থা অনুযায়ী।</p>`);
}

export function printQuote(id) {
  const quote = state().quotes.find((q) => q && q.id === id);
  if (quote) printBill((receipt) => quotePage(quote, receipt));
}

// The question before a quotation becomes a sale: its customer and total,
// what is paid now and through which account; the sale is dated today.
function convertForm(id) {
  const quote = state().quotes.find((q) => q && q.id === id);
  if (!quote || quote.saleId) return;
  modal('বিক্রয়ে রূপান্তর',
    `<div class="notice full">${esc(quote.number)} • ${esc(quote.customer)} • মোট ${money(quote.total)}<br>` +
      'আজকের তারিখে এই পণ্যগুলোর বিক্রয় হবে: স্টক ও বাকি বদলাবে।</div>' +
      field('নগদ/পরিশোধ', 'paid', 0, 'number') + accountFields('পরিশোধের অ্যাকাউন্ট') + secondAccountFields(),
    (data) => {
      convertQuote(id, today(), data);
    }, undefined, { submitText: 'বিক্রয়ে রূপান্তর', doneText: 'দর প্রস্তাব বিক্রয়ে রূপান্তর হয়েছে' });
  bindAccountFields($('#modalForm'));
}

function quoteRow(q) {
  const items = q.items.map((i) => `${esc(i.fabric)} × ${yard(i.yards)}`).join(', ');
  const status = q.saleId
    ? `<span class="tag ok">বিক্রয় হয়েছে ${esc(q.saleInvoice || '')}</span>`
    : `<button type="button" class="primary" data-convert="${esc(q.id)}">বিক্রয়ে রূপান্তর</button>`;
  return `<tr><td class="mono">${esc(q.number)}</td><td>${esc(q.customer)}</td><td>${esc(fmtDate(q.date))}</td>` +
    `<td>${esc(fmtDate(q.validUntil))}</td><td class="counter-items">${items}</td><td><b>${money(q.total)}</b></td>` +
    `<td class="counter-acts"><button type="button" class="secondary" data-print-quote="${esc(q.id)}">প্রিন্ট</button> ${status}</td></tr>`;
}

function renderQuotes(el) {
  setActions('<button type="button" class="secondary" data-act="back">← বিক্রয় হিসাব</button>');
  $('#pageActions [data-act="back"]').onclick = () => openPage('sales');
  drawList(el, 'quotes', {
    heads: ['নম্বর', 'ক্রেতা', 'তারিখ', 'বহাল', 'পণ্য', 'মোট', ''],
    row: quoteRow,
    text: (q) => [q.number, q.customer, q.date, q.saleInvoice, ...q.items.map((i) => i.fabric)],
    placeholder: 'নম্বর, ক্রেতা বা পণ্য',
    bind: (root) => {
      bindRowButtons(root, 'print-quote', printQuote);
      bindRowButtons(root, 'convert', convertForm);
    },
  });
}

// Reached from the sales page; the sales entry stays marked.
export const quotesPage = { id: 'quotes', bn: 'দর প্রস্তাব', en: 'Quotations', menu: () => 'sales', render: renderQuotes };
