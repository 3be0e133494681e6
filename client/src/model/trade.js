// Sale and purchase bills recorded from their form, by one procedure that
// the table of trades (trades.js) steers: the checks, the stock, one record
// per item, and the party's totals.

import { nextInvoice, uid } from '../core/helpers.js';
import { num, sum, toPaisa } from '../core/numbers.js';
import { billPayment } from './accounts.js';
import { carriedBills, checkOpenDate } from './years.js';
import { billHeads, billRecord, checkBill, splitBill } from './bills.js';
import { keepOpeningRate, saleCost } from './costs.js';
import { state } from './document.js';
import { productChoice, productLabel } from './labels.js';
import { chosenRecord, productByChoice } from './products.js';
import { roundUnits } from './returns.js';
import { saleRateFor } from './tiers.js';
import { TRADES } from './trades.js';
import { IN_PACKS, hasPacks, packName, packSize, rateOfUnit, settleBoxes, toUnits } from './units.js';

// The items a sale or purchase form holds, in order: the first item's fields
// and every row's, read by their names. A line of a product with a pack may
// be entered in packs (`unit`): its units and rate are then kept in sale
// units, and the packs and the pack's rate as typed (`packs`, `packRate`).
export function formItems(data, kind) {
  const products = data.getAll('fabric');
  const quantities = data.getAll('yards');
  const rates = data.getAll('rate');
  const boxes = data.getAll('rolls');
  const lineUnits = data.getAll('unit');
  return products.map((value, i) => {
    const product = productByChoice(value);
    const unit = hasPacks(product) && lineUnits[i] === IN_PACKS ? IN_PACKS : '';
    const quantity = num(quantities[i]);
    const typed = toPaisa(rates[i]);
    const item = { product, units: toUnits(product, quantity, unit), rate: rateOfUnit(product, typed, unit) };
    if (TRADES[kind].boxes) item.boxes = hasPacks(product) ? Math.floor(item.units / packSize(product) + 1e-9) : num(boxes[i]);
    if (unit) Object.assign(item, { packs: quantity, packRate: typed });
    item.amount = toPaisa(quantity * typed);
    return item;
  });
}

// A sale may not take more units of a product than its stock holds, all the
// bill's items of that product together.
function checkStock(items) {
  const wanted = new Map();
  for (const item of items) wanted.set(item.product, roundUnits((wanted.get(item.product) || 0) + item.units));
  for (const [product, units] of wanted) {
    if (units > num(product.yards)) {
      throw new Error(items.length > 1 ? `পণ্যের স্টক পর্যাপ্ত নয়: ${productChoice(product)}` : 'পণ্যের স্টক পর্যাপ্ত নয়');
    }
  }
}

// A sold item's units leave the product's stock and its box count shrinks in
// proportion (halves rounded up).
function takeFromStock(product, item) {
  const oldUnits = num(product.yards);
  product.yards = oldUnits - item.units;
  if (oldUnits > 0) product.rolls = Math.max(0, Math.round((num(product.rolls) * product.yards) / oldUnits));
  settleBoxes(product);
}

// A bought item's units and boxes come into the product's stock, and its buy
// rate becomes the rate paid (the opening stock's rate kept first).
function addToStock(product, item) {
  keepOpeningRate(product);
  product.yards = num(product.yards) + item.units;
  product.rolls = num(product.rolls) + item.boxes;
  settleBoxes(product);
  product.buyRate = item.rate;
}

// A sale or purchase bill's form (`type`) read and checked, before anything
// changes: its party, items, amount paid and discount; refuses with the
// Bengali reason (a sale's stock for all its items together included).
export function checkedTrade(type, data) {
  const trade = TRADES[type];
  const party = chosenRecord(trade.parties, data.get(trade.party), (p) => p.name);
  const items = formItems(data, type);
  const discount = toPaisa(data.get('discount'));
  if (!party || !items.length || items.some((i) => !i.product || !(i.units > 0))) throw new Error(trade.wrong);
  const payment = billPayment(state(), data, toPaisa(sum(items, (i) => i.amount) - discount));
  const { entered } = payment;
  checkBill(items, entered, discount);
  if (trade.takesStock) checkStock(items);
  return { party, items, entered, discount, payment };
}

// The items of a bill whose rate lies more than a third away from their
// product's own rate (`rateKey`; a sale's the `customer`'s tier rate where
// the product has one). A product without a rate of its own has nothing to
// compare with.
export function farRateItems(items, rateKey, customer) {
  return items.filter((i) => {
    const own = rateKey === 'saleRate' ? saleRateFor(i.product, customer) : toPaisa(i.product[rateKey]);
    return own > 0 && Math.abs(i.rate - own) > own / 3;
  });
}

// Records a sale or purchase bill (`type`) from the form: for each item the
// product's stock and one record; the party's total and due by the bill, and
// a customer's last purchase date. Money is kept to the paisa. Every check,
// of every item and of a sale's stock for all of them together, comes before
// any change. Gives the id of the bill's first record.
export function recordTrade(type, data) {
  const trade = TRADES[type];
  const { party, items, entered, discount, payment } = checkedTrade(type, data);
  const costs = trade.takesStock ? items.map((item) => saleCost(item.product, item.units, data.get('date'))) : null;
  const shares = splitBill(items.map((i) => i.amount), discount, entered);
  checkOpenDate(state(), data.get('date'));
  const invoice = nextInvoice(trade.invoicePrefix, billHeads(state()[trade.list]).length + carriedBills(state(), trade.list));
  const invoiceId = uid('B');
  const date = data.get('date');
  const records = items.map((item, i) => {
    const { product } = item;
    if (trade.takesStock) takeFromStock(product, item);
    else addToStock(product, item);
    const fields = {
      id: uid(trade.idPrefix),
      invoice,
      date,
      [trade.partyId]: party.id,
      [trade.party]: party.name,
      fabricId: product.id,
      fabric: productLabel(product),
    };
    if (trade.boxes) fields.rolls = item.boxes;
    fields.yards = item.units;
    fields.rate = item.rate;
    if (item.packs !== undefined) Object.assign(fields, { packs: item.packs, packUnit: packName(product), packRate: item.packRate });
    const record = billRecord(fields, shares[i], costs ? { cost: costs[i] } : {}, invoiceId, discount);
    Object.assign(record, payment.fields);
    if (i === 0 && payment.split) record.split = payment.split;
    return record;
  });
  party[trade.partyTotal] = toPaisa(num(party[trade.partyTotal]) + sum(shares, (b) => b.total));
  party.due = toPaisa(num(party.due) + sum(shares, (b) => b.due));
  if (trade.takesStock) party.lastBuy = date;
  state()[trade.list].unshift(...records);
  return records[0].id;
}
