// Price tiers: a customer type may have rates of its own per product
// (`tierRates` on the product: { type: rate }, only the types the owner
// filled in). A sale to a customer of such a type starts at that rate.

import { toPaisa } from '../core/numbers.js';

// The kinds of customer the customer form offers; each may be a tier.
export const CUSTOMER_TYPES = ['খুচরা ক্রেতা', 'ঠিকাদার', 'মিস্ত্রি', 'নির্মাণ প্রতিষ্ঠান', 'ডিলার', 'অন্যান্য'];

// The customer's type whose own rate the product has ('' when none): a
// rate above zero written for exactly that type.
export function tierOf(product, customer) {
  const rates = product && product.tierRates;
  const type = customer && typeof customer.type === 'string' ? customer.type : '';
  if (!type || !rates || typeof rates !== 'object' || Array.isArray(rates)) return '';
  return toPaisa(rates[type]) > 0 ? type : '';
}

// The rate a sale of `product` to `customer` starts at: the customer's
// tier's rate for the product, else the product's sale rate.
export function saleRateFor(product, customer) {
  const tier = tierOf(product, customer);
  return toPaisa(tier ? product.tierRates[tier] : product && product.saleRate);
}

// The product form's field name for a type's rate.
export function tierFieldName(type) {
  return `tierRate:${type}`;
}

// The tier rates a product form holds: only the types given a rate above
// zero. A rate that is no number is refused with its type named.
export function readTierRates(data) {
  const rates = {};
  for (const type of CUSTOMER_TYPES) {
    const text = String(data.get(tierFieldName(type)) ?? '').trim();
    if (text === '') continue;
    const rate = Number(text);
    if (!Number.isFinite(rate) || rate < 0) throw new Error(`${type} দর সঠিক নয়`);
    if (rate > 0) rates[type] = toPaisa(rate);
  }
  return rates;
}
