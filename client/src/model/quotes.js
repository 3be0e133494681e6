// Quotations (`quotes`): a sale's bill offered to a customer, which changes
// no stock, due or money. It is valid for QUOTE_DAYS days, and can be
// turned into a sale once: the sale is recorded by the usual procedure
// (its checks, the stock included) and the quotation keeps the sale's id.

import { nextInvoice, uid } from '../core/helpers.js';
import { sum, toPaisa } from '../core/numbers.js';
import { checkBill } from './bills.js';
import { state } from './document.js';
import { productLabel } from './labels.js';
import { chosenRecord } from './products.js';
import { formItems, recordTrade } from './trade.js';
import { carriedBills, checkOpenDate } from './years.js';

export const QUOTE_DAYS = 7;

// The last day a quotation made on `day` holds: QUOTE_DAYS days on.
function validThrough(day) {
  const t = Date.parse(`${day}T00:00:00Z`);
  return Number.isNaN(t) ? '' : new Date(t + QUOTE_DAYS * 86400000).toISOString().slice(0, 10);
}

// A quotation from the sale form's entries: its number (QT-, numbered on
// across closed years), date and validity, the customer, every item with
// its rate and amount, the discount and the total. The bill's own checks
// apply (a customer, items with units, the figures, the discount), the
// stock and the paid amount do not.
export function quoteRecord(data) {
  const doc = state();
  const customer = chosenRecord('customers', data.get('customer'), (c) => c.name);
  const items = formItems(data, 'sale');
  const discount = toPaisa(data.get('discount'));
  if (!customer || !items.length || items.some((i) => !i.product || !(i.units > 0))) throw new Error('সঠিক দর প্রস্তাবের তথ্য দিন');
  checkBill(items, 0, discount);
  const date = String(data.get('date') || '');
  checkOpenDate(doc, date);
  return {
    id: uid('Q'),
    number: nextInvoice('QT', doc.quotes.length + carriedBills(doc, 'quotes')),
    date,
    validUntil: validThrough(date),
    customerId: customer.id,
    customer: customer.name,
    items: items.map((i) => ({ fabricId: i.product.id, fabric: productLabel(i.product), yards: i.units, rate: i.rate, amount: i.amount })),
    discount,
    total: toPaisa(sum(items, (i) => i.amount) - discount),
    saleId: '',
  };
}

// Keeps a quotation from the sale form; gives it.
export function addQuote(data) {
  const quote = quoteRecord(data);
  state().quotes.unshift(quote);
  return quote;
}

// The sale form's entries for the quotation's bill: the same customer,
// lines and discount, on `day`, with what the conversion's own form
// (`paidData`: paid amount and account) says was paid.
export function quoteSaleData(quote, day, paidData) {
  const data = new FormData();
  for (const [name, value] of paidData ? paidData.entries() : []) data.append(name, value);
  data.set('date', day);
  data.set('customer', quote.customerId || quote.customer);
  for (const item of quote.items) {
    data.append('fabric', item.fabricId);
    data.append('yards', String(item.yards));
    data.append('rate', String(item.rate));
  }
  data.set('discount', String(quote.discount || 0));
  if (!data.has('paid')) data.set('paid', '0');
  return data;
}

// Turns the quotation `id` into a sale on `day`: refused when it is gone
// or already a sale; the sale's own checks may refuse too, before anything
// changes. The quotation is put back marked with the sale's first record's
// id and invoice. Gives the sale's id.
export function convertQuote(id, day, paidData) {
  const list = state().quotes;
  const at = list.findIndex((q) => q && q.id === id);
  if (at < 0) throw new Error('দর প্রস্তাবটি পাওয়া যায়নি');
  const quote = list[at];
  if (quote.saleId) throw new Error('এই দর প্রস্তাব আগেই বিক্রয়ে রূপান্তর হয়েছে');
  const saleId = recordTrade('sale', quoteSaleData(quote, day, paidData));
  const sale = state().sales.find((s) => s && s.id === saleId);
  list[at] = { ...quote, saleId, saleInvoice: sale ? sale.invoice : '', convertedOn: day };
  return saleId;
}
