// The product form's rates per customer type: one optional box for each
// type, empty where the type pays the product's sale rate.

import { field } from '../ui/dialog.js';
import { CUSTOMER_TYPES, tierFieldName } from '../model/tiers.js';

export function tierRateFields(product) {
  const rates = product.tierRates && typeof product.tierRates === 'object' ? product.tierRates : {};
  return '<fieldset class="full tier-rates"><legend>ক্রেতার ধরণ অনুযায়ী দর/ইউনিট (ঐচ্ছিক; খালি থাকলে বিক্রয় দর)</legend>' +
    `<div class="formgrid">${CUSTOMER_TYPES.map((type) => field(`${type} দর`, tierFieldName(type), rates[type] ?? '', 'number')).join('')}</div>` +
    '</fieldset>';
}
