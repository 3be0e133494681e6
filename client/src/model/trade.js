// Sale and purchase bills recorded from their form: stock, the party's
// totals and one record per item.

import { nextInvoice, uid } from '../core/helpers.js';
import { num, sum, toPaisa } from '../core/numbers.js';
import { billHeads, billRecord, checkBill, splitBill } from './bills.js';
import { keepOpeningRate, saleCost } from './costs.js';
import { state } from './document.js';
import { productChoice, productLabel } from './labels.js';
import { chosenRecord, productByChoice } from './products.js';
import { roundUnits } from './returns.js';

// Records a purchase bill from the form: for each item the product's stock
// and buy rate and one record; the supplier's total and due by the bill. Money
// is kept to the paisa. Every check, of every item, comes before any change.
export function recordPurchase(data) {
  const supplier = chosenRecord('suppliers', data.get('supplier'), (s) => s.name);
  const items = formItems(data, 'purchase');
  const entered = toPaisa(data.get('paid'));
  const discount = toPaisa(data.get('discount'));
  if (!supplier || !items.length || items.some((i) => !i.product || !(i.units > 0))) throw new Error('সঠিক ক্রয় তথ্য দিন');
  checkBill(items, entered, discount);
  const shares = splitBill(items.map((i) => i.amount), discount, entered);
  const invoice = nextInvoice('PUR', billHeads(state().purchases));
  const invoiceId = uid('B');
  const date = data.get('date');
  const records = items.map((item, i) => {
    const { product } = item;
    keepOpeningRate(product);
    product.yards = num(product.yards) + item.units;
    product.rolls = num(product.rolls) + item.boxes;
    product.buyRate = item.rate;
    return billRecord({
      id: uid('P'),
      invoice,
      date,
      supplierId: supplier.id,
      supplier: supplier.name,
      fabricId: product.id,
      fabric: productLabel(product),
      rolls: item.boxes,
      yards: item.units,
      rate: item.rate,
    }, shares[i], {}, invoiceId, discount);
  });
  supplier.totalPurchase = toPaisa(num(supplier.totalPurchase) + sum(shares, (b) => b.total));
  supplier.due = toPaisa(num(supplier.due) + sum(shares, (b) => b.due));
  state().purchases.unshift(...records);
}

// Records a sale bill from the form: for each item the units leave the
// product's stock and its box count shrinks in proportion (halves rounded up),
// and one record is made; the customer's totals and last purchase date follow
// the bill. Money is kept to the paisa. Every check, of every item and of the
// stock for all of them together, comes before any change. Gives the id of
// the bill's first record.
export function recordSale(data) {
  const customer = chosenRecord('customers', data.get('customer'), (c) => c.name);
  const items = formItems(data, 'sale');
  const entered = toPaisa(data.get('paid'));
  const discount = toPaisa(data.get('discount'));
  if (!customer || !items.length || items.some((i) => !i.product || !(i.units > 0))) throw new Error('সঠিক বিক্রয় তথ্য দিন');
  checkBill(items, entered, discount);
  const wanted = new Map();
  for (const item of items) wanted.set(item.product, roundUnits((wanted.get(item.product) || 0) + item.units));
  for (const [product, units] of wanted) {
    if (units > num(product.yards)) {
      throw new Error(items.length > 1 ? `পণ্যের স্টক পর্যাপ্ত নয়: ${productChoice(product)}` : 'পণ্যের স্টক পর্যাপ্ত নয়');
    }
  }
  const costs = items.map((item) => saleCost(item.product, item.units, data.get('date')));
  const shares = splitBill(items.map((i) => i.amount), discount, entered);
  const invoice = nextInvoice('INV', billHeads(state().sales));
  const invoiceId = uid('B');
  const date = data.get('date');
  const records = items.map((item, i) => {
    const { product } = item;
    const oldUnits = num(product.yards);
    product.yards = oldUnits - item.units;
    if (oldUnits > 0) product.rolls = Math.max(0, Math.round((num(product.rolls) * product.yards) / oldUnits));
    return billRecord({
      id: uid('S'),
      invoice,
      date,
      customerId: customer.id,
      customer: customer.name,
      fabricId: product.id,
      fabric: productLabel(product),
      yards: item.units,
      rate: item.rate,
    }, shares[i], { cost: costs[i] }, invoiceId, discount);
  });
  customer.totalBuy = toPaisa(num(customer.totalBuy) + sum(shares, (b) => b.total));
  customer.due = toPaisa(num(customer.due) + sum(shares, (b) => b.due));
  customer.lastBuy = date;
  state().sales.unshift(...records);
  return records[0].id;
}

// The items a sale or purchase form holds, in order: the first item's fields
// and every row's, read by their names.
export function formItems(data, kind) {
  const products = data.getAll('fabric');
  const units = data.getAll('yards');
  const rates = data.getAll('rate');
  const boxes = data.getAll('rolls');
  return products.map((value, i) => {
    const item = { product: productByChoice(value), units: num(units[i]), rate: toPaisa(rates[i]) };
    if (kind === 'purchase') item.boxes = num(boxes[i]);
    item.amount = toPaisa(item.units * item.rate);
    return item;
  });
}
