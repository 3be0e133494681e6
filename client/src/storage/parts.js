// The document's compact JSON text, kept in pieces between saves.

import { state } from '../model/document.js';

// The lists whose records are added, replaced or removed but never changed
// in place: their text is kept between saves in pieces of LIST_PIECE
// records, counted from the oldest record (the end of the list), so that a
// new record at the front leaves every older piece as it was, and only the
// newest piece, of at most LIST_PIECE records, is written out again. A piece is
// used again while the list holds exactly the same record objects at its
// places; anything else is written out afresh. An operation that changes a
// record of these lists must put a new object in its place (`upsert`).
const KEPT_LISTS = ['sales', 'purchases', 'payments', 'expenses', 'activity'];
const LIST_PIECE = 500;

// The lists that only closing or reopening a year changes, and then by
// putting a new list in place: their text is kept between saves whole, and
// used again while the list holds exactly the same entries.
const KEPT_WHOLE = ['closedYears'];
let wholeTexts = new Map();

// By list key: the pieces as last written, from the end: [{ records, text,
// blob, size }] (`blob` once partsBlob has encoded the piece, `size` its
// bytes once a difference has counted them).
let listPieces = new Map();

// Lets go of the kept list texts (the document was replaced as a whole).
export function forgetDocumentParts() {
  listPieces = new Map();
  wholeTexts = new Map();
}

// A kept-whole list's text, written afresh only when its entries changed.
function wholeText(key, list) {
  const kept = wholeTexts.get(key);
  if (kept && kept.records.length === list.length && samePlaces(list, 0, kept.records)) return kept.text;
  const text = JSON.stringify(list);
  wholeTexts.set(key, { records: list.slice(), text });
  return text;
}

// The records of `list` from `start` to `end`, as their JSON text without the
// brackets; the same text JSON.stringify gives them inside the list.
function recordsText(list, start, end) {
  return JSON.stringify(list.slice(start, end)).slice(1, -1);
}

function samePlaces(list, start, records) {
  for (let i = 0; i < records.length; i++) if (list[start + i] !== records[i]) return false;
  return true;
}

// A kept list's JSON text in pieces, reusing the pieces whose records are
// where they were. The pieces go into the parts as themselves (see
// partsText and partsBlob).
function listParts(key, list) {
  const kept = listPieces.get(key) || [];
  const pieces = [];
  const parts = [];
  for (let end = list.length, j = 0; end > 0; end -= LIST_PIECE, j++) {
    const start = Math.max(0, end - LIST_PIECE);
    const old = kept[j];
    let piece;
    if (old && old.records.length === end - start && samePlaces(list, start, old.records)) piece = old;
    else piece = { records: list.slice(start, end), text: recordsText(list, start, end) };
    pieces.push(piece);
    parts.push(piece);
  }
  listPieces.set(key, pieces);
  parts.reverse();
  for (let i = parts.length - 1; i > 0; i--) parts.splice(i, 0, ',');
  return ['[', ...parts, ']'];
}

// The document's compact JSON text as a list of parts whose concatenation
// (partsText) is exactly JSON.stringify(state): the members in their order,
// each kept list from its pieces, every other member written out afresh. A
// part is a string or a kept piece.
export function documentParts() {
  const parts = ['{'];
  for (const key of Object.keys(state())) {
    const value = state()[key];
    let text;
    if (KEPT_LISTS.includes(key) && Array.isArray(value) && value.length > LIST_PIECE) text = listParts(key, value);
    else if (KEPT_WHOLE.includes(key) && Array.isArray(value)) text = [wholeText(key, value)];
    else {
      const single = JSON.stringify(value);
      if (single === undefined) continue;
      text = [single];
    }
    parts.push(`${parts.length > 1 ? ',' : ''}${JSON.stringify(key)}:`, ...text);
  }
  for (const key of KEPT_LISTS) {
    if (!(Array.isArray(state()[key]) && state()[key].length > LIST_PIECE)) listPieces.delete(key);
  }
  parts.push('}');
  return parts;
}

// The text of the document's parts.
export function partsText(parts) {
  return parts.map((part) => (typeof part === 'string' ? part : part.text)).join('');
}

// The document's parts as one Blob of its UTF-8 bytes. A kept piece is
// encoded once, into a Blob of its own that later saves use again.
export function partsBlob(parts) {
  return new Blob(parts.map((part) => (typeof part === 'string' ? part : pieceBlob(part))), { type: 'application/json' });
}

// A kept piece's UTF-8 bytes, encoded once.
function pieceBlob(piece) {
  if (!piece.blob) piece.blob = new Blob([piece.text]);
  return piece.blob;
}
