// How a product is labelled, listed and chosen in the forms, and what a list
// entry for a record submits.

// How the purchase and sale forms list a product: name — brand.
export function productChoice(product) {
  return `${product.name} — ${product.color}`;
}

// How purchase and sale records keep the product: name (brand).
export function productLabel(product) {
  return `${product.name} (${product.color})`;
}

// What a list entry for a record submits: its id, or, for a record without
// a usable id (as a hand-made document may hold), the text it shows.
export function choiceValue(record, text) {
  return typeof record.id === 'string' && record.id !== '' ? record.id : text;
}
