// The products, customers, suppliers and stores as a sheet of the import's
// own shape: the template's Bengali headings, one row a record the list
// shows (archived ones left out), numbers plain, days as day/month/year.
// Written as Excel's "CSV UTF-8" is: a byte-order mark, commas, CRLF.

import Papa from 'papaparse';
import { IMPORT_KINDS } from './import-fields.js';
import { isArchived } from './records.js';

// A stored YYYY-MM-DD day as the sheet writes it (31/12/2025).
function sheetDay(day) {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(String(day || ''));
  return m ? `${m[3]}/${m[2]}/${m[1]}` : '';
}

// A record's value of each field, by the import's field keys.
const VALUES = {
  products: (f) => ({ code: f.code, name: f.name, category: f.category, brand: f.color, store: f.godown, rolls: f.rolls, yards: f.yards, buyRate: f.buyRate, saleRate: f.saleRate }),
  customers: (c, since) => ({ name: c.name, phone: c.phone, type: c.type, due: c.due, dueDate: sheetDay(since.get(c.id)) }),
  suppliers: (s) => ({ name: s.name, phone: s.phone, address: s.address, due: s.due }),
  stores: (g) => ({ name: g.name, location: g.location, manager: g.manager, capacity: g.capacity }),
};

function cell(value) {
  return value === undefined || value === null ? '' : String(value);
}

function sheet(rows) {
  return `\uFEFF${Papa.unparse(rows, { newline: '\r\n' })}\r\n`;
}

// The empty sheet of a kind: its headings alone.
export function templateText(kind) {
  return sheet([IMPORT_KINDS[kind].fields.map((f) => f.bn)]);
}

// The kind's list as a sheet; `since` gives each owing customer's due day
// (dueSinceMap), written as the day of the opening due.
export function exportText(kind, doc, since = new Map()) {
  const { list, fields } = IMPORT_KINDS[kind];
  const rows = (doc[list] || []).filter((r) => r && !isArchived(r)).map((r) => {
    const values = VALUES[kind](r, since);
    return fields.map((f) => cell(values[f.key]));
  });
  return sheet([fields.map((f) => f.bn), ...rows]);
}

// The file a kind's sheet downloads as.
export function sheetName(kind, template) {
  return `hardware-shop-${IMPORT_KINDS[kind].file}${template ? '-template' : ''}.csv`;
}
