// Units of sale and purchase. A product may be sold by its own unit
// (`unit`: পিস, ফুট, মিটার, …) and bought by a pack (`packUnit`: বক্স,
// কয়েল, …) that holds `perPack` sale units. Its stock (`yards`) and rates
// (`saleRate`, `buyRate`) are always in sale units; for a product with a
// pack its box count (`rolls`) is the whole packs its stock makes, so that
// whoever reads `rolls` still reads boxes. A product without these fields
// (every older one) keeps its boxes and units as they always were.

import { numText, roll, yard } from '../core/digits.js';
import { num } from '../core/numbers.js';

// The unit names the product form offers; any other text will do too.
export const SALE_UNITS = ['পিস', 'ফুট', 'মিটার', 'কেজি', 'ব্যাগ', 'লিটার', 'জোড়া', 'সেট', 'গজ', 'বস্তা'];
export const PACK_UNITS = ['বক্স', 'কয়েল', 'বান্ডিল', 'টন', 'কার্টন', 'ডজন', 'রোল', 'প্যাকেট', 'বস্তা', 'ড্রাম'];

// What a bill's line may be entered in: the sale unit, or the pack.
export const IN_PACKS = 'pack';

function text(value) {
  return typeof value === 'string' ? value.trim() : '';
}

// How many sale units one pack holds (0: the product has no pack).
export function packSize(product) {
  const n = num(product && product.perPack);
  return text(product && product.packUnit) && n > 0 ? n : 0;
}

export function hasPacks(product) {
  return packSize(product) > 0;
}

// Whether the owner has set the product's units at all.
export function hasUnits(product) {
  return Boolean(text(product && product.unit)) || hasPacks(product);
}

// The sale unit's name ("ইউনিট" for a product that names none).
export function unitName(product) {
  return text(product && product.unit) || 'ইউনিট';
}

export function packName(product) {
  return text(product && product.packUnit);
}

// Units to a millionth, so that 0.1 + 0.2 packs' worth never leaves a speck.
function round6(value) {
  return Math.round(num(value) * 1e6) / 1e6;
}

// The whole packs the stock makes.
export function wholePacks(product) {
  const size = packSize(product);
  return size ? Math.floor(round6(num(product.yards) / size) + 1e-9) : 0;
}

// A product with a pack keeps its box count at the whole packs it holds.
export function settleBoxes(product) {
  if (hasPacks(product)) product.rolls = wholePacks(product);
}

// A quantity in sale units as the page shows it: "৩ বক্স ৫ পিস" for a
// product with a pack, "৬০ ফুট" for one with a sale unit, and "২০০ ইউনিট"
// for an older product.
export function unitsText(product, units) {
  const size = packSize(product);
  const unit = unitName(product);
  if (!size) return text(product && product.unit) ? `${numText(units)} ${unit}` : yard(units);
  const sign = num(units) < 0 ? '−' : '';
  const all = Math.abs(round6(units));
  const packs = Math.floor(round6(all / size) + 1e-9);
  const rest = round6(all - packs * size);
  const parts = [];
  if (packs) parts.push(`${numText(packs)} ${packName(product)}`);
  if (rest || !packs) parts.push(`${numText(rest)} ${unit}`);
  return sign + parts.join(' ');
}

// The product's stock as the page shows it; an older product as before:
// its units and its boxes.
export function stockText(product) {
  return hasUnits(product) ? unitsText(product, product.yards) : `${yard(product.yards)}, ${roll(product.rolls)}`;
}

// How many sale units a line entered in `unit` (IN_PACKS, or anything
// else for the sale unit) holds.
export function toUnits(product, quantity, unit) {
  return unit === IN_PACKS && hasPacks(product) ? round6(num(quantity) * packSize(product)) : num(quantity);
}

// A rate per sale unit as the rate of the unit chosen on a line: per pack,
// the rate times the pack's units.
export function rateInUnit(product, rate, unit) {
  return unit === IN_PACKS && hasPacks(product) ? num(rate) * packSize(product) : num(rate);
}

// A rate of the unit chosen on a line as the rate per sale unit.
export function rateOfUnit(product, rate, unit) {
  return unit === IN_PACKS && hasPacks(product) ? num(rate) / packSize(product) : num(rate);
}

// The product's own low-stock limit in sale units, or null when it has none.
export function ownLimit(product) {
  const value = product && product.lowLimit;
  if (value === undefined || value === null || value === '') return null;
  const n = Number(value);
  return Number.isFinite(n) && n >= 0 ? n : null;
}

// A product is low when its stock is at or below its limit: its own limit
// in sale units; else the shop's limit (`settings.lowStock`), counted in
// whole packs for a product with a pack, in units for one sold by a unit of
// its own without a pack, and in boxes (`rolls`) for an older product, as
// it always was.
export function isLow(product, settings) {
  const own = ownLimit(product);
  if (own !== null) return num(product.yards) <= own;
  const shop = num(settings && settings.lowStock);
  if (hasPacks(product)) return wholePacks(product) <= shop;
  if (hasUnits(product)) return num(product.yards) <= shop;
  return num(product.rolls) <= shop;
}

// The limit in sale units the reorder list fills up to (twice it), or
// null when the product's limit is not in units.
export function limitUnits(product, settings) {
  const own = ownLimit(product);
  if (own !== null) return own;
  const shop = num(settings && settings.lowStock);
  if (hasPacks(product)) return shop * packSize(product);
  return hasUnits(product) ? shop : null;
}
