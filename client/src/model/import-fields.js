// What an import can bring in, kind by kind: the list it fills, its fields
// with the Bengali heading of the template (and of the export), the other
// headings a shop's own sheet may use for them, and how each value is read.
// Headings are matched loosely: case, spaces, dots, dashes, underscores and
// brackets do not count.

// How a cell is read: 'text', 'count' (stock, never below 0), 'amount'
// (a rate or due, never below 0) or 'day'.
export const IMPORT_KINDS = {
  products: {
    list: 'fabrics', bn: 'পণ্য', file: 'products',
    fields: [
      { key: 'code', bn: 'কোড', read: 'text', also: ['code', 'product code', 'item code', 'sku', 'barcode', 'পণ্যের কোড', 'বারকোড'] },
      { key: 'name', bn: 'পণ্যের নাম', read: 'text', required: true, also: ['name', 'product', 'product name', 'item', 'item name', 'পণ্য', 'নাম', 'মালের নাম'] },
      { key: 'category', bn: 'ক্যাটাগরি', read: 'text', also: ['category', 'group', 'ধরন', 'ধরণ', 'শ্রেণি', 'শ্রেণী'] },
      { key: 'brand', bn: 'ব্র্যান্ড', read: 'text', also: ['brand', 'make', 'company', 'কোম্পানি', 'ব্রান্ড'] },
      { key: 'store', bn: 'শাখা/গুদাম', read: 'text', also: ['store', 'godown', 'warehouse', 'branch', 'location', 'গুদাম', 'শাখা', 'দোকান'] },
      { key: 'rolls', bn: 'বক্স', read: 'count', also: ['box', 'boxes', 'carton', 'cartons', 'ctn', 'বাক্স', 'কার্টন'] },
      { key: 'yards', bn: 'ইউনিট', read: 'count', also: ['unit', 'units', 'stock', 'qty', 'quantity', 'pcs', 'মোট ইউনিট', 'স্টক', 'পরিমাণ', 'মজুত'] },
      { key: 'buyRate', bn: 'ক্রয় দর', read: 'amount', also: ['buy rate', 'buying rate', 'purchase rate', 'purchase price', 'buy price', 'cost', 'cost price', 'ক্রয় মূল্য', 'কেনা দর', 'ক্রয়মূল্য', 'ক্রয় দর/ইউনিট'] },
      { key: 'saleRate', bn: 'বিক্রয় দর', read: 'amount', also: ['sale rate', 'sell rate', 'selling rate', 'sale price', 'sell price', 'selling price', 'price', 'mrp', 'rate', 'বিক্রয় মূল্য', 'বিক্রি দর', 'বিক্রয়মূল্য', 'বিক্রয় দর/ইউনিট', 'দর'] },
    ],
  },
  customers: {
    list: 'customers', bn: 'ক্রেতা', file: 'customers',
    fields: [
      { key: 'name', bn: 'নাম', read: 'text', required: true, also: ['name', 'customer', 'customer name', 'party', 'ক্রেতা', 'ক্রেতার নাম', 'কাস্টমার'] },
      { key: 'phone', bn: 'ফোন', read: 'text', also: ['phone', 'mobile', 'cell', 'contact', 'phone no', 'mobile no', 'মোবাইল', 'ফোন নম্বর', 'মোবাইল নম্বর'] },
      { key: 'type', bn: 'ধরণ', read: 'text', also: ['type', 'customer type', 'ধরন', 'ক্রেতার ধরণ'] },
      { key: 'due', bn: 'আগের বাকি', read: 'amount', also: ['due', 'opening due', 'balance', 'opening balance', 'receivable', 'বাকি', 'পাওনা', 'জের', 'আগের জের', 'বকেয়া'] },
      { key: 'dueDate', bn: 'বাকির তারিখ', read: 'day', also: ['date', 'due date', 'due since', 'opening date', 'since', 'তারিখ', 'যেদিন থেকে'] },
    ],
  },
  suppliers: {
    list: 'suppliers', bn: 'সাপ্লায়ার', file: 'suppliers',
    fields: [
      { key: 'name', bn: 'নাম', read: 'text', required: true, also: ['name', 'supplier', 'supplier name', 'party', 'vendor', 'সাপ্লায়ার', 'সাপ্লায়ারের নাম', 'সরবরাহকারী'] },
      { key: 'phone', bn: 'ফোন', read: 'text', also: ['phone', 'mobile', 'cell', 'contact', 'phone no', 'mobile no', 'মোবাইল', 'ফোন নম্বর', 'মোবাইল নম্বর'] },
      { key: 'address', bn: 'ঠিকানা', read: 'text', also: ['address', 'location', 'area'] },
      { key: 'due', bn: 'আগের বাকি', read: 'amount', also: ['due', 'opening due', 'balance', 'opening balance', 'payable', 'বাকি', 'দেনা', 'জের', 'আগের জের', 'বকেয়া'] },
      { key: 'dueDate', bn: 'বাকির তারিখ', read: 'day', also: ['date', 'due date', 'due since', 'opening date', 'since', 'তারিখ', 'যেদিন থেকে'] },
    ],
  },
  stores: {
    list: 'godowns', bn: 'শাখা/গুদাম', file: 'stores',
    fields: [
      { key: 'name', bn: 'শাখা/গুদামের নাম', read: 'text', required: true, also: ['name', 'store', 'store name', 'godown', 'warehouse', 'branch', 'নাম', 'গুদাম', 'শাখা'] },
      { key: 'location', bn: 'ঠিকানা', read: 'text', also: ['address', 'location', 'area'] },
      { key: 'manager', bn: 'ম্যানেজার', read: 'text', also: ['manager', 'in charge', 'দায়িত্বে'] },
      { key: 'capacity', bn: 'ধারণক্ষমতা', read: 'count', also: ['capacity', 'ধারণক্ষমতা (বক্স)', 'ধারণ ক্ষমতা'] },
    ],
  },
};

// The tick that lets rows of records the books already hold update them.
export const UPDATE_LABEL = {
  products: 'আগের পণ্য হালনাগাদ করুন', customers: 'আগের ক্রেতা হালনাগাদ করুন',
  suppliers: 'আগের সাপ্লায়ার হালনাগাদ করুন', stores: 'আগের শাখা/গুদাম হালনাগাদ করুন',
};

// A heading as it is compared: lower case, without spaces and marks.
function headingKey(text) {
  return String(text ?? '').replace(/^\uFEFF/, '').toLowerCase().normalize('NFC').replace(/[\s._\-()[\]:/\\*#'"]+/g, '');
}

// By kind: each heading key and the field it names.
const HEADING_KEYS = new Map(Object.entries(IMPORT_KINDS).map(([kind, { fields }]) => {
  const keys = new Map();
  for (const f of fields) for (const text of [f.bn, f.key, ...f.also]) if (!keys.has(headingKey(text))) keys.set(headingKey(text), f.key);
  return [kind, keys];
}));

// The field of `kind` a heading names, or '' when none does.
export function fieldOfHeading(kind, heading) {
  return HEADING_KEYS.get(kind).get(headingKey(heading)) || '';
}

// For each heading the field it brings in ('' for a column left out); a
// field named twice is brought in from its first column only.
export function matchHeadings(kind, headings) {
  const taken = new Set();
  return headings.map((h) => {
    const key = fieldOfHeading(kind, h);
    if (!key || taken.has(key)) return '';
    taken.add(key);
    return key;
  });
}

export function fieldOf(kind, key) {
  return IMPORT_KINDS[kind].fields.find((f) => f.key === key);
}
