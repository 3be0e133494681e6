// A spreadsheet's text as a table of headings and rows: the bytes of a file
// decoded (UTF-8 with or without its byte-order mark, or the UTF-16 that
// Excel's "Unicode text" writes), and the text split by Papa Parse, the cells
// separated by tabs (pasted from a sheet), semicolons or commas.

import Papa from 'papaparse';

export const NOT_UTF8 = 'ফাইলটি UTF-8 নয়। Excel-এ "Save As" থেকে "CSV UTF-8 (Comma delimited)" বেছে আবার সংরক্ষণ করে দিন';

// The text of a file's bytes (an ArrayBuffer or a typed array): { text } or
// { error } for bytes that are not UTF-8 text (Excel's older "CSV", written
// in the computer's own code page, is refused rather than read wrong).
export function decodeBytes(buffer) {
  const bytes = buffer instanceof Uint8Array ? buffer : new Uint8Array(buffer);
  if (bytes[0] === 0xff && bytes[1] === 0xfe) return { text: new TextDecoder('utf-16le').decode(bytes.subarray(2)) };
  if (bytes[0] === 0xfe && bytes[1] === 0xff) return { text: new TextDecoder('utf-16be').decode(bytes.subarray(2)) };
  try {
    return { text: new TextDecoder('utf-8', { fatal: true }).decode(bytes).replace(/^\uFEFF/, '') };
  } catch (e) {
    return { error: NOT_UTF8 };
  }
}

// The table of a text: { headings, rows } (each row as many cells as there
// are headings, trimmed; rows with no text at all left out), or { error }.
export function readTable(text) {
  const clean = String(text ?? '').replace(/^\uFEFF/, '');
  if (!clean.trim()) return { error: 'ফাইল বা লেখায় কোনো সারি নেই' };
  const parsed = Papa.parse(clean, { delimitersToGuess: ['\t', ';', ','], skipEmptyLines: 'greedy' });
  const lines = parsed.data.filter((row) => Array.isArray(row) && row.some((c) => String(c).trim() !== ''));
  if (!lines.length) return { error: 'ফাইল বা লেখায় কোনো সারি নেই' };
  const headings = lines[0].map((h) => String(h).trim());
  const width = headings.length;
  const rows = lines.slice(1).map((row) => Array.from({ length: width }, (_, i) => String(row[i] ?? '').trim()));
  return { headings, rows };
}
